/*
 * Declares the sound clip message, which reads its length from the message's custom data.
 */
#pragma once

#include "kivsdk/services/chat/messages/KivDataMessage.h"

namespace ombrix {

/// An uploaded sound clip.
class KivAudioMessage final : public KivDataMessage {
public:
    // MediaUpload compares the Content-Type upload field with this to choose a binary upload, so
    // the two must match.
    static constexpr auto CONTENT_TYPE = "audio/wav";

    explicit KivAudioMessage(std::string id);

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    static Ref<KivAudioMessage> createForSending(const Ref<KivChat>& chat, const std::string& localURL, int lengthMS);

    int lengthMS() const { return intAt(_data, "lengthMS"); }
};

}
