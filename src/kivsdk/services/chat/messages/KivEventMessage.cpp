/*
 * Creates chat events and turns the people they concern into displayable names. Names come from
 * the cached users and, for people given only by an identifier, from a Facebook profile or the
 * identifier itself.
 */
#include "kivsdk/services/chat/messages/KivEventMessage.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/core/ModelKind.h"
#include "kivsdk/services/facebook/FacebookService.h"
#include "kivsdk/services/facebook/KivFacebookProfile.h"
#include "kivsdk/services/user/KivUser.h"
#include "kivsdk/services/user/UserIdentifier.h"
#include "kivsdk/services/user/UserService.h"

namespace ombrix {

KivEventMessage::KivEventMessage(std::string id)
    : KivMessage(std::move(id), MESSAGE_TYPE_CHAT_EVENT)
{
}

const ModelKind& KivEventMessage::modelKind()
{
    static const auto kind = ModelKind::describe<KivEventMessage, KivMessage>({});
    return kind;
}

Ref<KivEventMessage> KivEventMessage::createForSending(const Ref<KivChat>& chat, const std::string& eventType)
{
    return createOutgoing<KivEventMessage>(chat, eventType);
}

std::string KivEventMessage::eventType() const
{
    // createForSending() stores the bare event type, such as "LEAVE_GROUP", as the whole content;
    // other events hold an object with a "type". Both forms must stay readable.
    return _data.is_string() ? toText(_data) : textAt(_data, "type");
}

std::vector<std::string> KivEventMessage::usersNames()
{
    std::vector<std::string> names;
    const auto userIds = toTexts(getData("userIds"));
    // Names follow the order of the cached users, not of "userIds". A user who is not cached or
    // has no profile is left out.
    for (const auto& user : Kiv::userService().getCachedUsers()) {
        if (user->profile() && includes(userIds, user->id()))
            names.push_back(user->profile()->displayName());
    }

    for (const auto& identifier : toTexts(getData("pendingIdentifiers"))) {
        const auto facebookId = UserIdentifier::valueOf(identifier, UserIdentifier::FACEBOOK_ID);
        // Not a Facebook id, so the phone number or email address itself serves as the name,
        // without its type marker.
        if (facebookId.empty())
            names.push_back(
                replaceFirst(replaceFirst(identifier, UserIdentifier::PHONE_NUMBER, ""), UserIdentifier::EMAIL, ""));
        else if (const auto profile = Kiv::facebookService().getCachedFacebookProfile(facebookId))
            names.push_back(profile->displayName());
        else
            Kiv::facebookService().getFacebookProfile(facebookId).onSuccess(this, &KivEventMessage::dispatchUpdated);
    }
    return names;
}

}
