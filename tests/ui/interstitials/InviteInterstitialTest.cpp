/*
 * Checks the pages that invite friends and the one that offers a category, with a fake social
 * network and a fake tracker in place of the real ones. The fixture signs in, fills the network's
 * answers, installs it and only then fetches the friends, so the order in SetUp matters. A test
 * sets the answer to the next invitation before it taps the button, then compares the screen, what
 * the network received, what storage keeps and what was tracked. Invited friends leave the list
 * for good, so state builds up from page to page within a test.
 */
#include "base/Lists.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/natives/IStorageManager.h"
#include "kivsdk/natives/KivNativeServices.h"
#include "logic/controller/PvpController.h"
#include "logic/proxy/UserProxy.h"
#include "platform/display/TextField.h"
#include "support/AppTest.h"
#include "support/FakeGameNatives.h"
#include "support/FakeNatives.h"
#include "ui/interstitials/InterstitialInvitePresenter.h"

namespace ombrix {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Long enough for a page to open and wait for the player, or to close.
constexpr double PAGE_TIME = 3000;

class InviteInterstitialTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        startPlaying("ada");
        Game::instance().natives().tracker = tracker;
        network->loggedIn = true;
        network->answers["friends"]["data"] = Json::array();
        // Out of order on purpose of the checks: the pages are to list them by name, from Ann to
        // Zoe.
        for (const std::string name : { "Zoe", "Cyd", "Max", "Ann" }) {
            network->answers["invitableFriends"]["data"].push_back(
                { { "id", "id" + name }, { "first_name", name }, { "last_name", "Tester" } });
        }
        Kiv::natives().setFacebook(network);
        PvpController::instance().fetchFacebookFriends();
        // Gives the fetched friends time to arrive before a page asks for them.
        wait(100);
    }

    void show(const std::string& id)
    {
        screens().showInterstitialScreen(id);
        wait(PAGE_TIME);
    }

    // Read from storage and not from a presenter, so it shows what would outlast the page.
    std::vector<std::string> storedInvitations() const
    {
        return toTexts(
            Game::instance().natives().storage->loadObject(InterstitialInvitePresenter::INVITED_FB_FRIENDS_KEY));
    }

    Ref<FakeFacebook> network = std::make_shared<FakeFacebook>();
    Ref<FakeTracker> tracker = std::make_shared<FakeTracker>();
};

TEST_F(InviteInterstitialTest, EachInvitePageInvitesTheChosenOnceAndLeadsHome)
{
    struct Case {
        std::string id;
        std::string question;
        std::string trackingName;
        /// The first by name of those who are left.
        std::string friendName;
    };
    // The order counts: each page takes the first friend that the pages before it have left, so
    // "invite3" offers Max only after Ann and Cyd are gone.
    const Case cases[] = {
        { "invite1", "Which of your friends would love *?", "Invite1", "Ann" },
        { "invite2", "Who would you take along to *?", "Invite2", "Cyd" },
        { "invite3", "Who knows more about * than you? Find out!", "Invite3", "Max" },
        { "invite4", "Show your friends the sights of *!", "Invite4", "Zoe" },
    };
    std::vector<std::string> invited;
    for (const auto& page : cases) {
        SCOPED_TRACE(page.id);
        show(page.id);
        ASSERT_EQ(screen(), "InterstitialScreen");
        EXPECT_TRUE(shows(saying(page.question)));
        EXPECT_EQ(shows("iconPlaceholder"), page.id != "invite3") << "the category's page shows no flag";
        EXPECT_FALSE(shows("emptyHint"));
        for (const auto& name : invited)
            EXPECT_FALSE(shows(saying(name + " Tester"))) << "an invited friend is not listed again";

        // Chosen, dropped by the strip's badge, and chosen again.
        const auto& next = page.friendName;
        tap(saying(next + " Tester"));
        tap("redButton");
        tap(saying(next + " Tester"));
        // The reply names a request and its receiver, which is what makes the invitation count as
        // sent. It has to be in place before the tap that asks for it.
        network->answers["invite"] = { { "request", "77" }, { "to", { "id" + next } } };
        tap("actionButton");
        invited.push_back(next);
        // A single id, although the friend was chosen twice: dropping her from the strip took the
        // first choice back.
        EXPECT_THAT(network->invited.back(), ElementsAre("id" + next));

        wait(PAGE_TIME);
        EXPECT_EQ(screen(), "PvpScreen");
        EXPECT_EQ(tracker->events["Invite from Interstitial"].back(), Json({ { page.trackingName, 1 } }));
    }
    EXPECT_THAT(storedInvitations(), ElementsAre("idAnn", "idCyd", "idMax", "idZoe"));
    show("invite1");
    EXPECT_TRUE(shows("emptyHint")) << "everybody has been invited";
}

