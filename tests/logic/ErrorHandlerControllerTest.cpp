#include "logic/controller/ErrorHandlerController.h"

#include "support/GameTest.h"

namespace ombrix {

class Errors : public GameTest {
protected:
    static ErrorHandlerController& errors() { return ErrorHandlerController::instance(); }
};

TEST_F(Errors, LeadOnOnlyOnceTheirPopUpIsClosed)
{
    startPlaying("ada");
    screens->showCountdownScreen();
    errors().handlePreloaderError();
    EXPECT_EQ(awaitPopUp(), "popupError.constants.dlImage");
    EXPECT_EQ(screens->current(), "CountdownScreen");
    EXPECT_EQ(countLogged("[Error] - popupError.constants.dlImage"), 1);
    dismissPopUp();
    awaitScreen("PvpScreen");

    errors().handleSessionError(ServerError("ioError"));
    EXPECT_EQ(awaitPopUp(), "ioError");
    dismissPopUp();
    awaitScreen("LoginScreen");
    EXPECT_EQ(Kiv::me(), nullptr);
}

TEST_F(Errors, AChainEndsInOnePopUpOrInItsValue)
{
    EXPECT_EQ(await(errors().checkError(Either<int>::Right(7))), 7);

    const auto failed = errors().checkError(Either<int>::Left("ALREADY_TAKEN"));
    EXPECT_THAT(screens->popUpIds(), testing::ElementsAre("ALREADY_TAKEN"));
    EXPECT_FALSE(failed.isComplete());
    dismissPopUp();
    EXPECT_TRUE(awaitError(failed).isNothing());
}

TEST_F(Errors, ASocialLoginThatWasCancelledOrFindsNoAccountShowsNothing)
{
    for (const auto* quiet : { "CANCELLED_BY_USER", "USER_NOT_FOUND" })
        EXPECT_EQ(awaitError(errors().handleFacebookLoginError(quiet)), quiet);
    errors().handleFacebookLoginError("CANCELLED_BY_SYSTEM");
    EXPECT_THAT(screens->popUpIds(), testing::ElementsAre("CANCELLED_BY_SYSTEM"));
}

}
