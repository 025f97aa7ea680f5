#pragma once

#include "kivsdk/core/KivModelBase.h"

namespace ombrix {

class KivChat;
class KivMultiplayerGame;

/// What a contact and a group have in common: a chat, and at most one game record for each app.
class KivConnection : public KivModel {
public:
    using KivModel::KivModel;

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    const Ref<KivChat>& chat() const { return _chat; }
    std::vector<Ref<KivMultiplayerGame>> games() const { return _games; }
    bool isArchived() const { return _isArchived; }

    /// Removes the chat and the game records too.
    Ref<KivModel> remove() override;

    Ref<KivChat> _chat;
    bool _isArchived = false;
    std::vector<Ref<KivMultiplayerGame>> _games;
};

}
