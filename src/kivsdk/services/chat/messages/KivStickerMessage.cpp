/*
 * Builds outgoing stickers whose content holds the id and the size under the names that the
 * getters in the header read back.
 */
#include "kivsdk/services/chat/messages/KivStickerMessage.h"

#include "kivsdk/core/ModelKind.h"

namespace ombrix {

KivStickerMessage::KivStickerMessage(std::string id)
    : KivMessage(std::move(id), MESSAGE_TYPE_STICKER)
{
}

const ModelKind& KivStickerMessage::modelKind()
{
    // Built on the first call; later calls give the same object.
    static const auto kind = ModelKind::describe<KivStickerMessage, KivMessage>({});
    return kind;
}

Ref<KivStickerMessage> KivStickerMessage::createForSending(
    const Ref<KivChat>& chat, const std::string& stickerID, int stickerWidth, int stickerHeight)
{
    return createOutgoing<KivStickerMessage>(
        chat, { { "id", stickerID }, { "width", stickerWidth }, { "height", stickerHeight } });
}

}
