/*
 * Gives typed access to a sticker's id, width and height, read from the message data at each call
 * and not kept in fields.
 */
#pragma once

#include "kivsdk/services/chat/KivMessage.h"

namespace ombrix {

/// A sticker, named by its id.
class KivStickerMessage final : public KivMessage {
public:
    explicit KivStickerMessage(std::string id);

    static const ModelKind& modelKind();
    // Overridden so that code holding only a base reference gets the sticker's own kind.
    const ModelKind& kind() const override { return modelKind(); }

    static Ref<KivStickerMessage> createForSending(
        const Ref<KivChat>& chat, const std::string& stickerID, int stickerWidth, int stickerHeight);

    std::string stickerID() const { return textAt(_data, "id"); }
    int stickerWidth() const { return intAt(_data, "width"); }
    int stickerHeight() const { return intAt(_data, "height"); }
};

}
