#pragma once

#include "kivsdk/natives/IGoogleCloudStorageUpload.h"
#include "kivsdk/services/chat/ChatService.h"

namespace ombrix {

/// Takes the files of one message to the addresses that the back-end has handed out: first the preview, if there is
/// one.
class MediaUpload final : public Owner {
public:
    /// `addresses` is the answer of "initUpload".
    MediaUpload(Ref<KivDataMessage> message, Json addresses, ChatService::ProgressDelegate progressDelegate);

    /// Gives what the storage answered to the content. Fails when the host app has no upload service.
    Future<Json> start();

private:
    using Service = IGoogleCloudStorageUpload;

    static const Ref<Service>& service();

    bool hasPreview() const { return isTruthy(member(_addresses, "preview")); }
    Service::Upload target(std::string_view part, const std::string& localPath) const;

    Future<Json> uploadPreview();
    Future<Json> uploadContent();
    void onContentEvent(const std::string& event, const Json& value, const TriggerFuture<Json>& result);

    Ref<KivDataMessage> _message;
    Json _addresses;
    ChatService::ProgressDelegate _progressDelegate;
};

}
