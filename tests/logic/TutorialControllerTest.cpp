/*
 * Follows a new player from the first start through the match with the bot to the home screen. A
 * tutorial version of 0 in the stored record starts the tutorial. Skipping only leads home and is
 * logged, while ending it stores version 1 and wins the flightSchool souvenir.
 */
#include "logic/controller/TutorialController.h"
#include "PlayerTest.h"
#include "base/Lists.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/controller/SelectionController.h"
#include "logic/controller/SouvenirController.h"

namespace ombrix {

namespace {

class TutorialControllerTest : public PlayerTest {
protected:
    static TutorialController& tutorial() { return TutorialController::instance(); }
};

TEST_F(TutorialControllerTest, ANewPlayerMeetsTheBotAndMaySkipStraightHome)
{
    const auto ada = startPlaying("ada", { { "tutoVersion", 0 } });
    awaitScreen("DestinationScreen");
    EXPECT_EQ(SelectionController::instance().getOpponent()->id(), Game::config().BOT_ID);
    EXPECT_TRUE(user().getHasSeenBot());
    EXPECT_TRUE(tutorial().isInTutorialMode());

    const auto screensBefore = screens->history.size();
    // Outside a replay this call must not open a screen, so the history keeps its length.
    tutorial().endForcedTutorial();
    EXPECT_EQ(screens->history.size(), screensBefore) << "No replay runs";

    tutorial().skipTutorial();
    awaitScreen("PvpScreen");
    EXPECT_EQ(gameNatives.tracker->events["Skip Tutorial"].size(), 1u);
    EXPECT_TRUE(tutorial().hasSkippedTutorial());

    tutorial().endTutorial();
    settle();
    EXPECT_FALSE(tutorial().isInTutorialMode());
    EXPECT_EQ(stored(ada, "user")["tutoVersion"], 1);
    EXPECT_TRUE(includes(SouvenirController::instance().getSouvenirsObtained(), std::string("flightSchool0")));

    restart();
    awaitScreen("PvpScreen");
    // The skip is remembered only for the running game, whereas the finished tutorial is stored.
    EXPECT_FALSE(tutorial().hasSkippedTutorial());
}

}

}
