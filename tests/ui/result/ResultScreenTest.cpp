/*
 * Plays matches up to the result screen and checks what it shows, sounds, pays and tracks, and
 * where its buttons lead. A test picks the right answers and the starting XP in reachResult, puts
 * a fake network, share sheet or tracker in place before the step that uses it, and then moves on
 * with until, wait or awaitButtons. The expected balances share one base: the user starts with 100
 * coins, a win brings 3 and a tie 1. XP that crosses into a new level adds a gift, which is either
 * a category on offer or 25 coins.
 */
#include "base/Lists.h"
#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/natives/KivNativeServices.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/ShopController.h"
#include "logic/presentation/SoundBundler.h"
#include "logic/proxy/NotificationNewBadgesProxy.h"
#include "logic/proxy/UserProxy.h"
#include "phone/Clipboard.h"
#include "phone/WebBrowser.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Event.h"
#include "platform/display/Stage.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundMixer.h"
#include "platform/symbols/MovieClip.h"
#include "support/FakeNatives.h"
#include "support/ResultTest.h"
#include "support/ShareSheetSpy.h"
#include "ui/result/ResultDataViewModel.h"
#include "ui/result/ResultPresenter.h"
#include "ui/result/Slider.h"

#include <fstream>

namespace ombrix {

namespace {

using testing::ElementsAre;

/// The category that level 2 of the USA offers, for 60 coins or two friends.
constexpr auto NEIGHBOURS = "103";

// The helpers either bring the screen to a known point or read back what it did. Those that tap a
// moving view wait for it first, since a tap that comes too early opens nothing.
class ResultScreenTest : public ResultTest {
protected:
    /// The effects that play from now until the buttons are in place.
    std::vector<std::string> soundsUntilTheEnd()
    {
        // Uniqueness goes by channel and not by name, so three coin drops count as three. Holding
        // the references keeps finished channels distinct from later ones.
        std::vector<Ref<SoundChannel>> heard;
        const auto listen = [&] {
            for (const auto& channel : SoundMixer::instance().channels()) {
                // The toast of a souvenir that the quiz won is not part of the sequence.
                const auto& name = channel->sound().name();
                // Background music plays alongside and is told apart by the end of its name.
                if (!name.ends_with("Background") && name != SoundBundler::SoundSouvenirPing)
                    appendUnique(heard, channel);
            }
        };
        // The comma operator listens at each check of the condition, before it looks for the
        // buttons, so the list is in the order in which sounds were first heard.
        until("the buttons", [&] { return listen(), shows("ChatShareButton"); });
        // One last look picks up a sound that starts only once the buttons are there.
        wait(500);
        listen();
        return mapped(heard, [](const Ref<SoundChannel>& channel) { return channel->sound().name(); });
    }

    // Call it before the step that talks to the network. The caller shares the fake with the game,
    // so it can change the answers later and read what was posted or who was invited.
    Ref<FakeFacebook> joinSocialNetwork()
    {
        auto network = std::make_shared<FakeFacebook>();
        network->loggedIn = true;
        network->answers["friends"]["data"] = Json::array();
        // The server pays for invitations only to people whom its social network knows.
        for (const std::string name : { "Zoe", "Cyd", "Max" }) {
            addSocialIdentity("id" + name, name);
            network->answers["invitableFriends"]["data"].push_back(
                { { "id", "id" + name }, { "first_name", name }, { "last_name", "Tester" } });
        }
        Kiv::natives().setFacebook(network);
        return network;
    }

    // The spy has to replace the phone's sheet before the tap; it then holds the texts and the
    // picture that the game handed over.
    Ref<ShareSheetSpy> shareScore()
    {
        auto sheet = std::make_shared<ShareSheetSpy>();
        Game::instance().natives().nativeShare = sheet;
        tap("shareText");
        return sheet;
    }

    void openGift()
    {
        // The gift has to be in view and settled, or the tap is lost.
        until("giftAbove");
        wait(300);
        tap(Point { 30, 700 });
    }

    void reachCategoryOffer()
    {
        // 7 right answers from 0 XP make 7, which passes the 5 XP where level 2 starts. With no
        // opponent count the match stays undecided and pays no coins, so the balance remains 100
        // until something is bought.
        reachResult({ .rightCount = 7, .xp = 0 });
        openGift();
        until("friendsButton");
        wait(300);
    }

