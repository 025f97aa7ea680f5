/*
 * Builds a shared-song message, nesting the song under "song" so that the getters in the header
 * can tell it from flat data.
 */
#include "kivsdk/services/chat/messages/KivMusicMessage.h"

#include "kivsdk/core/ModelKind.h"

namespace ombrix {

KivMusicMessage::KivMusicMessage(std::string id)
    : KivMessage(std::move(id), MESSAGE_TYPE_SHARED_SONG)
{
}

const ModelKind& KivMusicMessage::modelKind()
{
    static const auto kind = ModelKind::describe<KivMusicMessage, KivMessage>({});
    return kind;
}

Ref<KivMusicMessage> KivMusicMessage::createForSending(
    const Ref<KivChat>& chat, const Json& songObj, const std::string& messageText)
{
    Json content = { { "song", songObj } };
    // The member is left out, not sent empty, when no words come with the song.
    if (!messageText.empty())
        content["message"] = messageText;
    return createOutgoing<KivMusicMessage>(chat, content);
}

}
