/*
 * Builds sound clip messages whose length goes both into the message's data and into the request
 * that begins the upload.
 */
#include "kivsdk/services/chat/messages/KivAudioMessage.h"

#include "kivsdk/core/ModelKind.h"

namespace ombrix {

KivAudioMessage::KivAudioMessage(std::string id)
    : KivDataMessage(std::move(id), MESSAGE_TYPE_AUDIO)
{
}

const ModelKind& KivAudioMessage::modelKind()
{
    // Adds no fields of its own, as the length lives in the custom data.
    static const auto kind = ModelKind::describe<KivAudioMessage, KivMessage>({});
    return kind;
}

Ref<KivAudioMessage> KivAudioMessage::createForSending(
    const Ref<KivChat>& chat, const std::string& localURL, int lengthMS)
{
    const Json content = { { "lengthMS", lengthMS } };
    auto message = createOutgoing<KivAudioMessage>(chat, content);
    message->prepareUpload(localURL, { { "contentType", CONTENT_TYPE }, { "contentMeta", content } });
    return message;
}

}
