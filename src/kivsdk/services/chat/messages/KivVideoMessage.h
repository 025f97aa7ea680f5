#pragma once

#include "kivsdk/services/chat/messages/KivDataMessage.h"

namespace ombrix {

/// An uploaded video with a preview picture.
class KivVideoMessage final : public KivDataMessage {
public:
    explicit KivVideoMessage(std::string id);

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    static Ref<KivVideoMessage> createForSending(const Ref<KivChat>& chat, int previewWidth, int previewHeight,
        const std::string& localURL, const std::string& previewLocalURL);

    /// The limit of an upload; -1, which is none, unless the host app sets it.
    static int& maxDuration();

    const std::string& previewLocalURL() const { return _previewLocalURL; }
    std::string previewURL() const { return textAt(getData("preview"), "url"); }
    int previewWidth() const { return intAt(getData("preview"), "width"); }
    int previewHeight() const { return intAt(getData("preview"), "height"); }
    bool isYoutube() const { return getData("isYoutube") == "true"; }
};

}
