/*
 * Stores one JSON object per player and model in a table, and serves it to the game over three
 * private calls. Reads pass through record, which decides what a given reader may see and adds the
 * wallet to a player's own progress. Writes pass through store, which checks shape and size before
 * it replaces the row. The XP methods read the same saved progress for other parts of the server.
 * The routes hold a pointer to this object, so it must stay in place while the router can call
 * them.
 */
#include "server/game/CustomModels.h"

#include <algorithm>

namespace ombrix::server {

namespace {

constexpr std::string_view PROGRESS = "user";
constexpr std::string_view SOUVENIRS = "souvenirProgress";
constexpr std::string_view BADGES = "notifNewBadges";
// 262,144 bytes, measured on the serialised text and not on the request.
constexpr std::size_t LARGEST_MODEL = 256 << 10;

constexpr int BOT_XP_PER_CATEGORY = 15;
constexpr int BOT_HIGH_SCORE = 16'250;

/// A steady player who has been everywhere.
Json botProgress(const Catalogue& catalogue)
{
    Json progress = { { "destination", Json::object() }, { "category", Json::object() }, { "hasSeenBot", true } };
    for (const auto& [id, category] : catalogue.categories) {
        progress["category"][id] = BOT_XP_PER_CATEGORY;
        Json& destinationXp = progress["destination"][category.destinationId];
        // The entry starts as null for a destination not met before, and each category adds its
        // share: three categories in one destination make 45.
        destinationXp = toInt32(destinationXp) + BOT_XP_PER_CATEGORY;
        // The first category in the catalogue's order gets the high score; later ones find the
        // member present and leave it.
        if (!progress.contains("highScore")) {
            progress["highScore"]
                = { { "score", BOT_HIGH_SCORE }, { "destination", category.destinationId }, { "category", id } };
        }
    }
    return progress;
}

}

CustomModels::CustomModels(Core& core, const Catalogue& catalogue, Tracking& tracking, Wallets& wallets)
    : _core(core)
    , _catalogue(catalogue)
    , _tracking(tracking)
    , _wallets(wallets)
{
    core.db().migrate("customModels", { R"(
        CREATE TABLE custom_models (
            model TEXT NOT NULL,
            owner INTEGER NOT NULL REFERENCES users,
            data TEXT NOT NULL,
            PRIMARY KEY (model, owner)
        );
    )" });
    // Needs the table from the migration above. The rows are replaced at each construction, so the
    // bots' progress follows the current catalogue.
    for (UserId bot : BOT_IDS)
        store(PROGRESS, bot, botProgress(catalogue));

    Router& router = core.router();
    router.api(Access::Private, "/models/get", std::bind_front(&CustomModels::get, this));
    router.api(
        Access::Private, "/models/set", [this](const Call& call) { return set(call.caller(), call.object("update")); });
    router.api(Access::Private, "/batching/saveAndTrack/batch", std::bind_front(&CustomModels::saveAndTrack, this));
}

int CustomModels::xpOf(UserId player, std::string_view destinationId) const
{
    const Json progress = find(PROGRESS, player).value_or(Json());
    return toInt32(member(progress, "destination", destinationId));
}

int CustomModels::levelXpOf(UserId player, std::string_view destinationId) const
{
    const Json progress = find(PROGRESS, player).value_or(Json());
    int categoriesXp = 0;
    for (const auto& [id, category] : _catalogue.categories) {
        if (category.destinationId == destinationId)
            categoriesXp += toInt32(member(progress, "category", id));
    }
    // With categories of 15 and 15 and a saved destination value of 40 the result is 40; with a
    // saved value of 20 it is 30.
    return std::max(categoriesXp, toInt32(member(progress, "destination", destinationId)));
}

Json CustomModels::get(const Call& call) const
{
    const Json batch = call.object("batch");
    Json update = Json::object();
    for (const auto& [model, ids] : batch.items()) {
        require(ids.is_array() && ids.size() <= Call::LONGEST_LIST);
        // The model gets its object even if no record is found, so the client can tell an empty
        // answer from a model it did not ask for. An unknown model name ends up here too, as no
        // row has it.
        Json& records = update[model] = Json::object();
        for (const Json& id : ids) {
            const auto owner = UserId::parse(toText(id));
            // Ids that do not parse and records with nothing to show are left out, rather than
            // failing the whole batch.
            if (Json found = owner ? record(model, *owner, call.caller()) : Json(); !found.empty())
                records[owner->text()] = std::move(found);
        }
    }
    return { { "update", update } };
}

Json CustomModels::set(UserId caller, const Json& update)
{
    require(update.is_object());
    Json saved = Json::object();
    for (const auto& [model, records] : update.items()) {
        require((model == PROGRESS || model == SOUVENIRS || model == BADGES) && records.is_object());
        // Exactly one record, under the caller's own id, is what keeps players from writing each
        // other's data. It also makes records.front() below the caller's record.
        require(records.size() == 1 && records.contains(caller.text()), errors::NOT_FOUND);
        store(model, caller, member(records.front(), "data"));
        // The answer is read back through record, so saved progress comes with the current
        // purchasedItems.
        saved[model][caller.text()] = record(model, caller, caller);
    }
    return { { "update", saved } };
}

Json CustomModels::saveAndTrack(const Call& call)
{
    static constexpr const char* SAVE = "/models/set";
    static constexpr const char* TRACK = "/tracking/event/batch";

    const Json batch = call.object("batch");
    // Saving goes first: an update that is refused ends the call before any event is recorded.
    const Json saved = set(call.caller(), member(batch, SAVE, "update"));
    // Events are optional, and reading a missing key of a const Json with [] is not allowed, hence
    // the test.
    if (batch.contains(TRACK))
        _tracking.record(call.caller(), batch[TRACK]);
    return { { SAVE, saved }, { TRACK, success() } };
}

std::optional<Json> CustomModels::find(std::string_view model, UserId owner) const
{
    return _core.db().find<Json>("SELECT data FROM custom_models WHERE model = ? AND owner = ?", model, owner);
}

void CustomModels::store(std::string_view model, UserId owner, const Json& data)
{
    const std::string text = toJsonText(data);
    // A record posted without "data" is refused here, since it is no object. Both checks come
    // before the write, so a refused model leaves the old row as it was.
    require(data.is_object() && text.size() <= LARGEST_MODEL);
    _core.db().run("INSERT OR REPLACE INTO custom_models VALUES (?, ?, ?)", model, owner, text);
}

/// Progress is saved after every turn, so the wallet beside it keeps a player's balance fresh.
Json CustomModels::record(std::string_view model, UserId owner, UserId reader) const
{
    Json record = Json::object();
    // Badges are private to their owner. The empty object makes get drop the record, just as if
    // nothing were saved.
    if (model == BADGES && reader != owner)
        return record;
    if (auto data = find(model, owner))
        record["data"] = *std::move(data);
    // The wallet is added even where no progress is saved, so a new player's own record is not
    // empty.
    if (model == PROGRESS && reader == owner)
        record["purchasedItems"] = _wallets.record(owner);
    return record;
}

}
