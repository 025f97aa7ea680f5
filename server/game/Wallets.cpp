/*
 * Records coins as ledger rows and computes a balance by summing them, with no stored total to
 * keep in step. `hold` adds a row tied to a match, which stays out of the balance until `release`
 * clears that mark. Changes that the owner can see are published through `Accounts`.
 */
#include "server/game/Wallets.h"

namespace ombrix::server {

namespace {

/// The client takes this for the id of a pop-up.
constexpr std::string_view NOT_ENOUGH_COINS = "popupError.constants.notEnoughCoinsInShop";

}

Wallets::Wallets(Core& core, Accounts& accounts)
    : _core(core)
    , _accounts(accounts)
{
    core.db().migrate("wallets", { R"(
        CREATE TABLE ledger (
            user INTEGER NOT NULL REFERENCES users,
            entry TEXT NOT NULL,
            coins INTEGER NOT NULL,
            held_in_match INTEGER,
            UNIQUE (user, entry)
        );
    )" });
    accounts.describing.add([this](Json& me, UserId user) { me["purchasedItems"] = record(user); });
}

void Wallets::book(UserId user, std::string_view entry, int coins)
{
    // A repeated entry inserts no row and returns here, before the balance check, so a retry
    // neither charges again nor fails.
    if (!_core.db().run("INSERT OR IGNORE INTO ledger VALUES (?, ?, ?, NULL)", user, entry, coins))
        return;
    // The sum already includes the new row: 100 coins and a price of 120 give -20, which throws.
    require(balance(user) >= 0, NOT_ENOUGH_COINS);
    _accounts.publish(user);
}

void Wallets::hold(UserId user, std::string_view entry, int coins, ConnectionId match)
{
    // Nothing is published, because held coins leave the visible balance as it was.
    _core.db().run("INSERT OR IGNORE INTO ledger VALUES (?, ?, ?, ?)", user, entry, coins, match);
}

void Wallets::release(UserId user, ConnectionId match)
{
    // Released rows no longer match, so a second call finds none and publishes nothing.
    if (_core.db().run("UPDATE ledger SET held_in_match = NULL WHERE user = ? AND held_in_match = ?", user, match))
        _accounts.publish(user);
}

Json Wallets::record(UserId user) const
{
    Json wallet = { { "coins", balance(user) }, { "categories", Json::array() }, { "claimedBonus", Json::array() } };
    // Entries with other prefixes, such as level rewards, show only in the coins.
    for (const auto& entry :
        _core.db().all<std::string>("SELECT entry FROM ledger WHERE user = ? ORDER BY rowid", user)) {
        if (entry.starts_with(CATEGORY_PREFIX))
            wallet["categories"].push_back(entry.substr(CATEGORY_PREFIX.size()));
        else if (entry.starts_with(BONUS_PREFIX))
            wallet["claimedBonus"].push_back(entry);
    }
    return wallet;
}

int Wallets::balance(UserId user) const
{
    // SQLite's `total` gives 0 for a user without rows, where `sum` would give NULL.
    return STARTING_COINS
        + _core.db().get<int>("SELECT total(coins) FROM ledger WHERE user = ? AND held_in_match IS NULL", user);
}

}
