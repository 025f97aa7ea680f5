/*
 * Plays the social network's log-in and dialogs, and hands the fakes to the library. A request is
 * recorded before its prepared answer is given, so a callback that looks at the records already
 * finds it there.
 */
#include "support/FakeNatives.h"

namespace ombrix {

void FakeFacebook::loginWithFacebook(Callbacks callbacks)
{
    // A caller may leave a callback empty, and this skips it.
    const auto call = [](const auto& callback, const auto&... arguments) {
        if (callback)
            callback(arguments...);
    };
    // Cancelling wins when an error is set as well. Neither outcome changes `loggedIn`, so someone
    // already logged in stays so.
    if (userCancels)
        return call(callbacks.onCancel);
    if (!loginError.empty())
        return call(callbacks.onError, loginError);
    // Set before the callback runs, since getAccessToken() gives an empty text until then.
    loggedIn = true;
    call(callbacks.onSuccess);
}

void FakeFacebook::inviteFriends(const std::string&, const Names& friendsArray, AnswerCallback callback, const Json&)
{
    invited.push_back(friendsArray);
    answer("invite", callback);
}

void FakeFacebook::postOGAction(
    const std::string& nameSpace, const std::string& action, const Json& parameters, const std::string&)
{
    postedActions.emplace_back(nameSpace + ':' + action, parameters);
}

void FakeFacebook::sendFrictionlessRequest(const std::string& message, const std::string& actionType,
    const std::string& objectId, const Names& friendsArray, AnswerCallback callback)
{
    // Without friends nothing is recorded and the callback is not called.
    if (friendsArray.empty())
        return;
    calls.add("sendFrictionlessRequest", message, actionType, objectId, friendsArray);
    answer("invite", callback);
}

void FakeFacebook::likeOnFacebookAction(const std::string& action, const Json& parameters, AnswerCallback callback)
{
    calls.add("likeOnFacebookAction", action, parameters);
    answer("like", callback);
}

void FakeFacebook::answer(std::string_view question, const AnswerCallback& callback) const
{
    if (callback)
        callback(member(answers, question));
}

Ref<KivNativeServices> FakeNatives::services(Ref<IStorageManager> storage) const
{
    // The device and network fakes are made anew, as they read their facts from Device. The other
    // four are shared with the test.
    return std::make_shared<KivNativeServices>(KivNativeServices::Slots {
        .storage = std::move(storage),
        .deviceUtil = std::make_shared<FakeDeviceUtil>(),
        .networkInfo = std::make_shared<FakeNetworkInfo>(),
        .deviceIDProvider = deviceIds,
        .deviceCapabilities = capabilities,
        .facebook = facebook,
        .singleSignOn = singleSignOn,
    });
}

}
