#include "kivsdk/services/notification/NotificationService.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/utils/KivLogger.h"
#include "kivsdk/utils/KivTools.h"

namespace ombrix {

Future<Json> NotificationService::setPushToken(const std::string& token)
{
    Json data = { { "deviceToken", token }, { "appBuildKind", Kiv::clientType() } };
    Kiv::tools().describeDevice(data);
    return KivSDKRequest::call("/client/device/login", data);
}

Future<Json> NotificationService::sendNotification(
    const KivUser& recipient, const std::string& message, bool useFacebook, bool hasContent)
{
    const auto me = Kiv::me();
    if (!me) {
        KivLogger::warn("must be logged in to send a push notification");
        return Future<Json>::failed();
    }
    const Json data = {
        { "recipientId", recipient.id() },
        { "text", message },
        { "useFacebook", useFacebook },
        { "senderId", me->id() },
        { "hasContent", hasContent },
    };
    return KivSDKRequest::call("/client/notification/send", data);
}

}
