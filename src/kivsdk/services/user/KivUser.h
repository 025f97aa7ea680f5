#pragma once

#include "kivsdk/core/KivModelBase.h"

namespace ombrix {

class KivChat;
class KivDuo;
class KivMultiplayerGame;
class KivProfile;

/// A person on the family's back-end, and the way to the player's contacts, chat and matches with them.
class KivUser : public KivModel {
public:
    using KivModel::KivModel;

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    /// False for somebody who is known only by an address, a number or a social-network id.
    bool isKivUserCreated() const;
    bool isDeleted() const { return _deleted; }

    /// Null only while nothing but the user's custom data has arrived.
    const Ref<KivProfile>& profile() const { return _profile; }

    /// Every contact between the player and this user, the oldest first.
    std::vector<Ref<KivDuo>> duos() const { return _duos; }

    /// The first contact that joins the two accounts themselves, else the first of all, else null.
    Ref<KivDuo> defaultDuo() const;

    /// The default contact's chat, or null.
    Ref<KivChat> chat() const;

    /// The game records of all contacts.
    std::vector<Ref<KivMultiplayerGame>> games() const;

    /// Whether the player has blocked the default contact.
    bool blocking() const;

    bool hasEmail(const std::string& address) const;
    bool hasPhoneNumber(const std::string& number) const;

    Ref<KivProfile> _profile;
    bool _deleted = false;
    std::vector<Ref<KivDuo>> _duos;
};

}
