#include "server/game/Shop.h"

#include "base/Url.h"
#include "server/game/Updates.h"

#include <fmt/format.h>

namespace ombrix::server {

namespace {

constexpr std::string_view STORE = "Local";
constexpr std::string_view FOR_FRIENDS_PREFIX = "category.friends.";
constexpr std::string_view LEVEL_UP_PREFIX = "levelup.";
constexpr int FIRST_REWARDED_LEVEL = 2;
constexpr int TOP_LEVEL = 20;

std::string entryOfCategory(std::string_view id)
{
    return fmt::format("{}{}", Wallets::CATEGORY_PREFIX, id);
}

/// An invitation reads "request=ID&to[0]=ID&to[1]=ID", form-encoded.
std::set<std::string> recipientsOf(std::string_view invitation)
{
    std::set<std::string> recipients;
    for (const auto& [name, value] : decodeForm(invitation)) {
        if (name.starts_with("to[") && !value.empty())
            recipients.insert(value);
    }
    return recipients;
}

}

Shop::Shop(Core& core, const Catalogue& catalogue, Users& users, Wallets& wallets)
    : _catalogue(catalogue)
    , _users(users)
    , _wallets(wallets)
{
    core.router().api(Access::Private, "/shop/list", [this](const Call&) { return list(); });
    core.router().api(Access::Private, "/shop/purchase", std::bind_front(&Shop::purchase, this));
}

Json Shop::list() const
{
    Json items = Json::array();
    for (const auto& [id, category] : _catalogue.categories)
        items.push_back({ { "store", STORE }, { "storeId", entryOfCategory(id) }, { "cost", category.cost } });
    return { { "items", items } };
}

Json Shop::purchase(const Call& call)
{
    require(call.text("store") == STORE);
    const UserId caller = call.caller();
    const Json receipt = call.object("receipt");
    const std::string storeId = textAt(receipt, "storeId");

    if (storeId.starts_with(FOR_FRIENDS_PREFIX))
        giveCategoryForInvitations(caller, storeId.substr(FOR_FRIENDS_PREFIX.size()), textAt(receipt, "friends"));
    else if (storeId.starts_with(Wallets::CATEGORY_PREFIX))
        sellCategory(caller, storeId.substr(Wallets::CATEGORY_PREFIX.size()));
    else if (storeId.starts_with(LEVEL_UP_PREFIX))
        rewardLevel(caller, storeId.substr(LEVEL_UP_PREFIX.size()));
    else
        payBonus(caller, storeId);

    Json buyers;
    buyers[caller.text()] = { { "userId", caller }, { "purchasedItems", _wallets.record(caller) } };
    return updateOf("user", buyers);
}

void Shop::sellCategory(UserId buyer, std::string_view categoryId)
{
    _wallets.book(buyer, entryOfCategory(categoryId), -category(categoryId).cost);
}

void Shop::giveCategoryForInvitations(UserId buyer, std::string_view categoryId, std::string_view invitation)
{
    const int needed = category(categoryId).friendsCost;
    require(needed > 0 && std::ssize(recipientsOf(invitation)) >= needed);
    _wallets.book(buyer, entryOfCategory(categoryId), 0);
}

void Shop::rewardLevel(UserId player, std::string_view destinationAndLevel)
{
    const std::string_view destination = destinationAndLevel.substr(0, destinationAndLevel.rfind('.'));
    require(_catalogue.destinationIds.contains(destination), errors::NOT_FOUND);
    for (int level = FIRST_REWARDED_LEVEL; level <= TOP_LEVEL; ++level) {
        if (destinationAndLevel == fmt::format("{}.{}", destination, level))
            return _wallets.book(player, fmt::format("{}{}", LEVEL_UP_PREFIX, destinationAndLevel), LEVEL_UP_REWARD);
    }
    throw ApiError(errors::NOT_FOUND);
}

void Shop::payBonus(UserId player, std::string_view bonus)
{
    if (bonus == "signup.facebook") {
        require(_users.socialIdOf(player).has_value(), "NOT_CONNECTED_TO_FACEBOOK");
        _wallets.book(player, bonus, SOCIAL_BONUS);
    } else {
        require(bonus == "signup.premium", errors::NOT_FOUND);
        _wallets.book(player, bonus, PREMIUM_BONUS);
    }
}

const Catalogue::Category& Shop::category(std::string_view id) const
{
    const auto found = _catalogue.categories.find(id);
    require(found != _catalogue.categories.end(), errors::NOT_FOUND);
    return found->second;
}

}