TEST_F(InviteInterstitialTest, ADialogThatSentNothingLeavesThePageWaitingAndRemembersNoOne)
{
    show("invite1");
    tap("actionButton");
    EXPECT_THAT(network->invited, IsEmpty()) << "nobody is chosen at first";

    // No answer at all, a cancelled dialog, two error codes and a plain error: none of them names
    // a request or a receiver.
    const Json unsent[] = {
        Json(),
        { { "cancel", true } },
        { { "error_code", 4201 } },
        { { "error_code", 100 }, { "error_message", "The request could not be sent" } },
        { { "error", "unreachable" } },
    };
    // Chosen once, before the loop. The page stays open between the answers, and nobody is chosen
    // again.
    tap(saying("Zoe Tester"));
    for (const auto& answer : unsent) {
        SCOPED_TRACE(toJsonText(answer));
        network->answers["invite"] = answer;
        tap("actionButton");
        wait(PAGE_TIME);
        EXPECT_EQ(screen(), "InterstitialScreen");
        EXPECT_THAT(storedInvitations(), IsEmpty());
    }
    tap("closeButton");
    wait(PAGE_TIME);
    EXPECT_EQ(screen(), "PvpScreen");
    // The same 1 as on a page that did send an invitation, so it is no count of friends invited.
    EXPECT_EQ(tracker->events["Invite from Interstitial"].back(), Json({ { "Invite1", 1 } }));
    // A new presenter reads the stored invitations afresh and still offers all four.
    EXPECT_EQ(make<InterstitialInvitePresenter>()->getFriendsList().size(), 4U);
}

TEST_F(InviteInterstitialTest, TheOfferedCategoryIsBoughtForItsPriceAndLeadsHomeOnce)
{
    show("suggestedCategory");
    EXPECT_TRUE(shows(saying("Discover Visitors in USA!")));
    EXPECT_EQ(textOf("categoryPrice"), "Yours for          100");
    const auto price = find<TextField>("categoryPrice");
    // Character bounds are in the field's own coordinates and have to be turned into stage
    // coordinates before they can be compared with the coin's.
    const auto middleOf = [&](int index) { return price->localToGlobal(price->charBounds(index).value().center()).x; };
    const int last = static_cast<int>(price->text().size()) - 1;
    EXPECT_NEAR((middleOf(0) + middleOf(last)) / 2, 320, 20) << "the line stands in the middle of the card";
    const double coin = find("coin")->stageBounds().center().x;
    // Index 8 is the "r" of "for", and last - 2 is the "1" of "100": the coin has to stand between
    // them.
    EXPECT_GT(coin, middleOf(8));
    EXPECT_LT(coin, middleOf(last - 2)) << "the coin fills the gap before the number";

    tap("button.buttonAnimation");
    wait(500);
    tap(saying("Cancel"));
    wait(500);
    EXPECT_EQ(screen(), "InterstitialScreen") << "a declined purchase leaves the page waiting";
    EXPECT_EQ(popUpCount(), 0);

    tap("button.buttonAnimation");
    wait(500);
    tap(saying("Buy"));
    until("UnlockPopUpView");
    tap("closeButton");
    // Stays at -1 until home is reached, so a page that never leads on fails the check for 0 too.
    int popUpsAtHome = -1;
    // Goes frame by frame to catch the first one at home, where no pop-up may be left. It gives up
    // after 12 seconds.
    for (double passed = 0; passed < 4 * PAGE_TIME && popUpsAtHome < 0; passed += FRAME_TIME) {
        wait(FRAME_TIME);
        if (screen() == "PvpScreen")
            popUpsAtHome = popUpCount();
    }
    EXPECT_EQ(popUpsAtHome, 0) << "the page leads on once the unlock animation has played, whatever was tapped";
    // Watches on after the arrival: a second move to home or elsewhere would show up here.
    EXPECT_THAT(screensDuring(PAGE_TIME), ElementsAre("PvpScreen"));
    // The price of 100 has used up all the player's coins.
    EXPECT_EQ(UserProxy::instance().getUserCoins(), 0);
    EXPECT_TRUE(UserProxy::instance().hasPurchasedItemId("102"));
}

}

}
