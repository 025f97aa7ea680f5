/*
 * Represents a message whose whole data is its text.
 */
#pragma once

#include "kivsdk/services/chat/KivMessage.h"

namespace ombrix {

/// Plain words.
class KivTextMessage final : public KivMessage {
public:
    explicit KivTextMessage(std::string id);

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    static Ref<KivTextMessage> createForSending(const Ref<KivChat>& chat, const std::string& text);

    // Converted anew at each call, so it follows a change of the data.
    std::string text() const { return toText(_data); }
};

}
