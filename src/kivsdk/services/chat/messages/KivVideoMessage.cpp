/*
 * Builds outgoing video messages and keeps one duration limit for all of them. The message is
 * created first and the upload of the local file prepared on it afterwards, with the same preview
 * size given to both.
 */
#include "kivsdk/services/chat/messages/KivVideoMessage.h"

#include "base/Scope.h"
#include "kivsdk/core/ModelKind.h"
#include "kivsdk/natives/IGoogleCloudStorageUpload.h"

namespace ombrix {

namespace {

struct VideoLimits : Singleton<VideoLimits> {
    int duration = IGoogleCloudStorageUpload::NO_LIMIT;
};

}

KivVideoMessage::KivVideoMessage(std::string id)
    : KivDataMessage(std::move(id), MESSAGE_TYPE_VIDEO)
{
}

const ModelKind& KivVideoMessage::modelKind()
{
    static const auto kind = ModelKind::describe<KivVideoMessage, KivMessage>({});
    return kind;
}

Ref<KivVideoMessage> KivVideoMessage::createForSending(const Ref<KivChat>& chat, int previewWidth, int previewHeight,
    const std::string& localURL, const std::string& previewLocalURL)
{
    const Json preview = { { "width", previewWidth }, { "height", previewHeight } };
    auto message = createOutgoing<KivVideoMessage>(chat, { { "preview", preview } });
    message->_previewLocalURL = previewLocalURL;
    message->prepareUpload(
        localURL, { { "contentType", "video/mp4" }, { "previewType", PICTURE_TYPE }, { "previewMeta", preview } });
    return message;
}

// Gives a reference into the singleton, so assigning to the result, as in maxDuration() = 60,
// changes what later calls return.
int& KivVideoMessage::maxDuration()
{
    return VideoLimits::instance().duration;
}

}
