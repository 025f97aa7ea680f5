#include "kivsdk/services/RecordRequest.h"

#include "base/Url.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/server/KivSDKRequest.h"

#include <fmt/format.h>

namespace ombrix {

Future<Json> callOnRecord(
    std::string_view prefix, std::string_view id, std::string_view suffix, Json data, double timeout)
{
    const auto segment = encodePathSegment(id);
    if (!segment)
        return Future<Json>::failed(KivSdkErrors::INVALID_INPUT);
    return KivSDKRequest::call(
        fmt::format("{}{}{}", prefix, *segment, suffix), std::move(data), KivSDKRequest::POST, timeout);
}

}
