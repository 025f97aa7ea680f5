#pragma once

#include "server/bucket/Catalogue.h"
#include "server/game/CustomModels.h"
#include "server/game/Wallets.h"

namespace ombrix::server {

/// Sells categories for coins or invitations, and pays the rewards that a client claims. Prices come from the
/// catalogue, never from the request, and a reward is paid only as far as the server can tell that it was earned: a
/// level that the player's saved XP reaches, the premium bonus on a premium client, and invitations to people whom
/// the social network knows.
class Shop {
public:
    static constexpr int LEVEL_UP_REWARD = 25;
    /// The game's texts announce these two amounts.
    static constexpr int SOCIAL_BONUS = 50;
    static constexpr int PREMIUM_BONUS = 200;

    struct Modules {
        const Catalogue& catalogue;
        Users& users;
        Sessions& sessions;
        SocialIdentities& socialIdentities;
        Wallets& wallets;
        const CustomModels& customModels;
    };

    Shop(Core& core, Modules modules);

private:
    Json list() const;
    Json purchase(const Call& call);

    void sellCategory(UserId buyer, std::string_view categoryId);
    void giveCategoryForInvitations(UserId buyer, std::string_view categoryId, std::string_view invitation);
    void rewardLevel(UserId player, std::string_view destinationAndLevel);
    void payBonus(const Call& call, std::string_view bonus);

    const Catalogue::Category& category(std::string_view id) const;
    /// The distinct people of the social network, other than the buyer, to whom an invitation went.
    int inviteesIn(UserId buyer, std::string_view invitation) const;

    Modules _modules;
};

}
