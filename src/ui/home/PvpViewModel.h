#pragma once

#include "base/Owner.h"

#include <string>

namespace ombrix {

class Category;
class Destination;
class Pvp;
class Quiz;

/// A match as its row on the home screen shows it. Every answer is read from the match when it is asked for.
class PvpViewModel : public Owner {
public:
    /// The scores are those of the week `weekId`. `forceDeleteState` is for a match that has expired, which stays on
    /// the list until the player removes it.
    PvpViewModel(Ref<Pvp> match, std::string weekId, bool forceDeleteState = false);

    const Ref<Pvp>& data() const { return _match; }
    /// One of the states of KivMultiplayerGame. Against the bot it is the player's turn from botTimestamp() on.
    std::string state() const;
    bool isForcedDeleteState() const { return _isForcedDeleteState; }
    bool isBot() const;

    // In seconds since the epoch; 0 when unknown.

    double botTimestamp() const;
    double lastActionTimestamp() const;
    double lastQuizCreationTimestamp() const;

    /// Negative once the match has expired, and infinite while the time of its last quiz is unknown.
    double secondsToExpiry() const;
    bool hasSeenAboutToBeDeleted() const;

    // Empty, 0 or false while the opponent is unknown.

    std::string opponentId() const;
    std::string opponentName() const;
    std::string opponentPictureUrl() const;
    int unreadMessages() const;
    bool isBlockingOpponent() const;

    int opponentScore() const;
    int userScore() const;

    /// Those of the latest quiz. Null without one, and while the catalogue is not loaded.
    Ref<Destination> destination() const;
    Ref<Category> category() const;

private:
    Ref<Quiz> latestQuiz() const;

    Ref<Pvp> _match;
    std::string _weekId;
    bool _isForcedDeleteState;
};

}
