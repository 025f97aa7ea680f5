#pragma once

#include "kivsdk/services/chat/KivMessage.h"

namespace ombrix {

/// A link to a video site.
class KivYoutubeMessage final : public KivMessage {
public:
    explicit KivYoutubeMessage(std::string id);

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    /// `preview` is the address of a picture.
    static Ref<KivYoutubeMessage> createForSending(
        const Ref<KivChat>& chat, const std::string& id, const std::string& preview);

    /// Tells the content of a link from that of an uploaded video, which has the same type.
    static bool isLink(const Json& content);

    std::string videoId() const;
    std::string thumbURL() const;
};

}
