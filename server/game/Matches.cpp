/*
 * Runs the matches: it loads and saves them, decides whether a post is a move, passes the turn and
 * pays for finished quizzes. A post goes from update or an invitation to post, which opens a
 * match, makes a move or just takes a seen mark, then saves and answers with the stored record.
 * Stamps of saved states tell a new move from a copy sent again. Other classes join in through the
 * hooks listing, describing and turnPassed. Methods that change a Match work on a loaded copy, so
 * nothing lasts until save.
 */
#include "server/game/Matches.h"

#include "server/game/Updates.h"
#include "server/services/Apps.h"

#include <fmt/format.h>

namespace ombrix::server {

namespace {

constexpr std::string_view NOT_YOUR_TURN = "NOT_YOUR_TURN";
constexpr std::string_view TURN_PREFIX = "turn_";
/// A match with both its quizzes takes about 8 KB, and each week adds some 70 bytes.
constexpr std::size_t LARGEST_DATA = 128 << 10;

/// Tells a new match from a late post to one that has been deleted.
bool opensMatch(bool passesTurn, const Json& data)
{
    // The post that opens a match keeps the turn and has neither an earlier quiz nor seen marks.
    // One that has any of these belongs to a match already under way.
    return !passesTurn && member(data, "previousQuiz").is_null() && member(data, "markAsSeen").is_null();
}

}

Matches::Matches(Core& core, Contacts& contacts, Suggestions& suggestions, Wallets& wallets)
    : _core(core)
    , _contacts(contacts)
    , _wallets(wallets)
{
    // Stamps have their own table, since replacing the match row must not forget them: an old copy
    // is still known after later moves or a new match.
    core.db().migrate("matches", { R"(
        CREATE TABLE matches (
            contact INTEGER PRIMARY KEY REFERENCES contacts (id) ON DELETE CASCADE,
            phase INTEGER NOT NULL,
            actor INTEGER,
            updated_at REAL NOT NULL,
            data TEXT NOT NULL
        );
        CREATE TABLE match_stamps (
            contact INTEGER NOT NULL REFERENCES contacts (id) ON DELETE CASCADE,
            stamp TEXT NOT NULL,
            PRIMARY KEY (contact, stamp)
        ) WITHOUT ROWID;
    )" });

    Router& router = core.router();
    router.api(Access::Private, "/game/update", std::bind_front(&Matches::update, this));
    router.api(Access::Private, "/game/list", std::bind_front(&Matches::list, this));
    router.api(Access::Private, "/game/get",
        [this](const Call& call) { return get(_contacts.get(call.id<ConnectionId>("connectionId"), call.caller())); });
    router.api(Access::Private, "/multiplayerGame/contact/{contact}/list",
        [this](const Call& call) { return get(_contacts.namedIn(call)); });
    // Clients ask this of the family's other apps, none of which has matches.
    router.api(Access::Private, "/games/list", [this](const Call&) { return answerWith({}); });

    suggestions.listingOpponents.add([this](std::set<UserId>& opponents, UserId player) {
        for (const Match& match : visibleTo(player)) {
            if (match.contact.other)
                opponents.insert(*match.contact.other);
        }
    });
}

Match Matches::load(const Contact& contact) const
{
    const auto row = _core.db().find<Match::Phase, std::optional<UserId>, double, Json>(
        "SELECT phase, actor, updated_at, data FROM matches WHERE contact = ?", contact.id);
    // No row gives the default phase, Deleted, so a contact without a match is handled like one
    // whose match is gone.
    if (!row)
        return { contact };
    const auto& [phase, actor, updatedAt, data] = *row;
    return { contact, phase, actor, updatedAt, MatchData::fromStored(data) };
}

Json Matches::post(const Contact& contact, bool passesTurn, const Json& data)
{
    Match match = load(contact);
    // An opening post starts afresh only where no match is live; otherwise it has to pass as a
    // move like any other.
    if (!match.isLive() && opensMatch(passesTurn, data)) {
        match.restart();
        move(match, passesTurn, data);
    } else if (isMove(match, data)) {
        // A stale move must not revive a match that has ended. Data whose stamp is known skips
        // this branch, so a repeated post changes no quiz and gets the current record back.
        require(match.isLive(), errors::NOT_FOUND);
        move(match, passesTurn, data);
    }
    // Visible is wider than live: a player may still mark as seen a match that the opponent has
    // deleted.
    require(match.isVisible(), errors::NOT_FOUND);
    match.data.takeSeenMark(data, contact.viewer);
    save(match);
    return answerWith({ match });
}

void Matches::handOver(const Match& match, const Contact& successor)
{
    Match next = load(successor);
    next.restart();
    // record is used rather than the bare values, so the names of members already cleared move
    // along as nulls. takeMove leaves the seen marks behind.
    next.data.takeMove(match.data.record());
    // The successor's viewer must be the player who made the move, as the turn passes to the
    // contact's other player.
    next.setTurn(true);
    save(next);
}

Json Matches::update(const Call& call)
{
    const Contact contact = _contacts.get(call.id<ConnectionId>("connectionId"), call.caller());
    const std::string state = call.text("state");
    // "deleted" clears away a match that has ended, while "deletedBy_" with the caller's own id
    // also ends a live one.
    if (state == "deleted" || state == "deletedBy_" + contact.viewer.text())
        return remove(contact, state == "deleted");

    require(state.starts_with(TURN_PREFIX));
    const auto next = UserId::parse(state.substr(TURN_PREFIX.size()));
    // The client knows an invited friend by an id of the social network's.
    require(next == contact.viewer || next == contact.other || !contact.other);
    // Any id but the viewer's passes the turn, which covers an invited friend whose id cannot be
    // compared.
    return post(contact, next != contact.viewer, call.object("data"));
}

Json Matches::list(const Call& call)
{
    // Hooks go first because they may add matches for this player, which the next line should
    // find.
    listing.run(call);
    return answerWith(visibleTo(call.caller()));
}

Json Matches::get(const Contact& contact) const
{
    const Match match = load(contact);
    return match.isVisible() ? answerWith({ match }) : answerWith({});
}

/// A client that dismisses a match ended by the opponent must not delete a new one begun meanwhile.
Json Matches::remove(const Contact& contact, bool onlyIfEnded)
{
    Match match = load(contact);
    if (match.isVisible() && !(onlyIfEnded && match.isLive())) {
        match.markDeleted();
        save(match);
        // No further move will release the coins held for this match, so both players get theirs
        // now.
        _wallets.release(contact.viewer, contact.id);
        if (contact.other)
            _wallets.release(*contact.other, contact.id);
    }
    // Sent even if nothing was deleted, so the client learns the state that stands.
    return answerWith({ match });
}

bool Matches::isMove(const Match& match, const Json& data) const
{
    // Data without a numeric "createdAt", such as a lone seen mark, is no move.
    return member(data, "createdAt").is_number()
        && !_core.db().exists(
            "SELECT 1 FROM match_stamps WHERE contact = ? AND stamp = ?", match.contact.id, MatchData::stampOf(data));
}

void Matches::move(Match& match, bool passesTurn, const Json& data)
{
    _contacts.requireUnblocked(match.contact);
    // Has to come before setTurn, which overwrites the actor that this test reads.
    require(match.viewerMayMove(), NOT_YOUR_TURN);

    // The reward compares the quiz before and after, and takeMove changes the data in place.
    const MatchData before = match.data;
    match.data.takeMove(data);
    match.setTurn(passesTurn);
    // Releases the viewer's coins from the earlier quiz. It must precede the reward, which against
    // a bot can hold new coins for this same player; they would otherwise be released at once.
    _wallets.release(match.contact.viewer, match.contact.id);
    rewardFinishedQuiz(match, before);
    if (passesTurn && match.contact.other)
        turnPassed.run(match.contact);
}

/// The questions and the first player's answers count as they were stored, not as the second player reports them.
///
/// The first player's client adds the reward to the balance on show when it replays the result. Were the coins in
/// the wallet by then, they would show twice, so they are held until that player's next move.
void Matches::rewardFinishedQuiz(const Match& match, const MatchData& before)
{
    const Quiz asked = before.currentQuiz();
    const Quiz finished = match.data.previousQuiz();
    // Pays only when the quiz that was current is now the previous one, with the same questions,
    // and the current quiz has moved on to another stage.
    if (!match.contact.other || !finished.asksTheSameAs(asked) || match.data.currentQuiz().stage() == asked.stage())
        return;

    // The player who moves now is normally the one who completes the quiz. Against a bot the
    // viewer writes both sides, so the stored answers tell who was first.
    UserId first = *match.contact.other;
    UserId second = match.contact.viewer;
    if (match.isAgainstBot() && asked.isAnsweredBy(second))
        std::swap(first, second);
    // The stored quiz must have the first player's answers alone, and the posted one the second's.
    // Anything else is no finish of this quiz.
    if (!asked.isAnsweredBy(first) || asked.isAnsweredBy(second) || !finished.isAnsweredBy(second))
        return;

    // Built from the state before the move, so the name is tied to the quiz being finished and not
    // to what the second player posted. Both players' entries share it.
    const std::string entry = fmt::format("quiz.{}.{}", match.contact.id.text(), before.stamp());
    const int firstScore = asked.scoreOf(first);
    const int secondScore = finished.scoreOf(second);
    if (!isBot(first))
        _wallets.hold(first, entry, Quiz::coinsFor(firstScore, secondScore), match.contact.id);
    if (!isBot(second))
        _wallets.book(second, entry, Quiz::coinsFor(secondScore, firstScore));
}

std::vector<Match> Matches::visibleTo(UserId player) const
{
    std::vector<Match> matches;
    // Invitations have no second player and come from a list of their own, but are shown like
    // other matches.
    for (const auto& contacts : { _contacts.of(player), _contacts.invitationsOf(player) }) {
        for (const Contact& contact : contacts) {
            if (Match match = load(contact); match.isVisible())
                matches.push_back(std::move(match));
        }
    }
    return matches;
}

void Matches::save(Match& match)
{
    // Each save restarts the wait before a nudge, as state counts from this time.
    match.updatedAt = _core.now();
    const std::string data = toJsonText(match.data.stored());
    // Checked on the serialised text before either table is written.
    require(data.size() <= LARGEST_DATA);
    _core.db().run("INSERT OR REPLACE INTO matches VALUES (?, ?, ?, ?, ?)", match.contact.id, match.phase, match.actor,
        match.updatedAt, data);
    // From here on the same data counts as known in isMove. IGNORE covers saves that leave the
    // stamp as it was, such as a seen mark or a deletion.
    _core.db().run("INSERT OR IGNORE INTO match_stamps VALUES (?, ?)", match.contact.id, match.data.stamp());
}

Json Matches::answerWith(const std::vector<Match>& matches) const
{
    Json records = Json::object();
    for (const Match& match : matches) {
        Json& record = records[match.contact.id.text()] = {
            { "appId", GAME_APP_ID },
            { "state", match.state(_core.now()) },
            { "lastUpdatedAt", static_cast<std::int64_t>(match.updatedAt) },
            { "data", match.data.record() },
        };
        // Runs once the record is filled, so hooks can add members to it.
        describing.run(record, match.contact);
    }
    return updateOf("game", std::move(records));
}

}
