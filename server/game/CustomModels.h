#pragma once

#include "server/bucket/Catalogue.h"
#include "server/game/Wallets.h"
#include "server/services/Tracking.h"

namespace ombrix::server {

/// What the game keeps about each player: progress ("user"), "souvenirProgress" and "notifNewBadges". Each is one
/// object, saved whole, by its owner alone. Other players may read the first two.
class CustomModels {
public:
    CustomModels(Core& core, const Catalogue& catalogue, Tracking& tracking, Wallets& wallets);

    int xpOf(UserId player, std::string_view destinationId) const;
    /// The XP by which the game reckons a destination's level: the sum of its categories' XP, or what the player saved
    /// for the destination itself when that is more.
    int levelXpOf(UserId player, std::string_view destinationId) const;

private:
    Json get(const Call& call) const;
    Json set(UserId caller, const Json& update);
    Json saveAndTrack(const Call& call);

    std::optional<Json> find(std::string_view model, UserId owner) const;
    void store(std::string_view model, UserId owner, const Json& data);
    Json record(std::string_view model, UserId owner, UserId reader) const;

    Core& _core;
    const Catalogue& _catalogue;
    Tracking& _tracking;
    Wallets& _wallets;
};

}
