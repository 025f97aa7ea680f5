#pragma once

#include "kivsdk/services/chat/messages/KivDataMessage.h"

namespace ombrix {

/// An uploaded picture.
class KivImageMessage final : public KivDataMessage {
public:
    explicit KivImageMessage(std::string id);

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    /// The size is fitted into the limits, if there is an upload service to do that.
    static Ref<KivImageMessage> createForSending(
        const Ref<KivChat>& chat, const std::string& localURL, int w, int h, const std::string& provider = {});

    /// The limits of an upload; -1, which is none, unless the host app sets them.
    static int& maxWidth();
    static int& maxHeight();

    int width() const { return intAt(_data, "width"); }
    int height() const { return intAt(_data, "height"); }
    std::string provider() const { return textAt(_data, "provider"); }
};

}
