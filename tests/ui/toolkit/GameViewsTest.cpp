/*
 * Plays out the share pop-up and the loading veil on a live stage, with simulated touches, typing
 * and keys. One image object travels through the whole share, collecting comment and tags until
 * the pop-up hands it back. The veil tests then check what gets past the veil and what its text
 * says.
 */
#include "drive/Hand.h"
#include "drive/Scene.h"
#include "logic/controller/SettingsController.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/native/SoftKeyboard.h"
#include "support/GameTest.h"
#include "ui/toolkit/LoadingScreen.h"
#include "ui/toolkit/PopUpView.h"

namespace ombrix {

namespace {

class GameViews : public GameTest, public drive::Hand {
protected:
    void pass(double milliseconds) override { wait(milliseconds); }
};

}

TEST_F(GameViews, PostAScoreWithItsCommentAndTagFromAboveTheKeyboard)
{
    natives.facebook->loggedIn = true;
    const auto share = make<SharedImageData>(make<BitmapData>(640, 900), "Tag Bob", "bob-id");
    const auto answer = Stage::instance().add<PopUpView>(PopUpViewPresenter::SHARE_TYPE, "score", share)->play();
    wait(200);
    tap("facebookButton");
    tap("tagButton");
    tap("commentInput");
    type("Beat that");
    // The y axis points down, so a smaller value means that the button's middle lies above the
    // keyboard's top edge.
    EXPECT_LT(middleOf("shareOnFacebook").y, SoftKeyboard::instance().rect().y);

    // This tap only brings the keyboard down.
    tap(Point { 5, 5 });
    wait(200);
    ASSERT_FALSE(answer.isComplete());

    tap("shareOnFacebook");
    // The answer is the very object that was passed in, with the type, comment and tags filled in
    // on the way.
    EXPECT_EQ(await(answer), share);
    EXPECT_EQ(share->type(), SharedImageData::FACEBOOK_TYPE);
    EXPECT_EQ(share->comment(), "Beat that");
    EXPECT_EQ(share->tags(), "bob-id");
}

TEST_F(GameViews, KeepTouchesButNotTheBackKeyFromWhatLiesUnderTheLoadingVeil)
{
    int touchCount = 0;
    Stage::instance().on(TouchEvent::DOWN, this, [count = &touchCount] { ++*count; });
    const auto veil = Stage::instance().add<LoadingScreen>();
    tap(Point { 10, 10 });
    tap("loadingText");
    EXPECT_EQ(touchCount, 0);
    // True means that nobody took the key: the veil stops touches but leaves Back to others.
    EXPECT_TRUE(Stage::instance().keyDown(Key::Back));

    veil->setVisible(false);
    tap(Point { 10, 10 });
    EXPECT_EQ(touchCount, 1);
}

TEST_F(GameViews, SayOnTheLoadingVeilInTheLanguageJustChosenThatTheGameIsLoading)
{
    Stage::instance().add<LoadingScreen>();
    // The veil is already up here, so its text has to follow a change that comes later.
    SettingsController::instance().changeCurrentLanguage("fr");
    EXPECT_EQ(drive::Scene().get("loadingText").text, "Chargement...");
}

}
