/*
 * Maps the "type" of a message record to the class that represents it, and registers the message
 * classes for reflection. kindOf() first looks into the content of a video, because that type
 * stands for both uploads and links, and then searches a table. A new type needs a table entry,
 * and its class a place in registerAll().
 */
#include "kivsdk/services/chat/messages/MessageKinds.h"

#include "kivsdk/services/chat/messages/KivAudioMessage.h"
#include "kivsdk/services/chat/messages/KivEventMessage.h"
#include "kivsdk/services/chat/messages/KivImageMessage.h"
#include "kivsdk/services/chat/messages/KivMusicMessage.h"
#include "kivsdk/services/chat/messages/KivStickerMessage.h"
#include "kivsdk/services/chat/messages/KivTextMessage.h"
#include "kivsdk/services/chat/messages/KivVideoMessage.h"
#include "kivsdk/services/chat/messages/KivYoutubeMessage.h"
#include "kivsdk/utils/ReflectUtils.h"

namespace ombrix::MessageKinds {

namespace {

// KivYoutubeMessage is absent because its type already leads to KivVideoMessage. The entries hold
// functions, so a kind is asked for only when its type matches.
constexpr std::pair<std::string_view, const ModelKind& (*)()> KINDS_BY_TYPE[] = {
    { KivMessage::MESSAGE_TYPE_TEXT, &KivTextMessage::modelKind },
    { KivMessage::MESSAGE_TYPE_STICKER, &KivStickerMessage::modelKind },
    { "sticker", &KivStickerMessage::modelKind },
    { KivMessage::MESSAGE_TYPE_IMAGE, &KivImageMessage::modelKind },
    { KivMessage::MESSAGE_TYPE_AUDIO, &KivAudioMessage::modelKind },
    { KivMessage::MESSAGE_TYPE_VIDEO, &KivVideoMessage::modelKind },
    { KivMessage::MESSAGE_TYPE_CHAT_EVENT, &KivEventMessage::modelKind },
    { KivMessage::MESSAGE_TYPE_SHARED_SONG, &KivMusicMessage::modelKind },
};

}

void registerAll()
{
    ReflectUtils::registerKinds<KivTextMessage, KivStickerMessage, KivImageMessage, KivAudioMessage, KivVideoMessage,
        KivYoutubeMessage, KivEventMessage, KivMusicMessage>();
}

const ModelKind* kindOf(const Json& record)
{
    const auto type = textAt(record, "type");
    // Must come before the table, which would turn a link into an uploaded video. Data that
    // doesn't parse is checked as a null value.
    if (type == KivMessage::MESSAGE_TYPE_VIDEO
        && KivYoutubeMessage::isLink(parseJson(toText(member(record, "data"))).value_or(Json())))
        return &KivYoutubeMessage::modelKind();
    for (const auto& [name, kind] : KINDS_BY_TYPE) {
        if (name == type)
            return &kind();
    }
    return nullptr;
}

}
