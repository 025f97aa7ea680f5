#include "kivsdk/server/KivJSONRequest.h"

namespace ombrix {

RequestFuture KivJSONRequest::call(std::string url, const Json& data, std::string method, double timeout)
{
    const auto request = make<KivJSONRequest>(std::move(url), data, std::move(method), timeout);
    request->send();
    return RequestFuture(request);
}

KivJSONRequest::KivJSONRequest(std::string url, const Json& data, std::string method, double timeout)
    : KivURLRequest(std::move(url), data, std::move(method), timeout)
{
}

void KivJSONRequest::handleResponse(const std::string& text)
{
    if (auto answer = parseAnswer(text))
        complete(std::move(*answer));
}

}
