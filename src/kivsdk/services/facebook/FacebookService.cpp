#include "kivsdk/services/facebook/FacebookService.h"

#include "base/Text.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/core/KivModel.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/natives/KivNativeServices.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/facebook/FacebookFutures.h"
#include "kivsdk/services/facebook/KivFacebookProfile.h"
#include "kivsdk/services/tracking/TrackingService.h"
#include "kivsdk/utils/KivLogger.h"
#include "platform/Clock.h"

namespace ombrix {

namespace {

using Profile = KivFacebookProfile;

IFacebook& facebook()
{
    return *Kiv::natives().facebook();
}

/// A friend who can only be invited has a new id in every list, so only the name tells that it is the same friend.
Ref<Profile> findInvitableFriend(const Json& record)
{
    if (!hasMember(record, "installed") || flagAt(record, "installed"))
        return nullptr;
    const auto namesakes = Kiv::store().getModelsWithProperties<Profile>({
        { "_firstName", member(record, "first_name") },
        { "_lastName", member(record, "last_name") },
    });
    return namesakes.empty() ? nullptr : namesakes.front();
}

}

Signal<Ref<Profile>>& FacebookService::addedFbProfile()
{
    return Kiv::store().added<Profile>();
}
Signal<Ref<Profile>>& FacebookService::updatedFbProfile()
{
    return Kiv::store().updated<Profile>();
}
Signal<Ref<Profile>>& FacebookService::changedFbProfile()
{
    return Kiv::store().changed<Profile>();
}
Signal<Ref<Profile>>& FacebookService::removedFbProfile()
{
    return Kiv::store().removed<Profile>();
}

std::vector<Ref<Profile>> FacebookService::getCachedFacebookProfiles() const
{
    return Kiv::store().getModelsOfType<Profile>();
}

Ref<Profile> FacebookService::getCachedFacebookProfile(const std::string& facebookId) const
{
    return Kiv::store().getModel<Profile>(facebookId);
}

Future<Ref<Profile>> FacebookService::getFacebookProfile(
    const std::string& facebookId, const std::vector<std::string>& fields)
{
    const auto cached = getCachedFacebookProfile(facebookId);
    if (cached && cached->updateTime() >= 0
        && Clock::instance().now() - cached->updateTime() <= FACEBOOK_PROFILE_EXPIRATION_TIME * 1000)
        return Future<Ref<Profile>>::completed(cached);

    const TriggerFuture<Json> answer;
    facebook().getUserInfo(facebookId, answerCallbackFor(answer), fields);
    return answer.refine(this, [this](const Json& record) {
        const auto profile = processFacebookProfileData(record, true, true);
        return profile ? Either<Ref<Profile>>::Right(profile)
                       : Either<Ref<Profile>>::Left(KivSdkErrors::FACEBOOK_ERROR);
    });
}

Future<Json> FacebookService::sendRequest(const std::string& message, const std::vector<std::string>& friends,
    const Json& custom, const std::string& referral)
{
    if (!Kiv::me()) {
        KivLogger::error("FacebookService", "must be logged in to send a facebook request");
        return Future<Json>::failed();
    }
    if (friends.empty())
        return Future<Json>::failed(KivSdkErrors::FACEBOOK_ERROR);

    const TriggerFuture<Json> dialog;
    facebook().inviteFriends(message, friends, answerCallbackFor(dialog), addTrackingToData(custom, referral));
    return dialog.refine([](const Json& answer) {
        if (answer.is_null())
            return Either<Json>::Left(KivSdkErrors::FACEBOOK_ERROR);
        if (flagAt(answer, "error"))
            return Either<Json>::Left(toText(member(answer, "error")));
        return flagAt(answer, "cancel") ? Either<Json>::Left(KivSdkErrors::CANCELLED_BY_USER)
                                        : Either<Json>::Right(answer);
    });
}

void FacebookService::shareAction(const std::string& actionName, const Json& params, const std::string& referral)
{
    facebook().postOGAction(facebook().openGraphNameSpace(), actionName, addTrackingToData(params, referral));
}

Json FacebookService::addTrackingToData(Json data, const std::string& referral)
{
    const auto me = Kiv::me();
    ensureMember(data, "ref") = referral + "__userId" + (me ? me->id() : std::string());

    if (const auto app = Kiv::app(); app && _appHost.empty())
        _appHost = app->host();
    for (Json& value : data) {
        if (!_appHost.empty() && value.is_string() && contains(toText(value), _appHost))
            value = Kiv::tracking().addTrackingToURL(toText(value), referral);
    }
    return data;
}

Ref<Profile> FacebookService::processFacebookProfileData(const Json& record, bool setUpdateTime, bool dispatch)
{
    const auto id = Store::idOf(record, "facebookId");
    if (id.empty())
        return nullptr;

    auto profile = findInvitableFriend(record);
    if (profile)
        profile->changeProperty("_id", id);
    else
        profile = Kiv::store().getOrCreateModel<Profile>(id);

    if (setUpdateTime)
        profile->changeProperty(&Profile::_updateTime, Clock::instance().now());
    profile->applyMember(record, "username", &Profile::_userName);
    profile->changeProperty(&Profile::_facebookID, id);
    profile->applyMember(record, "first_name", &Profile::_firstName);
    profile->applyMember(record, "last_name", &Profile::_lastName);
    profile->applyMember(record, "gender", &Profile::_gender);
    profile->applyMember(record, "installed", &Profile::_installed);
    profile->applyMember(member(record, "picture", "data"), "url", &Profile::_pictureURL);
    return Kiv::store().updateModel(profile, dispatch);
}

}
