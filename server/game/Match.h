#pragma once

#include "server/game/MatchData.h"
#include "server/people/Contacts.h"

namespace ombrix::server {

/// The one game record of a contact, as one of its two players sees it. A deleted match stays, unseen, until a new
/// one takes its place.
struct Match {
    /// Stored by number.
    enum class Phase {
        /// Its creator has not passed the turn yet.
        Opening = 0,
        /// The challenged player has the turn and has not moved yet.
        FirstTurn = 1,
        Running = 2,
        DeletedByOne = 3,
        Deleted = 4,
    };

    Contact contact;
    Phase phase = Phase::Deleted;
    /// Who has the turn, or who deleted the match first. None stands for a friend who has yet to sign up.
    std::optional<UserId> actor = {};
    double updatedAt = 0;
    MatchData data = {};

    bool isLive() const { return phase != Phase::DeletedByOne && phase != Phase::Deleted; }
    bool isVisible() const { return isLive() || (phase == Phase::DeletedByOne && actor != contact.viewer); }
    bool isAgainstBot() const { return contact.other && isBot(*contact.other); }
    /// A player also writes the bot's moves.
    bool viewerMayMove() const { return actor == contact.viewer || isAgainstBot(); }

    void restart();
    /// Ends the viewer's move.
    void setTurn(bool passesTurn);
    void markDeleted();

    /// "turn_ID" with its markers, "deletedBy_ID" or "deleted".
    std::string state(double now) const;
};

}
