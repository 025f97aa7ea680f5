/*
 * Builds text messages, whose content is the bare string and not an object with members.
 */
#include "kivsdk/services/chat/messages/KivTextMessage.h"

#include "kivsdk/core/ModelKind.h"

namespace ombrix {

KivTextMessage::KivTextMessage(std::string id)
    : KivMessage(std::move(id), MESSAGE_TYPE_TEXT)
{
}

const ModelKind& KivTextMessage::modelKind()
{
    static const auto kind = ModelKind::describe<KivTextMessage, KivMessage>({});
    return kind;
}

Ref<KivTextMessage> KivTextMessage::createForSending(const Ref<KivChat>& chat, const std::string& text)
{
    // text() converts the whole content back, so no member name is needed.
    return createOutgoing<KivTextMessage>(chat, text);
}

}
