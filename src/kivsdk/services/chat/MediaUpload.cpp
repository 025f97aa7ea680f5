/*
 * Uploads a message's preview, if it has one, and then its content, through the host app's upload
 * service. Each step returns a future that the service's callback settles later. Content events
 * pass through onContentEvent(), which handles progress and refusals itself and leaves the two
 * final events to endUpload(); preview events go straight there. The addresses, not the message's
 * class, decide which kind of upload is made.
 */
#include "kivsdk/services/chat/MediaUpload.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/natives/KivNativeServices.h"
#include "kivsdk/services/chat/messages/KivAudioMessage.h"
#include "kivsdk/services/chat/messages/KivImageMessage.h"
#include "kivsdk/services/chat/messages/KivVideoMessage.h"
#include "kivsdk/utils/KivLogger.h"

namespace ombrix {

namespace {

/// Handles the two events with which the upload of any file can end.
void endUpload(
    const std::string& event, const Json& value, const TriggerFuture<Json>& result, std::string_view fileLabel)
{
    if (event == IGoogleCloudStorageUpload::FILE_UPLOAD_ERROR) {
        KivLogger::warn("Upload failed", fileLabel);
        result.fail();
    } else if (event == IGoogleCloudStorageUpload::FILE_UPLOAD_DONE) {
        // The storage answers with JSON text. Text that cannot be parsed becomes null, lacks
        // "success" and so ends as a failure, just like an answer whose "success" is not true.
        const Json answer = parseJson(toText(value)).value_or(Json());
        if (member(answer, "success") == true)
            result.complete(answer);
        else
            result.fail(textAt(answer, "error"));
    }
}

}

MediaUpload::MediaUpload(Ref<KivDataMessage> message, Json addresses, ChatService::ProgressDelegate progressDelegate)
    : _message(std::move(message))
    , _addresses(std::move(addresses))
    , _progressDelegate(std::move(progressDelegate))
{
}

const Ref<MediaUpload::Service>& MediaUpload::service()
{
    return Kiv::natives().googleCloudStorageUploadManager();
}

Future<Json> MediaUpload::start()
{
    // A missing service is treated as if it had reported NOT_SUPPORTED itself, so both cases are
    // logged and fail in the same way.
    if (!service()) {
        const TriggerFuture<Json> result;
        onContentEvent(Service::NOT_SUPPORTED, {}, result);
        return result;
    }
    return hasPreview() ? uploadPreview().chain(this, &MediaUpload::uploadContent) : uploadContent();
}

MediaUpload::Service::Upload MediaUpload::target(std::string_view part, const std::string& localPath) const
{
    // The service takes the form fields as JSON text, hence the conversion.
    return { localPath, textAt(member(_addresses, part), "uploadUrl"),
        toJsonText(member(_addresses, part, "uploadFields")) };
}

Future<Json> MediaUpload::uploadPreview()
{
    const TriggerFuture<Json> result;
    // The limits of KivImageMessage apply to the content alone, so a preview goes without any. Its
    // progress is not reported either: the callback acts on the two final events only.
    service()->uploadImageToServer(target("preview", _message->_previewLocalURL), Service::NO_LIMIT, Service::NO_LIMIT,
        [result](const std::string& event, const Json& value) { endUpload(event, value, result, "Preview"); });
    return result;
}

Future<Json> MediaUpload::uploadContent()
{
    const TriggerFuture<Json> result;
    const auto upload = target("content", _message->localURL());
    // The callback holds a reference to this object, which keeps the message and the progress
    // delegate alive for as long as the service keeps the callback.
    const auto callback = [self = retain(this), result](const std::string& event, const Json& value) {
        self->onContentEvent(event, value, result);
    };

    // A preview marks a video, so this test comes first. Without one, a Content-Type of
    // "audio/wav" means a sound clip, sent as plain binary, and anything else is sent as a picture
    // within the size limits.
    if (hasPreview())
        service()->uploadVideoToServer(upload, KivVideoMessage::maxDuration(), callback);
    else if (member(_addresses, "content", "uploadFields", "Content-Type") == KivAudioMessage::CONTENT_TYPE)
        service()->uploadBinaryFileToServer(upload, callback);
    else
        service()->uploadImageToServer(upload, KivImageMessage::maxWidth(), KivImageMessage::maxHeight(), callback);
    return result;
}

void MediaUpload::onContentEvent(const std::string& event, const Json& value, const TriggerFuture<Json>& result)
{
    // Progress leaves the result pending. The message is told even when no delegate was given.
    if (event == Service::FILE_UPLOAD_PROGRESS) {
        if (_progressDelegate)
            _progressDelegate(toNumber(value));
        _message->updateUploadProgress(toNumber(value));
    } else if (event == Service::NOT_SUPPORTED) {
        KivLogger::error("Upload not supported - " + _message->localURL());
        result.fail();
    } else if (event == Service::FILE_TOO_BIG) {
        KivLogger::warn("File too big");
        // The event name is passed on as the error, so the caller can tell this failure from
        // others.
        result.fail(Service::FILE_TOO_BIG);
    } else {
        endUpload(event, value, result, "Content");
    }
}

}
