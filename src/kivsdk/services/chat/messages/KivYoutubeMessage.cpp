/*
 * Handles video links, which share their message type with uploaded videos and are known by marks
 * in the content. Links are written in one form, while the readers accept several.
 */
#include "kivsdk/services/chat/messages/KivYoutubeMessage.h"

#include "kivsdk/core/ModelKind.h"

namespace ombrix {

namespace {

constexpr auto PROVIDER = "youtube";

}

KivYoutubeMessage::KivYoutubeMessage(std::string id)
    : KivMessage(std::move(id), MESSAGE_TYPE_VIDEO)
{
}

const ModelKind& KivYoutubeMessage::modelKind()
{
    static const auto kind = ModelKind::describe<KivYoutubeMessage, KivMessage>({});
    return kind;
}

Ref<KivYoutubeMessage> KivYoutubeMessage::createForSending(
    const Ref<KivChat>& chat, const std::string& id, const std::string& preview)
{
    // Of the marks that isLink() accepts, this content carries only the provider; without it the
    // link would pass for an upload.
    return createOutgoing<KivYoutubeMessage>(
        chat, { { "pid", id }, { "preview", { { "url", preview } } }, { "provider", PROVIDER } });
}

bool KivYoutubeMessage::isLink(const Json& content)
{
    return flagAt(content, "yt") || flagAt(content, "isYoutube") || textAt(content, "provider") == PROVIDER;
}

std::string KivYoutubeMessage::videoId() const
{
    // The first member present wins. Content made by createForSending() has neither, so "abc" sent
    // as the id comes back from "pid".
    for (const auto* name : { "id", "url" }) {
        if (hasMember(_data, name))
            return textAt(_data, name);
    }
    return textAt(_data, "pid");
}

std::string KivYoutubeMessage::thumbURL() const
{
    return hasMember(_data, "thumbUrl") ? textAt(_data, "thumbUrl") : textAt(getData("preview"), "url");
}

}
