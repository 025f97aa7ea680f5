#pragma once

#include "server/game/Match.h"
#include "server/game/Wallets.h"
#include "server/people/Suggestions.h"

namespace ombrix::server {

/// The turn-based game records, and the coins that their quizzes earn.
///
/// Clients post a move, a nudge and a seen mark alike, as the whole record, and the last two from a copy that may be
/// stale. A post is a move only if it shows a moment that the record has never been in; so is no repeated post.
class Matches {
public:
    Matches(Core& core, Contacts& contacts, Suggestions& suggestions, Wallets& wallets);

    /// Adds members to a game record.
    Hook<Json&, const Contact&> describing;
    /// Runs before a player's matches are listed.
    Hook<const Call&> listing;
    /// Runs when a move hands the turn to the other player, as the mover sees the contact.
    Hook<const Contact&> turnPassed;

    /// A contact that never had a match has a deleted one.
    Match load(const Contact& contact) const;

    /// Takes what the contact's viewer posted, and returns the answer for them. Throws "NOT_YOUR_TURN".
    Json post(const Contact& contact, bool passesTurn, const Json& data);
    /// Continues a match on another contact of the same viewer, with the turn for the other side.
    void handOver(const Match& match, const Contact& successor);

private:
    Json update(const Call& call);
    Json list(const Call& call);
    Json get(const Contact& contact) const;
    Json remove(const Contact& contact, bool onlyIfEnded);

    bool isMove(const Match& match, const Json& data) const;
    void move(Match& match, bool passesTurn, const Json& data);
    void rewardFinishedQuiz(const Match& match, const MatchData& before);

    std::vector<Match> visibleTo(UserId player) const;
    void save(Match& match);
    Json answerWith(const std::vector<Match>& matches) const;

    Core& _core;
    Contacts& _contacts;
    Wallets& _wallets;
};

}
