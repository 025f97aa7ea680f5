#pragma once

#include "server/bucket/Catalogue.h"
#include "server/game/Wallets.h"

namespace ombrix::server {

/// Sells categories for coins or invitations, and pays the rewards that a client claims. Prices come from the
/// catalogue, never from the request.
class Shop {
public:
    static constexpr int LEVEL_UP_REWARD = 25;
    /// The game's texts announce these two amounts.
    static constexpr int SOCIAL_BONUS = 50;
    static constexpr int PREMIUM_BONUS = 200;

    Shop(Core& core, const Catalogue& catalogue, Users& users, Wallets& wallets);

private:
    Json list() const;
    Json purchase(const Call& call);

    void sellCategory(UserId buyer, std::string_view categoryId);
    void giveCategoryForInvitations(UserId buyer, std::string_view categoryId, std::string_view invitation);
    void rewardLevel(UserId player, std::string_view destinationAndLevel);
    void payBonus(UserId player, std::string_view bonus);

    const Catalogue::Category& category(std::string_view id) const;

    const Catalogue& _catalogue;
    Users& _users;
    Wallets& _wallets;
};

}
