#include "kivsdk/services/facebook/FacebookFutures.h"

#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/natives/KivNativeServices.h"

namespace ombrix {

IFacebook::Callbacks loginCallbacksFor(const TriggerFuture<Unit>& outcome)
{
    return {
        .onSuccess = [outcome] { outcome.complete(); },
        .onCancel = [outcome] { outcome.fail(KivSdkErrors::CANCELLED_BY_USER); },
        .onError = [outcome](const std::string& error) { outcome.fail(error); },
    };
}

IFacebook::AnswerCallback answerCallbackFor(const TriggerFuture<Json>& answer)
{
    return [answer](const Json& value) { answer.complete(value); };
}

Future<Json> fetchMyFacebookProfile()
{
    const TriggerFuture<Json> profile;
    Kiv::natives().facebook()->getMyUserInfo(answerCallbackFor(profile));
    return profile;
}

}
