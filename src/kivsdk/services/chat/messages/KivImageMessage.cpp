/*
 * Creates picture messages and holds the size limits, which all pictures share and which
 * MediaUpload applies to the file as well.
 */
#include "kivsdk/services/chat/messages/KivImageMessage.h"

#include "base/Scope.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/core/ModelKind.h"
#include "kivsdk/natives/KivNativeServices.h"

namespace ombrix {

namespace {

// maxWidth() and maxHeight() hand out references to these, so assigning to their result, as in
// maxWidth() = 1024, changes the limit for every later picture.
struct ImageLimits : Singleton<ImageLimits> {
    int width = IGoogleCloudStorageUpload::NO_LIMIT;
    int height = IGoogleCloudStorageUpload::NO_LIMIT;
};

}

KivImageMessage::KivImageMessage(std::string id)
    : KivDataMessage(std::move(id), MESSAGE_TYPE_IMAGE)
{
}

const ModelKind& KivImageMessage::modelKind()
{
    static const auto kind = ModelKind::describe<KivImageMessage, KivMessage>({});
    return kind;
}

Ref<KivImageMessage> KivImageMessage::createForSending(
    const Ref<KivChat>& chat, const std::string& localURL, int w, int h, const std::string& provider)
{
    Json content = { { "width", w }, { "height", h } };
    if (const auto& uploader = Kiv::natives().googleCloudStorageUploadManager()) {
        // The message announces the size after fitting. The limits are read here and again when
        // the file is uploaded, so they should be set before a message is created and left alone
        // until its upload begins.
        const auto fitted = uploader->getImageSize(maxWidth(), maxHeight(), w, h);
        content = { { "width", fitted.width }, { "height", fitted.height } };
    }
    // Without a provider the key is absent rather than empty.
    if (!provider.empty())
        content["provider"] = provider;

    auto message = createOutgoing<KivImageMessage>(chat, content);
    message->prepareUpload(localURL, { { "contentType", PICTURE_TYPE }, { "contentMeta", toJsonText(content) } });
    return message;
}

int& KivImageMessage::maxWidth()
{
    return ImageLimits::instance().width;
}

int& KivImageMessage::maxHeight()
{
    return ImageLimits::instance().height;
}

}
