#pragma once

#include "kivsdk/natives/ISingleSignOn.h"
#include "nativeExtensions/NativeExtension.h"

namespace ombrix {

/// The login that the family's apps share in the phone's key store. In-house builds have a group of their own.
class SingleSignOnManager final : public Owner, public ISingleSignOn {
public:
    explicit SingleSignOnManager(std::string_view buildKind);

    bool isSupported() const override { return _store.isSupported(); }

    /// Only the first credentials of a run, or since a removal, are written.
    void setLoginCredentials(const std::string& credentials) override;
    void getLoginCredentials(std::function<void(const std::string& credentials)> callback) override;
    void removeLoginCredentials() override;

private:
    NativeExtension _store;
    bool _isSaved = false;
};

}
