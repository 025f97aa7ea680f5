#pragma once

#include "server/accounts/Accounts.h"

namespace ombrix::server {

/// Every player's coins, categories and bonuses, kept as a ledger. Each entry has a name that a player's ledger holds
/// at most once, which is what makes every payment and purchase safe to repeat.
class Wallets {
public:
    static constexpr int STARTING_COINS = 100;
    /// An entry named by one of these and an id shows in the wallet as an owned category, or a claimed bonus.
    static constexpr std::string_view CATEGORY_PREFIX = "category.";
    static constexpr std::string_view BONUS_PREFIX = "signup.";

    Wallets(Core& core, Accounts& accounts);

    /// Pays coins in, or out when negative. Does nothing when the user has an entry of that name; refuses to take
    /// more than they have.
    void book(UserId user, std::string_view entry, int coins);
    /// Like `book`, but the coins count only once they are released.
    void hold(UserId user, std::string_view entry, int coins, ConnectionId match);
    /// Pays what is held for the user in one match.
    void release(UserId user, ConnectionId match);

    /// "coins", "categories" and "claimedBonus", always all three. It is for its owner's eyes only.
    Json record(UserId user) const;

private:
    int balance(UserId user) const;

    Core& _core;
    Accounts& _accounts;
};

}
