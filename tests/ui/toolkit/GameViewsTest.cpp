#include "drive/Hand.h"
#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/account/KivEditableProfile.h"
#include "logic/controller/SelectionController.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/native/SoftKeyboard.h"
#include "support/GameTest.h"
#include "ui/toolkit/CategoryViewModel.h"
#include "ui/toolkit/DestinationSortHelper.h"
#include "ui/toolkit/LoadingScreen.h"
#include "ui/toolkit/PopUpView.h"

namespace ombrix {

namespace {

class GameViews : public GameTest, public drive::Hand {
protected:
    void pass(double milliseconds) override { wait(milliseconds); }

    void startWithCatalogue()
    {
        startPlaying("ada");
        await(SelectionDBProxy::instance().checkDestinationLoaded());
        await(SelectionDBProxy::instance().checkCategoriesLoaded());
    }
};

}

TEST_F(GameViews, OfferTheDestinationOfThePlayersCountryFirst)
{
    startWithCatalogue();
    const std::pair<const char*, const char*> cases[] = {
        { "Austin, Texas, US", "USA" },
        { "Berlin, DE", "France" },
        { "Lund, SE", "USA" },
        { "Paris, fr", "USA" },
        { "US", "France" },
        { "Osaka, JP", "France" },
    };
    for (const auto& [location, first] : cases) {
        KivEditableProfile profile(Kiv::me());
        profile.setLocation(location);
        await(Kiv::accountService().updateMeProfile(profile));
        EXPECT_EQ(DestinationSortHelper::getOrderedDestinations().front()->name(), first) << location;
    }
}

TEST_F(GameViews, TellPlayableCategoriesFromPurchasableAndLockedOnes)
{
    startWithCatalogue();
    const auto model = [](const char* id) {
        return make<CategoryViewModel>(
            SelectionController::instance().getCategoriesInfo({ id }).at(0), "6473924464345088");
    };
    EXPECT_FALSE(model("101")->locked());
    EXPECT_TRUE(model("102")->locked() && model("102")->isPurchasable());
    EXPECT_TRUE(model("103")->locked() && !model("103")->isPurchasable());
    EXPECT_EQ(model("101")->destinationIcon(), "USA");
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
    EXPECT_LT(middleOf("shareOnFacebook").y, SoftKeyboard::instance().rect().y);

    // This tap only brings the keyboard down.
    tap(Point { 5, 5 });
    wait(200);
    ASSERT_FALSE(answer.isComplete());

    tap("shareOnFacebook");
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
    EXPECT_TRUE(Stage::instance().keyDown(Key::Back));

    veil->setVisible(false);
    tap(Point { 10, 10 });
    EXPECT_EQ(touchCount, 1);
}

}
