#pragma once

#include "kivsdk/services/connection/KivConnection.h"

namespace ombrix {

class KivUser;

/// A contact: the link between the player and one other user.
class KivDuo : public KivConnection {
public:
    static constexpr auto CONTACT_STATE_REQUEST = "request";
    static constexpr auto CONTACT_STATE_LIVE = "live";
    static constexpr auto CONTACT_STATE_PENDING = "pending";
    static constexpr auto CONTACT_STATE_BLOCKING = "blocking";

    using KivConnection::KivConnection;

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    /// The identifiers through which each side was reached.
    const std::string& viaMeIdentifier() const { return _viaMeIdentifier; }
    const std::string& viaUserIdentifier() const { return _viaUserIdentifier; }

    /// Null only if the contact's record named nobody.
    const Ref<KivUser>& user() const { return _user; }

    bool startedByOtherUser() const { return _contactState == CONTACT_STATE_REQUEST; }

    /// Whether the player has blocked the user.
    bool isBlocking() const { return _contactState == CONTACT_STATE_BLOCKING; }

    /// Each is empty unless the user was reached that way.
    std::string email() const;
    std::string phoneNumber() const;
    std::string facebookID() const;

    /// Also leaves its user's list of contacts.
    Ref<KivModel> remove() override;

    std::string _contactState = CONTACT_STATE_LIVE;
    std::string _viaMeIdentifier;
    std::string _viaUserIdentifier;
    Ref<KivUser> _user;
};

}
