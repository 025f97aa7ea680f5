/*
 * Lists the categories for sale and handles every purchase through one route. The prefix of the
 * receipt's "storeId" decides between a category for invitations, a category for coins, a level
 * reward and a bonus. Each path checks its own conditions and then books one named ledger entry
 * through `Wallets`, so a repeated request changes nothing. The answer carries the buyer's wallet
 * as it stands afterwards.
 */
#include "server/game/Shop.h"

#include "base/Url.h"
#include "server/game/Updates.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>

namespace ombrix::server {

namespace {

constexpr std::string_view STORE = "Local";
constexpr std::string_view FOR_FRIENDS_PREFIX = "category.friends.";
constexpr std::string_view LEVEL_UP_PREFIX = "levelup.";
constexpr int FIRST_REWARDED_LEVEL = 2;
/// The XP of a destination at which each of the game's levels begins, from level 1 on.
constexpr std::array LEVEL_STARTS
    = { 0, 5, 40, 145, 285, 495, 845, 1370, 2070, 2770, 3470, 4170, 4870, 5570, 6270, 6970, 7670, 8370, 9070, 9770 };
constexpr std::string_view PREMIUM_BUILD_PREFIX = "premium_";

int levelOf(int xp)
{
    // `upper_bound` counts the levels that begin at or below the XP: 4 gives level 1, 5 and 39
    // give 2, 40 gives 3. From 9770 on it stays at 20, and the `max` keeps a negative XP at level
    // 1.
    return std::max(1, static_cast<int>(std::ranges::upper_bound(LEVEL_STARTS, xp) - LEVEL_STARTS.begin()));
}

std::string entryOfCategory(std::string_view id)
{
    return fmt::format("{}{}", Wallets::CATEGORY_PREFIX, id);
}

}

Shop::Shop(Core& core, Modules modules)
    : _modules(modules)
{
    core.router().api(Access::Private, "/shop/list", [this](const Call&) { return list(); });
    core.router().api(Access::Private, "/shop/purchase", std::bind_front(&Shop::purchase, this));
}

Json Shop::list() const
{
    Json items = Json::array();
    for (const auto& [id, category] : _modules.catalogue.categories)
        items.push_back({ { "store", STORE }, { "storeId", entryOfCategory(id) }, { "cost", category.cost } });
    return { { "items", items } };
}

Json Shop::purchase(const Call& call)
{
    require(call.text("store") == STORE);
    const UserId caller = call.caller();
    const Json receipt = call.object("receipt");
    const std::string storeId = textAt(receipt, "storeId");

    // The order matters: "category.friends." also begins with "category.", so the longer prefix
    // has to be tested first. Otherwise such an id would be looked up as a category called
    // "friends.ID".
    if (storeId.starts_with(FOR_FRIENDS_PREFIX))
        giveCategoryForInvitations(caller, storeId.substr(FOR_FRIENDS_PREFIX.size()), textAt(receipt, "friends"));
    else if (storeId.starts_with(Wallets::CATEGORY_PREFIX))
        sellCategory(caller, storeId.substr(Wallets::CATEGORY_PREFIX.size()));
    else if (storeId.starts_with(LEVEL_UP_PREFIX))
        rewardLevel(caller, storeId.substr(LEVEL_UP_PREFIX.size()));
    else
        payBonus(call, storeId);

    // The wallet is read after the booking, so that the client sees its new coins and categories.
    Json buyers;
    buyers[caller.text()] = { { "userId", caller }, { "purchasedItems", _modules.wallets.record(caller) } };
    return updateOf("user", buyers);
}

void Shop::sellCategory(UserId buyer, std::string_view categoryId)
{
    // The lookup throws for an unknown category before anything is booked. The cost goes in
    // negated, since a ledger entry adds to the balance.
    _modules.wallets.book(buyer, entryOfCategory(categoryId), -category(categoryId).cost);
}

void Shop::giveCategoryForInvitations(UserId buyer, std::string_view categoryId, std::string_view invitation)
{
    // A category whose `friendsCost` is 0 cannot be had for invitations at all; without that test,
    // an empty invitation would be enough for it.
    const int needed = category(categoryId).friendsCost;
    require(needed > 0 && inviteesIn(buyer, invitation) >= needed);
    // This is the same entry name that a sale uses, so a category is owned once, whichever way it
    // was obtained. It is booked with 0 coins, as the invitations are the price.
    _modules.wallets.book(buyer, entryOfCategory(categoryId), 0);
}

/// The client saves a quiz's XP with its last answer, and claims the level that this reached later, on the result
/// screen.
void Shop::rewardLevel(UserId player, std::string_view destinationAndLevel)
{
    // The last dot separates the level, so a destination id may contain dots itself: "a.b.3"
    // splits into "a.b" and 3.
    const std::string_view destination = destinationAndLevel.substr(0, destinationAndLevel.rfind('.'));
    require(_modules.catalogue.destinationIds.contains(destination), errors::NOT_FOUND);
    const int reached = levelOf(_modules.customModels.levelXpOf(player, destination));
    for (int level = FIRST_REWARDED_LEVEL; level <= reached; ++level) {
        // The claim is compared with the text built for each reached level instead of being
        // parsed. Only one spelling of a level can match, so "x.03" is refused and cannot become a
        // second entry beside "x.3".
        if (destinationAndLevel == fmt::format("{}.{}", destination, level)) {
            return _modules.wallets.book(
                player, fmt::format("{}{}", LEVEL_UP_PREFIX, destinationAndLevel), LEVEL_UP_REWARD);
        }
    }
    throw ApiError(errors::NOT_FOUND);
}

void Shop::payBonus(const Call& call, std::string_view bonus)
{
    const UserId player = call.caller();
    if (bonus == "signup.facebook") {
        require(_modules.users.socialIdOf(player).has_value(), "NOT_CONNECTED_TO_FACEBOOK");
        _modules.wallets.book(player, bonus, SOCIAL_BONUS);
    } else {
        // The build kind comes from the session behind the token, not from a claim in the receipt.
        // Any "storeId" that no other branch recognises also ends here, with "NOT_FOUND".
        require(bonus == "signup.premium"
                && _modules.sessions.buildKindOf(call.text("authToken")).starts_with(PREMIUM_BUILD_PREFIX),
            errors::NOT_FOUND);
        _modules.wallets.book(player, bonus, PREMIUM_BONUS);
    }
}

const Catalogue::Category& Shop::category(std::string_view id) const
{
    const auto found = _modules.catalogue.categories.find(id);
    require(found != _modules.catalogue.categories.end(), errors::NOT_FOUND);
    return found->second;
}

/// An invitation reads "request=ID&to[0]=ID&to[1]=ID", form-encoded, with the ids of the social network.
int Shop::inviteesIn(UserId buyer, std::string_view invitation) const
{
    const auto buyersOwn = _modules.users.socialIdOf(buyer);
    std::set<std::string> invitees;
    // "to[0]=5&to[1]=5" counts one person, and none if 5 is the buyer. The cheap tests come first,
    // so a repeated id that was already counted needs no second lookup.
    for (const auto& [name, value] : decodeForm(invitation)) {
        if (name.starts_with("to[") && value != buyersOwn && !invitees.contains(value)
            && _modules.socialIdentities.find(value))
            invitees.insert(value);
    }
    return std::ssize(invitees);
}

}
