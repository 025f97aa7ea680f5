#pragma once

#include "kivsdk/services/chat/KivMessage.h"

namespace ombrix {

/// Something that happened in a chat: somebody came, left or renamed it.
class KivEventMessage final : public KivMessage {
public:
    static constexpr auto EVENT_TYPE_LEAVE_GROUP = "LEAVE_GROUP";
    static constexpr auto EVENT_TYPE_JOIN_GROUP = "JOIN_GROUP";
    static constexpr auto EVENT_TYPE_UPDATE_GROUP_TOPIC = "UPDATE_GROUP_TOPIC";
    static constexpr auto EVENT_TYPE_ACCEPT_REQUEST = "ACCEPT_REQUEST";

    explicit KivEventMessage(std::string id);

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    static Ref<KivEventMessage> createForSending(const Ref<KivChat>& chat, const std::string& eventType);

    std::string eventType() const;
    std::string topic() const { return textAt(_data, "topic"); }

    /// The people concerned. A name that has to come from the social network is left out, and updated() says when to
    /// ask again.
    std::vector<std::string> usersNames();
};

}
