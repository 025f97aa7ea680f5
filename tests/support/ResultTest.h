#pragma once

#include "support/AppTest.h"
#include "support/FakeGameNatives.h"

#include <optional>

namespace ombrix {

/// Brings ada to the result screen of a quiz against bob, each on the profile of that name. It is about the wildlife of
/// the USA. The quiz is answered through its controller, in no time, so the count of right answers decides who wins.
///
///     reachResult({ .rightCount = 7, .opponentRightCount = 9 });
///     awaitButtons();
///     tap("detailButton");
class ResultTest : public AppTest {
protected:
    static constexpr auto USA = "6473924464345088";
    static constexpr auto WILDLIFE = "101";

    struct Turn {
        /// The right answers come first.
        int rightCount = 10;
        /// With a value, bob has played before her.
        std::optional<int> opponentRightCount = {};
        /// Her XP in the category before the quiz. The default is far from the next star and the next level.
        int xp = 14;
    };

    void reachResult(const Turn& turn);

    /// Lets a sequence without a level-up run to its end.
    void awaitButtons();

    /// From the choice of a destination to the result.
    void playNextQuiz(int rightCount);

    /// From home to whichever screen the player's only match opens on.
    void openMatch();

    /// From home to the countdown of a new match about the wildlife of the USA.
    void challenge(const Player& opponent);
    /// From the choice of a destination, the wildlife of the USA.
    void choose();
    /// From the countdown to the result, with the right answers first.
    void answer(int rightCount);

    Player ada;
    Player bob;
    /// Hears the analytics from the result screen on.
    Ref<FakeTracker> tracker = std::make_shared<FakeTracker>();
};

}
