#pragma once

#include "support/GameTest.h"

namespace ombrix {

class Pvp;

/// The steps of a turn, taken as the screens take them.
///
///     challenge(bob);
///     playNewQuiz({ .rightCount = 7 });
///     switchProfile("bob");
///     openMatch(ada.id);
///     playQuiz();
class QuizTest : public GameTest {
protected:
    // Of the test catalogue.
    static constexpr auto USA = "6473924464345088";
    static constexpr auto WILDLIFE = "101";
    static constexpr auto FRANCE = "4828960579911680";
    static constexpr auto ZOO = "201";

    /// How a quiz is answered: the right answers come first, and each answer takes `time` milliseconds.
    struct Play {
        int rightCount = 10;
        int time = 1000;
    };
    static constexpr Play FLAWLESS { 10, 1000 };

    /// Finds the opponent by address, which leads to the choice of a destination.
    void challenge(const Player& opponent);

    /// Goes home, and gives the match that the fresh list holds against that user. Without one the test ends.
    Ref<Pvp> matchAgainst(const std::string& opponentId);
    void openMatch(const std::string& opponentId);

    /// From the choice of a destination.
    void choose(const std::string& destinationId = USA, const std::string& categoryId = WILDLIFE);

    /// From the countdown to the result screen.
    void playQuiz(Play play = FLAWLESS);

    /// Both of those.
    void playNewQuiz(Play play = FLAWLESS);

    /// These two wait for their screen, and press its button.
    void leaveResult();
    void leavePreviousResult();

    /// The server's record of a player's only match, with its "state" and "data"; null without one.
    Json storedMatch(const Player& player);
    /// The balance in the server's wallet.
    int storedCoins(const Player& player);
};

}
