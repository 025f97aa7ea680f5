#pragma once

#include "kivsdk/server/KivURLRequest.h"

namespace ombrix {

/// A request to any address that sends an object's members as form variables, and whose answer is JSON.
class KivJSONRequest : public KivURLRequest {
public:
    /// Sends at once. An answer that is not JSON fails with a ServerError that has no type.
    static RequestFuture call(std::string url, const Json& data = {}, std::string method = POST, double timeout = 0);

    KivJSONRequest(std::string url, const Json& data, std::string method, double timeout);

protected:
    void handleResponse(const std::string& text) override;
    bool isAnsweredInJson() const override { return true; }
};

}
