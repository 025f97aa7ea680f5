/*
 * Holds back the quiz photos and checks that the countdown keeps waiting for them before the quiz
 * opens.
 */
#include "support/ResultTest.h"

namespace ombrix {

namespace {

using CountdownTest = ResultTest;

TEST_F(CountdownTest, HoldsUntilTheLastSlowPhotoHasArrived)
{
    switchProfile("ada");
    ada = startPlaying("ada");
    bob = signUp("bob");
    constexpr double PHOTO_DELAY = 20'000;
    backend.delayAnswers({ "/quizImages/", 10 }, PHOTO_DELAY);
    challenge(bob);

    until("CountdownScreen");
    until(saying("Game begins in..."));
    // Three quarters of 20'000 is 15'000 ms, so the photos are still on their way here.
    wait(PHOTO_DELAY * 3 / 4);
    EXPECT_EQ(screen(), "CountdownScreen");
    EXPECT_FALSE(shows(saying("3"))) << "the count waits for the photos";
    until("QuizScreen");
}

}

}
