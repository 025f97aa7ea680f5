#pragma once

#include "bench/FrameMeter.h"

namespace ombrix::bench {

/// On the choice of opponent, the button that opens the player's contacts; and the screen of that list.
inline constexpr auto CONTACTS_BUTTON = "parlendoFriends";
inline constexpr auto CONTACTS_SCREEN = "UserSelectionScreen";

/// Plays a match through its screens, as a player in a hurry would, until the home list shows again.
class Autopilot {
public:
    /// The frames of the moments that the bench weighs, gathered over every careful turn.
    struct Moments {
        /// While a finger drags a photo far enough to tilt it.
        std::vector<double> drags;
        /// Each photo's first seconds, while its effect reveals it.
        std::vector<std::vector<double>> reveals;
        /// From the result screen's first frame to its last.
        std::vector<double> results;
    };

    explicit Autopilot(FrameMeter& hand);

    /// From the home list: a new match against the bot.
    void challengeBot();
    /// From the home list, once the bot has had time to reply.
    void openMatch();
    /// From the home list to the choice of opponent, settled there, with the player's contacts a tap away.
    void showOpponentChoice();

    /// A careful turn waits for each photo's reveal and answers it with a slow drag, noting the frames of each; a
    /// hasty one taps its answers at once.
    void playUntilHome(bool isCareful);

    /// The moments since the last call.
    Moments takeMoments() { return std::exchange(_moments, {}); }

private:
    void answer(bool isCareful);
    void goOnFromResult();
    /// A button may slide in, or away.
    void tapOnceSettled(const drive::Target& target);

    FrameMeter& _hand;
    Moments _moments;
    bool _isOnResult = false;
    double _timeOnResult = 0;
};

}
