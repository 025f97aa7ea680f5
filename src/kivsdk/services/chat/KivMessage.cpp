/*
 * Describes the stored fields of a message and fills in those of a new outgoing one. The sent time
 * is held both as text and as a number, and setSentAtString() derives both from one text so that
 * they agree.
 */
#include "kivsdk/services/chat/KivMessage.h"

#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/core/KivModel.h"
#include "kivsdk/core/ModelKind.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/chat/KivChat.h"
#include "kivsdk/services/user/KivProfile.h"
#include "platform/Clock.h"

#include <cmath>

namespace ombrix {

KivMessage::KivMessage(std::string id, std::string type)
    : KivModel(std::move(id))
    , _type(std::move(type))
{
}

const ModelKind& KivMessage::modelKind()
{
    static const auto kind = ModelKind::describe<KivMessage, KivModel>(
        {
            { "_type", &KivMessage::_type },
            { "_appData", &KivMessage::_appData },
            { "_sentAt", &KivMessage::_sentAt },
            { "_sentAtStr", &KivMessage::_sentAtStr },
            { "_sender", &KivMessage::_sender },
            { "_app", &KivMessage::_app },
            { "_chat", &KivMessage::_chat },
            { "_status", &KivMessage::_status },
            { "prevMsgState", &KivMessage::prevMsgState },
        },
        TABLE_NAME);
    return kind;
}

void KivMessage::setSentAtString(const std::string& text)
{
    changeProperty(&KivMessage::_sentAtStr, text);
    changeProperty(&KivMessage::_sentAt, text);
}

void KivMessage::setDefaultsForSending()
{
    const auto me = Kiv::me();
    _app = Kiv::app();
    // Without a logged-in player the sender is null.
    _sender = me ? me->profile() : nullptr;
    _status = MESSAGE_STATUS_CREATED;
    // The clock counts milliseconds: 1700000000123.7 is floored to 1700000000123 and becomes
    // 1700000000.123 seconds. The time is provisional, and KivChat::replaceCopy() overwrites it
    // with the back-end's.
    setSentAtString(numberToText(std::floor(Clock::instance().now()) / 1000));
}

}
