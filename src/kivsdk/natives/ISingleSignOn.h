#pragma once

#include <functional>
#include <string>

namespace ombrix {

/// The login that the family's apps share on one device.
class ISingleSignOn {
public:
    virtual ~ISingleSignOn() = default;

    virtual bool isSupported() const = 0;
    virtual void setLoginCredentials(const std::string& credentials) = 0;

    /// The callback gets an empty text when nothing is stored.
    virtual void getLoginCredentials(std::function<void(const std::string& credentials)> callback) = 0;
    virtual void removeLoginCredentials() = 0;
};

}
