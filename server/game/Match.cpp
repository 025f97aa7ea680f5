/*
 * Moves a match through its phases and puts its state into the text that clients read. restart
 * opens it for the viewer, setTurn follows each move and markDeleted ends it in one or two steps.
 * Nothing is stored here, so the caller must save afterwards.
 */
#include "server/game/Match.h"

namespace ombrix::server {

namespace {

constexpr double SECONDS_BEFORE_NUDGE = 24 * 60 * 60;

}

void Match::restart()
{
    phase = Phase::Opening;
    actor = contact.viewer;
    data.clear();
}

void Match::setTurn(bool passesTurn)
{
    actor = passesTurn ? contact.other : contact.viewer;
    // A human opponent gets FirstTurn on the first pass; until then the match stays in Opening.
    // Against a bot it runs at once.
    if (phase != Phase::Opening || isAgainstBot())
        phase = Phase::Running;
    else if (passesTurn)
        phase = Phase::FirstTurn;
}

void Match::markDeleted()
{
    // Must be read before the phase changes. The second player's deletion finds the match no
    // longer live and so makes it Deleted.
    const bool otherWillSeeIt = isLive() && contact.other && !isAgainstBot();
    phase = otherWillSeeIt ? Phase::DeletedByOne : Phase::Deleted;
    actor = contact.viewer;
}

std::string Match::state(double now) const
{
    if (phase == Phase::Deleted)
        return "deleted";
    const std::string actorId = actor ? actor->text() : "invited";
    if (phase == Phase::DeletedByOne)
        return "deletedBy_" + actorId;

    std::string text = "turn_" + actorId;
    if (phase == Phase::FirstTurn)
        text += "_firstTurn";
    // A match last updated at 1,000 can be nudged from 87,400 on.
    if (!isAgainstBot() && now - updatedAt >= SECONDS_BEFORE_NUDGE)
        text += "_canNudge";
    return text;
}

}