    std::vector<std::string> clicks()
    {
        // Reads whichever tracker is current, so a test that replaces it starts again with no
        // clicks. The types come in the order of the taps.
        return mapped(tracker->events["ResultScreen Click"], [](const Json& click) { return textAt(click, "type"); });
    }
};

TEST_F(ResultScreenTest, AWinPlaysThroughByItselfAndThenRests)
{
    reachResult({ .rightCount = 8, .opponentRightCount = 3, .xp = 6 });
    const auto network = joinSocialNetwork();
    // Read before the coins drop; the same label has to say 103 at the end.
    EXPECT_EQ(textOf("coinAmount"), "100");
    EXPECT_TRUE(shows("user.winnerText"));
    EXPECT_FALSE(shows("opponent.winnerText"));

    // The order matters as well as the names. One SoundCoinDrop stands for each of the 3 coins
    // won, and SoundCoinAdded follows once for all of them.
    EXPECT_THAT(soundsUntilTheEnd(),
        ElementsAre("SoundXpSummary", "SoundCheckMarkSummary", "SoundProgress", "SoundUnlockMoreImages",
            "SoundProgress", "SoundCoinDrop", "SoundCoinDrop", "SoundCoinDrop", "SoundCoinAdded", "SoundWinner"));
    EXPECT_EQ(textOf("coinAmount"), "103");
    EXPECT_EQ(network->postedActions.size(), 1u);
    EXPECT_FALSE(shows("XpSummaryView"));
    // Resting on the last frame shows that each of these clips has played out.
    for (const auto* name : { "result.WinningCoins", "result.LosingCoins", "ChatShareButton" })
        EXPECT_EQ(find<MovieClip>(name)->currentFrame(), find<MovieClip>(name)->totalFrames()) << name;
}

TEST_F(ResultScreenTest, TheSummaryMarksWrongAnswersAndCountsStarAndLevel)
{
    reachResult({ .rightCount = 8, .xp = 6 });
    until(saying("20 new photos unlocked!"));
    EXPECT_EQ(textOf("correctAnswersAmount"), "8/10");
    EXPECT_EQ(textOf("upperXpWon.xpNumber"), "+8");
    // The marks count from 0, so with 8 right answers check7 is the last right one, which plays to
    // its end, and check8 the first wrong one, which stops earlier.
    EXPECT_EQ(find<MovieClip>("check7")->currentFrame(), find<MovieClip>("check7")->totalFrames());
    EXPECT_LT(find<MovieClip>("check8")->currentFrame(), find<MovieClip>("check8")->totalFrames());

    // Level 2 starts at 5 XP and is 35 long: 6 XP reads as 1/35, and 8 more make 14, or 9/35.
    // Waiting for both texts shows that the number counts up.
    until(saying("1/35"));
    until(saying("9/35"));
    wait(200);
    // Integer division after the multiplication: 900 / 35 gives 25, so the meter stands at frame
    // 26.
    EXPECT_EQ(find<MovieClip>("levelUpMeter")->currentFrame(), 1 + 100 * 9 / 35);
    EXPECT_EQ(find<MovieClip>("star0")->currentFrame(), 50);
    EXPECT_EQ(textOf("levelMeter"), "Next level: 3");
}

TEST_F(ResultScreenTest, ATieBringsOneCoinAndNoWinner)
{
    reachResult({ .rightCount = 0, .opponentRightCount = 0 });
    // No right answers bring no XP, so no photos are unlocked, and the single coin drops once.
    EXPECT_THAT(soundsUntilTheEnd(),
        ElementsAre("SoundXpSummary", "SoundCheckMarkSummary", "SoundProgress", "SoundProgress", "SoundCoinDrop",
            "SoundCoinAdded"));
    EXPECT_EQ(textOf("coinAmount"), "101");
    EXPECT_FALSE(shows("winnerText"));
}

TEST_F(ResultScreenTest, AFirstTurnAtTheTopLevelWaitsForTheOpponentAndSharesAChallenge)
{
    reachResult({ .xp = 9800 });
    awaitButtons();
    // Without an opponent's result there is neither a winner nor a payment, so both of those views
    // stay away.
    EXPECT_EQ(textOf("opponent.scoreAmount"), "Their Turn");
    EXPECT_FALSE(shows("winnerText"));
    EXPECT_FALSE(shows("coinAmount"));

    const auto shared = shareScore();
    EXPECT_THAT(shared->bodies,
        ElementsAre("Can you beat me on Ombrix? Challenge me on guessing world's iconic photos! #Ombrix",
            "Can you beat me on #Ombrix? Guess world's iconic photos! " + Settings::instance().text("links.play")));
    // The bottom right corner is opaque, so the picture is filled to its full size.
    EXPECT_EQ(shared->picture->alphaAt(shared->picture->width() - 1, shared->picture->height() - 1), 1);
    // The view with the score must not stay on the stage once it has been shared.
    EXPECT_FALSE(shows("ShareScoreImageView"));
    EXPECT_THAT(clicks(), ElementsAre("share"));
}

TEST_F(ResultScreenTest, ThePreviousResultPaysItsCoinsAndLeadsOnUntracked)
{
    reachResult({ .rightCount = 2, .opponentRightCount = 9 });
    awaitButtons();
    // From the loser's side: 2 right against 9, so the texts name the opponent as the winner.
    EXPECT_THAT(shareScore()->bodies,
        ElementsAre(testing::StartsWith("bob beat me on Ombrix! Challenge"),
            testing::StartsWith("bob beat me on #Ombrix! Guess")));
    tap("continueButton");
    playNextQuiz(5);

    switchProfile("bob");
    // A fresh tracker drops the first player's clicks, so the list at the end holds the second
    // player's alone.
    Game::instance().natives().tracker = tracker = std::make_shared<FakeTracker>();
    openMatch();
    until("PreviousResultScreen");
    EXPECT_TRUE(shows(saying("Previous Match")));
    EXPECT_FALSE(shows("XpSummaryView"));
    // Taken before the coins drop, as awaitButtons lets them arrive. A difference is compared
    // because this player's balance is not fixed by the test.
    const int coinsBefore = std::stoi(textOf("coinAmount"));
    awaitButtons();
    EXPECT_EQ(std::stoi(textOf("coinAmount")), coinsBefore + 3);
    EXPECT_THAT(shareScore()->bodies.front(), testing::StartsWith("I beat ada on Ombrix!"));

    tap("continueButton");
    until("CountdownScreen");
    // The share is tracked on this screen too, but continuing from it is not.
    EXPECT_THAT(clicks(), ElementsAre("share"));
}

TEST_F(ResultScreenTest, DetailsAndContinueAreTakenOneAtATime)
{
    reachResult({ .opponentRightCount = 3 });
    until("ChatShareButton");
    // The buttons are still bouncing into place.
    wait(260);
    // The second tap follows at once and must be ignored, or the game would leave for the next
    // quiz while the details open.
    tap("detailButton");
    tap("continueButton");
    until("resultsBackButton");
    wait(300);
    tap("resultsBackButton");
    wait(1500);
    // Leaving interrupted the bounce; on return the button still has to come to rest in its place.
    EXPECT_EQ(find("continueButton")->stageBounds().bottom(), Stage::instance().stageHeight() - 35);

    tap("continueButton");
    tap("continueButton");
    tap("detailButton");
    until("DestinationScreen");
    // Five taps on the two buttons leave two entries: in each burst only the first one counted.
    EXPECT_THAT(clicks(), ElementsAre("detail", "continue"));
}

TEST_F(ResultScreenTest, DetailsPageByASwipeAFlingAndTheSliderAndKeepALike)
{
    reachResult({ .opponentRightCount = 3 });
    awaitButtons();
    tap("detailButton");
    until("resultsBackButton");
    wait(500);
    const auto card = [] { return textOf("sliderElement.timelineRound"); };
    EXPECT_EQ(card(), "1");

    // 480 units in 600 ms is a slow pull that turns the page by its length; the next one covers
    // only 120, but in 60 ms, and turns it by its speed.
    drag(Point { 560, 700 }, Point { 80, 700 }, 600);
    wait(500);
    EXPECT_EQ(card(), "2") << "a slow swipe";
    drag(Point { 500, 700 }, Point { 380, 700 }, 60);
    wait(500);
    EXPECT_EQ(card(), "3") << "a short fling";
    drag(Point { 80, 700 }, Point { 560, 700 }, 600);
    wait(500);
    EXPECT_EQ(card(), "2") << "back";

    const auto slider = find("slider");
    const auto stop = [&](int position) {
        // The thresholds are in the slider's own coordinates, while taps need those of the stage.
        // Positions count from 0 and cards from 1, so stop(9) leads to card 10.
        return slider->localToGlobal(Point { Slider::THRESHOLDS[static_cast<std::size_t>(position)], 0 }).x;
    };
    const double sliderY = middleOf("sliderElement").y;
    tap(Point { stop(9), sliderY });
    wait(500);
    EXPECT_EQ(card(), "10");

    tap("likeButton");
    // A presenter made here looks at the same match, so position 9 is the photo on card 10.
    const auto liked = make<ResultPresenter>()->getResultDataViewModel(9)->imageId();
    EXPECT_TRUE(UserProxy::instance().isLikingImage(liked));
    drag(Point { stop(9), sliderY }, Point { stop(0), sliderY }, 600);
    wait(500);
    EXPECT_EQ(card(), "1");
    tap(Point { stop(9), sliderY });
    wait(500);
    // The card was left and opened again, so the lit button comes from the stored like and not
    // from the tap.
    EXPECT_EQ(find<MovieClip>("likeButton")->currentFrame(), 2);
    EXPECT_TRUE(UserProxy::instance().isLikingImage(liked));

    // A photo's name of two words makes one piece of the article's address.
    const auto presenter = make<ResultPresenter>();
    int twoWords = 0;
    // Needs a name with a space among the match's photos, as the loop has no other end.
    while (presenter->getResultDataViewModel(twoWords)->name().find(' ') == std::string::npos)
        ++twoWords;
    tap(Point { stop(twoWords), sliderY });
    wait(500);
    std::vector<std::string> opened;
    const Owner listener;
    WebBrowser::instance().opened.add(&listener, [&](const std::string& address) { opened.push_back(address); });
    tap("wikiLink");
    EXPECT_THAT(opened,
        ElementsAre("https://en.wikipedia.org/wiki/"
            + replaceAll(presenter->getResultDataViewModel(twoWords)->name(), " ", "%20")));
}

TEST_F(ResultScreenTest, ALevelWithoutACategoryGivesCoinsThatLast)
{
    // 35 XP and the answers of this match reach the 40 where level 3 begins (5 + 35), a level with
    // coins for its gift.
    reachResult({ .opponentRightCount = 3, .xp = 35 });
    until("CoinsLevelUpView");
    tap(Point { 320, 568 });
    wait(3000);
    EXPECT_TRUE(shows(saying("Tap to open your gift"))) << "an early tap opens nothing";
    EXPECT_EQ(textOf("newLevelNumber"), "3");

    openGift();
    until(saying("You earned 25 coins!"));
    until("collectButton");
    wait(300);
    tap("collectButton");
    EXPECT_EQ(textOf("coinAmount"), "125");
    awaitButtons();
    // 100 + 25 for the gift, and 3 more once the win's coins have dropped.
    EXPECT_EQ(textOf("coinAmount"), "128");

    restart();
    // After a restart the balance no longer comes from the screen's labels, so the coins were
    // really kept.
    EXPECT_EQ(UserProxy::instance().getUserCoins(), 128);
}

TEST_F(ResultScreenTest, LeavingBeforeTheLevelShowsStillClaimsItsCoins)
{
    useDevice("android");
    reachResult({ .opponentRightCount = 3, .xp = 35 });
    wait(500);
    // Makes sure that the key comes before the gift was seen; otherwise the test would prove
    // nothing.
    ASSERT_FALSE(shows("CoinsLevelUpView"));
    press(Key::Back);
    until("PvpScreen");
    wait(1000);
    restart();
    // The full 100 + 25 + 3, although neither the gift nor the coins were shown.
    EXPECT_EQ(UserProxy::instance().getUserCoins(), 128);
}

TEST_F(ResultScreenTest, LeavingDuringTheOfferStillBadgesTheCategoryOnce)
{
    useDevice("android");
    reachCategoryOffer();
    press(Key::Back);
    until("PvpScreen");
    EXPECT_TRUE(NotificationNewBadgesProxy::instance().isCategoryNewlyUnlocked(NEIGHBOURS));
    EXPECT_EQ(UserProxy::instance().getUserCoins(), 100) << "no gift of coins beside the category";
}

TEST_F(ResultScreenTest, AGiftWhoseAnswerIsLostShowsAtHomeAndInTheShop)
{
    useDevice("android");
    reachResult({ .opponentRightCount = 3, .xp = 35 });
    // Set before the gift is opened, so that the answer to its claim is among those lost.
    backend.dropAnswers({ "shop/purchase", 10 });
    until("CoinsLevelUpView");
    openGift();
    until("collectButton");
    wait(300);
    tap("collectButton");
    awaitButtons();
    // 100 + 3 for the win; the 25 are missing because the claim was not confirmed.
    EXPECT_EQ(textOf("coinAmount"), "103") << "the gift is taken back for now";

    press(Key::Back);
    until("PvpScreen");
    // The server did count the gift, so its balance of 128 replaces the 103 shown before.
    until("the server's balance", [&] { return textOf("coinHeader.coinAmount") == "128"; });
    PvpController::instance().exitPvpList();
    ShopController::instance().showCategoryShop("shop");
    until("ShopScreen");
    EXPECT_TRUE(shows(saying("128")));
}

TEST_F(ResultScreenTest, ACategoryOnOfferCanBeDeclinedAndThenBought)
{
    reachCategoryOffer();
    EXPECT_EQ(textOf("categoryName"), "Neighbours");
    EXPECT_EQ(textOf("purchaseButton.coins"), "60");
    // Remembered while the button is there, to tap the same place during the ending.
    const auto closePoint = middleOf("closeButton");

    // Cancelling first shows that the offer survives it and can be bought in the second round.
    for (const auto* choice : { "Cancel", "Buy" }) {
        tap("purchaseButton");
        until(saying(choice));
        wait(500);
        tap(saying(choice));
        wait(500);
    }
    until(saying("CATEGORY UNLOCKED!"));
    tap(closePoint);
    EXPECT_TRUE(shows("LevelUpView")) << "the ending closes by itself";
    awaitButtons();
    // 100 less the price of 60, with no coins from the undecided match.
    EXPECT_EQ(UserProxy::instance().getUserCoins(), 40);
    EXPECT_TRUE(NotificationNewBadgesProxy::instance().isCategoryNewlyPurchased(NEIGHBOURS));
    // Buying replaces one badge by the other, so the category is not announced twice.
    EXPECT_FALSE(NotificationNewBadgesProxy::instance().isCategoryNewlyUnlocked(NEIGHBOURS));
}

TEST_F(ResultScreenTest, AnOfferThatIsClosedLeavesTheCategoryNewlyAvailable)
{
    reachCategoryOffer();
    tap("closeButton");
    awaitButtons();
    EXPECT_TRUE(NotificationNewBadgesProxy::instance().isCategoryNewlyUnlocked(NEIGHBOURS));
    // Closing costs nothing and buys nothing, but the category keeps its badge as newly available.
    EXPECT_FALSE(UserProxy::instance().hasPurchasedItemId(NEIGHBOURS));
}

TEST_F(ResultScreenTest, OnlyEnoughInvitationsThatWentOutUnlockTheCategory)
{
    reachCategoryOffer();
    // Has to be in place before the panel opens, as the panel lists the people whom this network
    // can invite.
    const auto network = joinSocialNetwork();
    const auto openPanel = [&] {
        tap("friendsButton");
        until("sendInvite");
        wait(500);
    };
    // Sets what the dialog will answer, sends, and tells whether the category is owned afterwards.
    // The answer stays in place for later calls until it is set again.
    const auto send = [&](const Json& answer) {
        network->answers["invite"] = answer;
        tap("sendInvite");
        wait(200);
        return UserProxy::instance().hasPurchasedItemId(NEIGHBOURS);
    };
    const Json sent = { { "request", "77" }, { "to", { "idZoe", "idCyd", "idMax" } } };

    openPanel();
    tap("sendInvite");
    EXPECT_TRUE(network->invited.empty()) << "no dialog asks nobody";
    tap(saying("Zoe Tester"));
    EXPECT_EQ(textOf("invitedFriendsAmount"), "1 of 2 chosen");
    // One friend of the two needed is not enough, even though the answer names three people.
    EXPECT_FALSE(send(sent));

    tap("backButton");
    wait(500);
    openPanel();
    tap("autoSelectButton");
    // A third friend on top of the two picked; the counter stays at "2 of 2 chosen", yet all three
    // are asked.
    tap(saying("Max Tester"));
    EXPECT_EQ(textOf("invitedFriendsAmount"), "2 of 2 chosen");
    // A cancelled dialog also carries a request and two recipients, so their presence alone must
    // not count as sent.
    EXPECT_FALSE(send({ { "params", "fbconnect://cancel?request=77&to%5B0%5D=idZoe&to%5B1%5D=idCyd" } }));
    EXPECT_TRUE(send(sent));
    EXPECT_THAT(network->invited.back(), ElementsAre("idZoe", "idCyd", "idMax"));
    EXPECT_THAT(toTexts(Game::instance().natives().storage->loadObject(ResultPresenter::INVITED_FB_FRIENDS_KEY)),
        ElementsAre("idZoe", "idCyd"));
    // Three people less the two remembered as invited leaves one to ask next time.
    EXPECT_EQ(make<ResultPresenter>()->getFriendsList().size(), 1u);

    until(saying("CATEGORY UNLOCKED!"));
    awaitButtons();
    // Invitations paid for the category, so the coins are untouched.
    EXPECT_EQ(UserProxy::instance().getUserCoins(), 100);
}

/// Milliseconds from the result's first frame: the summary, the level-up's entry and gift, the coins, the rest.
class BackKeyDuringTheResultTest : public ResultTest, public testing::WithParamInterface<double> { };

TEST_P(BackKeyDuringTheResultTest, LeadsHomeOnAndroid)
{
    useDevice("android");
    reachResult({ .opponentRightCount = 3, .xp = 35 });
    wait(GetParam());
    press(Key::Back);
    until("PvpScreen");
    // Steps of the result that were still due get time to run; none of them may lead away from
    // home again.
    wait(3000);
    EXPECT_EQ(screen(), "PvpScreen");
}

// The moments run from the very first frame to well after the buttons, so the key meets each stage
// of the sequence in turn.
INSTANTIATE_TEST_SUITE_P(Moments, BackKeyDuringTheResultTest, testing::Values(0, 400, 1500, 3000, 5000, 8000, 12000));

TEST_F(ResultScreenTest, TheSharedScoreIsCopiedOrSavedAsAPictureOnThePhonesSheet)
{
    reachResult({ .xp = 9800 });
    awaitButtons();
    const auto album = Device::instance().profileDirectory() / "album";
    // Waiting for the cancel button makes sure that the sheet is up before one of its buttons is
    // tapped.
    const auto openSheet = [this] {
        tap("shareText");
        until("shareSheet.panel.cancel");
    };

    openSheet();
    tap("shareSheet.panel.copy");
    EXPECT_THAT(Clipboard::instance().text(), testing::HasSubstr(Settings::instance().text("links.play")));
    openSheet();
    tap("shareSheet.panel.cancel");
    openSheet();
    tap("shareSheet.panel.savePicture");
    settle();

    const auto saved = BitmapData::decode(files::read(album / "photo-0001.png").value_or(""));
    // Stops here when no picture could be read, since the next line uses it.
    ASSERT_TRUE(saved);
    EXPECT_GT(saved->width(), 300);
    // The sheet was opened three times but only one picture was saved: copying and cancelling
    // leave none in the album.
    EXPECT_FALSE(files::exists(album / "photo-0002.png"));
    EXPECT_FALSE(shows("shareSheet"));
    EXPECT_FALSE(shows(saying("Share your score")));
}

TEST_F(ResultScreenTest, WithThePhonesSheetSwitchedOffTheGameOffersItsOwn)
{
    phone.settingsFile = directory.path() / "settings.json";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the game goes on.
    std::ofstream(phone.settingsFile) << R"({ "services": { "share": false } })";
    reachResult({ .xp = 9800 });
    awaitButtons();
    tap("shareText");
    until(saying("Share your score"));
    EXPECT_FALSE(shows("shareSheet"));
}

}

}
