/*
 * Plays whole matches between two players through the controllers, against a local backend whose
 * requests can be dropped, delayed or answered differently. One phone is in hand at a time, and
 * switchProfile changes it, so the helpers depend on whose turn it is: one player opens a quiz,
 * the other answers it and opens the next. The cases compare what the phone shows with what the
 * server has stored. Many of them break one request and then require a single pop-up, a way home
 * and a match that counts each turn once.
 */
#include "kivsdk/services/connection/duo/DuoService.h"
#include "kivsdk/services/facebook/FacebookService.h"
#include "kivsdk/services/facebook/KivFacebookProfile.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/constant/PopUpErrorConstants.h"
#include "logic/constant/PopUpInfoConstants.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/QuizController.h"
#include "logic/controller/SelectionController.h"
#include "logic/controller/SettingsController.h"
#include "logic/controller/TutorialController.h"
#include "logic/controller/WeeklyResultController.h"
#include "logic/model/Category.h"
#include "logic/model/Pvp.h"
#include "logic/presentation/FacebookUserProfileDataModel.h"
#include "logic/presentation/QuizViewDataModel.h"
#include "logic/proxy/PvpProxy.h"
#include "logic/proxy/UserProxy.h"
#include "support/QuizTest.h"

namespace ombrix {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Ada and Bob, each with a phone. Ada's is in hand.
class TurnTest : public QuizTest {
protected:
    void SetUp() override
    {
        // Bob comes first so that he already has an id when Ada challenges him, and so that Ada's
        // phone is the one left in hand.
        switchProfile("bob");
        bob = startPlaying("bob");
        switchProfile("ada");
        ada = startPlaying("ada");
    }

    static QuizController& quiz() { return QuizController::instance(); }
    // The amount this phone shows; storedCoins gives the server's, and the two are compared
    // separately.
    static int coinsOnShow() { return UserProxy::instance().getUserCoins(); }
    static std::pair<int, int> totals(const Ref<const QuizViewData>& data)
    {
        // The owner of the phone in hand comes first, so the same quiz reads the other way round
        // on the other phone.
        return { data->userScore, data->opponentScore };
    }

    /// Ada plays the first quiz, and Bob takes his phone.
    void adaOpens(Play play = FLAWLESS)
    {
        // Needs Ada's phone in hand and leaves Bob's, which is what bobReplies starts from.
        challenge(bob);
        playNewQuiz(play);
        switchProfile("bob");
    }

    /// Bob answers it and plays the second, and Ada takes her phone.
    void bobReplies(Play answer, Play next)
    {
        openMatch(ada.id);
        playQuiz(answer);
        leaveResult();
        playNewQuiz(next);
        switchProfile("ada");
    }

    /// That error's pop-up must be the only one, and must lead home.
    void expectErrorThenHome(const std::string& errorId)
    {
        EXPECT_EQ(awaitPopUp(), errorId);
        // Gives a second pop-up time to appear; it would still be there after the one dismissal
        // below.
        settle();
        // The faults go before the pop-up is dismissed, so that the way home is not broken by them
        // too.
        backend.clearFaults();
        dismissPopUp();
        EXPECT_THAT(screens->popUpIds(), IsEmpty());
        awaitScreen("PvpScreen");
    }

    Player ada;
    Player bob;
};

// Ten right answers of a second each, and six of three seconds each.
constexpr int FLAWLESS_SCORE = 30'709;
// Three seconds are too slow for a streak: 6 * (2000 - 450) = 9300. At one second the base is
// 1850, multiplied by 1, 1.1, 1.25, 1.5, 1.75 and then five times by 2; with the halves dropped,
// that adds up to 30,709.
constexpr int MIDDLING_SCORE = 9300;

TEST_F(TurnTest, TwoPlayersAgreeOnTotalsWinsAndCoinsQuizAfterQuiz)
{
    constexpr Play MIDDLING { 6, 3000 };
    const auto expectStanding = [&](const Player& player, const Player& opponent, int wins, int losses, int coins) {
        const auto match = matchAgainst(opponent.id);
        const auto week = WeeklyResultController::instance().getCurrentWeekId();
        EXPECT_THAT(std::pair(match->userGlobalCounter(), match->opponentGlobalCounter()), Pair(wins, losses));
        // The whole match is played within one week, so the weekly counters must equal the global
        // ones.
        EXPECT_THAT(
            std::pair(match->getUserWeekCounter(week), match->getOpponentWeekCounter(week)), Pair(wins, losses));
        EXPECT_EQ(coinsOnShow(), coins);
        EXPECT_EQ(storedCoins(player), coins);
    };

    // Ada wins the first.
    adaOpens(FLAWLESS);
    EXPECT_EQ(member(storedMatch(ada), "data", "origin"), "Email");
    openMatch(ada.id);
    playQuiz(MIDDLING);
    EXPECT_THAT(totals(quiz().getQuizViewData()), Pair(MIDDLING_SCORE, FLAWLESS_SCORE));
    // Both players start with 100 coins. A quiz lost or tied pays 1 and a quiz won pays 3, so Bob
    // has 101 after this defeat.
    EXPECT_EQ(coinsOnShow(), 101);

    // The second is a tie.
    leaveResult();
    playNewQuiz(MIDDLING);
    switchProfile("ada");
    openMatch(bob.id);
    leavePreviousResult();
    EXPECT_THAT(totals(quiz().getPreviousQuizViewData()), Pair(FLAWLESS_SCORE, MIDDLING_SCORE));
    // Ada learns of her win only when she opens the match again, and is paid then: 100 + 3.
    EXPECT_EQ(coinsOnShow(), 103);
    playQuiz(MIDDLING);
    const QuizViewDataModel tie(quiz().getQuizViewData());
    EXPECT_THAT(std::pair(tie.userScore(), tie.opponentScore()), Pair(MIDDLING_SCORE, MIDDLING_SCORE));
    // In a tie neither side is marked as winning, though both are credited with a win in the
    // counters.
    EXPECT_FALSE(tie.userViewModel()->isWinning() || tie.opponentViewModel()->isWinning());
    // Bob's experience as Ada sees it: six right answers in each of the two quizzes.
    EXPECT_EQ(tie.opponentViewModel()->getOpponentXpForDestination(USA), 12);
    EXPECT_EQ(coinsOnShow(), 104);

    // Ada wins the third.
    leaveResult();
    playNewQuiz(FLAWLESS);
    switchProfile("bob");
    openMatch(ada.id);
    leavePreviousResult();
    EXPECT_THAT(totals(quiz().getPreviousQuizViewData()), Pair(MIDDLING_SCORE, MIDDLING_SCORE));
    playQuiz({ .rightCount = 0 });
    leaveResult();
    playNewQuiz(FLAWLESS);
    // The figures must survive a restart and not only live in memory.
    restart();
    // Bob's one win is the tie, and his three losses are the first quiz, the tie and the third.
    // His coins are 101, 1 for the tie and 1 for the third quiz.
    expectStanding(bob, ada, 1, 3, 103);

    // She is paid for it with her next move, in which she loses the fourth.
    switchProfile("ada");
    openMatch(bob.id);
    leavePreviousResult();
    EXPECT_THAT(totals(quiz().getPreviousQuizViewData()), Pair(FLAWLESS_SCORE, 0));
    playQuiz(MIDDLING);
    // From 104, the win in the third quiz adds 3 and the defeat in the fourth adds 1.
    EXPECT_EQ(coinsOnShow(), 108);
    restart();
    expectStanding(ada, bob, 3, 2, 108);
    // One point for each right answer over the four quizzes: 10 + 6 + 10 + 6.
    EXPECT_EQ(UserProxy::instance().getXpForCategory(WILDLIFE), 32);
}

TEST_F(TurnTest, ReopeningAPreviousResultShowsItsRewardAgainButCountsItOnce)
{
    adaOpens();
    bobReplies({ .rightCount = 3 }, FLAWLESS);
    for (int i = 0; i < 2; ++i) {
        // Clears the record, so that the last check sees only the requests of this opening.
        backend.takeRequests();
        openMatch(bob.id);
        awaitScreen("PreviousResultScreen");
        settle();
        EXPECT_EQ(coinsOnShow(), 103);
        EXPECT_EQ(UserProxy::instance().getTrackedEarnedCoins(), 3);
        // The first opening saves the reward. The second shows the same 103 coins but must send
        // nothing to save.
        EXPECT_EQ(backend.requests("/models/set").empty(), i > 0);
    }
}

TEST_F(TurnTest, TheStatisticsOfAQuizLeaveOutOneThatWasAbandoned)
{
    challenge(bob);
    choose();
    awaitScreen("CountdownScreen");
    quiz().startTimer();
    wait(2350);
    quiz().answerQuestion(quiz().getCurrentQuestion().rightAnswerIndex());
    // Time is counted in steps of 100 ms, so 2350 ms are recorded as 2300.
    EXPECT_EQ(quiz().getQuizViewData()->timeForCurrentQuestion, 2300);

    const auto preloader = quiz().getPreloader();
    // Opening the match again in the middle of a question abandons the quiz and starts it afresh.
    openMatch(bob.id);
    playQuiz({ .rightCount = 7 });
    // The same preloader serves the second attempt, so the photos are not loaded again.
    EXPECT_EQ(quiz().getPreloader(), preloader);
    auto& events = gameNatives.tracker->events;
    // Seven and three make ten. The right answer given before the quiz was abandoned would have
    // made it eight.
    EXPECT_EQ(events["Number of Correct Answers"].at(0)["overall"], 7);
    EXPECT_EQ(events["Number of Incorrect Answers"].at(0)["overall"], 3);
}

TEST_F(TurnTest, WhateverFailsOnTheWayToANewQuizLeadsHome)
{
    for (const auto* path : { "destinations.json", "categories.json", "images-", "/models/get", "/game/update" }) {
        SCOPED_TRACE(path);
        restart();
        challenge(bob);
        // The catalogue files count as stale after this, so each has to be requested again and can
        // fail.
        SettingsController::LANGUAGE_CHANGED().dispatch();
        // Set only after the challenge, which has to succeed for the failure to fall on the later
        // steps.
        backend.dropRequests({ path, LocalBackend::ALWAYS });

        // Each step is taken only if the one before has led to its screen.
        auto& selection = SelectionController::instance();
        const auto canGoOn = [&] {
            // Waits for loading to end, since an error may show up only then. Any pop-up means
            // that the step failed and the next one must not be taken.
            waitUntil([&] { return !screens->isLoading; });
            return screens->popUpIds().empty();
        };
        selection.showSelectDestination();
        if (canGoOn())
            selection.onDestinationSelected(SelectionDBProxy::instance().getDestination(USA));
        settle();
        if (canGoOn())
            selection.onCategorySelected(SelectionDBProxy::instance().getCategory(WILDLIFE));
        expectErrorThenHome(PopUpErrorConstants::SERVER_IO_ERROR);
    }
    // None of the failures may leave a match behind on the server.
    EXPECT_TRUE(storedMatch(ada).is_null());
}

TEST_F(TurnTest, ACategoryWithTooFewPhotosForAQuizLeadsHome)
{
    challenge(bob);
    awaitScreen("DestinationScreen");
    auto& selection = SelectionController::instance();
    selection.onDestinationSelected(SelectionDBProxy::instance().getDestination(USA));
    awaitScreen("CategoryScreen");
    const auto wildlife = SelectionDBProxy::instance().getCategory(WILDLIFE);
    // It has the id of a real category but one photo in each pool, two in all where a quiz needs
    // ten.
    const Json scant = {
        { "id", WILDLIFE },
        { "title", wildlife->title() },
        { "wrongImages", { wildlife->wrongImages().front() } },
        { "rightImages", { wildlife->rightImages().front() } },
    };
    selection.onCategorySelected(make<Category>(scant));

    expectErrorThenHome(PopUpErrorConstants::NO_CATEGORY_FOUND);
    EXPECT_TRUE(storedMatch(ada).is_null());
}

TEST_F(TurnTest, WhateverFailsOnTheWayIntoAMatchLeadsHomeAndTheMatchStaysPlayable)
{
    adaOpens();
    const auto openFailing = [&](const std::string& path, const std::string& errorId) {
        SCOPED_TRACE(path);
        restart();
        SettingsController::LANGUAGE_CHANGED().dispatch();
        // The match is looked up before the faults are set, so that only opening it can fail. The
        // opponent is whichever of the two does not hold the phone.
        const auto match = matchAgainst(currentPlayer().id == ada.id ? bob.id : ada.id);
        backend.dropRequests({ path, LocalBackend::ALWAYS });
        PvpController::instance().registerPvpAndStartQuiz(match);
        expectErrorThenHome(errorId);
    };
    for (const auto* path : { "destinations.json", "categories.json", "images-", "/user/", "/models/get" })
        openFailing(path, PopUpErrorConstants::SERVER_IO_ERROR);
    // Several requests at once.
    openFailing("/", PopUpErrorConstants::SERVER_IO_ERROR);
    openFailing("/quizImages/", PopUpErrorConstants::DOWNLOAD_IMAGE_ERROR);
    // Bob answers the very quiz that could not be opened in any of the attempts above.
    bobReplies(FLAWLESS, FLAWLESS);

    // Now on Ada's phone, where the match opens with a previous result before the new quiz.
    openFailing("/quizImages/", PopUpErrorConstants::DOWNLOAD_IMAGE_ERROR);
    openMatch(bob.id);
    leavePreviousResult();
    playQuiz();
}

TEST_F(TurnTest, ATurnLostInTransitIsSentAgainAndCountsOnce)
{
    const LocalBackend::Selection upload { "/game/update", LocalBackend::ALWAYS };
    // The request is lost, its answer is lost, or its answer cannot be read. In the last two the
    // server may already hold the turn when it is sent again.
    const std::function<void()> faults[] = {
        [&] { backend.dropRequests(upload); },
        [&] { backend.dropAnswers(upload); },
        [&] { backend.replaceAnswers(upload, "<html>"); },
    };
    const auto playThrough = [&](const std::function<void()>& fault) {
        // Creating a match also goes through /game/update, so the fault is set only once the quiz
        // is ready. It then hits the turn alone.
        awaitScreen("CountdownScreen");
        fault();
        playQuiz();
        EXPECT_EQ(awaitPopUp(), PopUpErrorConstants::TURN_NOT_SENT);
        // Dismissing the pop-up sends the turn again. The fault still holds, so the same pop-up
        // returns; the second dismissal comes after the faults are cleared and gets through.
        dismissPopUp();
        EXPECT_EQ(awaitPopUp(), PopUpErrorConstants::TURN_NOT_SENT);
        backend.clearFaults();
        dismissPopUp();
        EXPECT_THAT(screens->popUpIds(), IsEmpty());
        leaveResult();
    };

    challenge(bob);
    int ties = 0;
    for (const auto& fault : faults) {
        // Whoever completes a quiz opens the next, so the players change places each time round.
        const bool isAdaFirst = ties % 2 == 0;
        choose();
        playThrough(fault);
        switchProfile(isAdaFirst ? "bob" : "ada");
        openMatch(isAdaFirst ? ada.id : bob.id);
        // The first quiz has none before it, so there is no previous result to leave.
        if (ties > 0)
            leavePreviousResult();
        playThrough(fault);

        ++ties;
        const Json wins = member(storedMatch(ada), "data", "globalScores");
        // Both sides play without a mistake, so each quiz is a tie and counts as one win for each
        // player.
        EXPECT_THAT(std::pair(intAt(wins, ada.id), intAt(wins, bob.id)), Pair(ties, ties));
        // Each tie pays one coin. The second player of this round has by now been paid for all of
        // them, so a turn counted twice would show here.
        EXPECT_EQ(storedCoins(isAdaFirst ? bob : ada), 100 + ties);
    }
}

TEST_F(TurnTest, ATurnDoesNotDependOnSavingProgressOrStatistics)
{
    backend.dropRequests({ "/models/set", LocalBackend::ALWAYS });
    backend.dropRequests({ "/tracking/", LocalBackend::ALWAYS });
    challenge(bob);
    playNewQuiz();
    leaveResult();

    awaitScreen("PvpScreen");
    // All ten answers have reached the server although saving progress and statistics failed
    // throughout.
    EXPECT_EQ(member(storedMatch(ada), "data", "currentQuiz", "answers", ada.id).size(), 10);
}

TEST_F(TurnTest, ARefusedTurnLeadsHomeAndCountsNoWin)
{
    adaOpens();
    openMatch(ada.id);
    backend.replaceAnswers({ "/game/update" }, R"({ "error": "SERVER_ERROR" })");
    playQuiz();
    expectErrorThenHome("SERVER_ERROR");

    // Ada's new match, her turn and Bob's refused turn. A refusal is an answer, so it is not sent
    // again.
    EXPECT_EQ(backend.requests("/game/update").size(), 3);
    EXPECT_EQ(matchAgainst(ada.id)->getUserWeekCounter(WeeklyResultController::instance().getCurrentWeekId()), 0);
}

TEST_F(TurnTest, ARefusalWithTheCodeOfALostAnswerIsNotSentAgain)
{
    adaOpens();
    // The codes read like a lost connection, but here the server itself sends them in an answer
    // that arrived. Such a turn must not be repeated.
    const char* codes[] = { "ioError", "NOT_CONNECTED_ERROR", "REQUEST_TIMEOUT" };
    for (const auto* code : codes) {
        SCOPED_TRACE(code);
        // The refused turn was not stored, so the same quiz can be opened again for the next code.
        openMatch(ada.id);
        backend.replaceAnswers({ "/game/update" }, toJsonText({ { "error", code } }));
        playQuiz();
        expectErrorThenHome(code);
    }
    // Ada's new match and her turn, then each refusal once.
    EXPECT_EQ(backend.requests("/game/update").size(), 2 + std::size(codes));
}

TEST_F(TurnTest, TheNextQuizWaitsForASlowUpload)
{
    adaOpens();
    openMatch(ada.id);
    // The player can leave the result and choose the next quiz during these eight seconds; it has
    // to start once the upload is through.
    backend.delayAnswers({ "/game/update" }, 8000);
    playQuiz();
    leaveResult();
    choose(FRANCE, ZOO);
    awaitScreen("CountdownScreen");
    EXPECT_EQ(quiz().getQuizViewData()->categoryId(), ZOO);
}

TEST_F(TurnTest, AMatchReopenedDuringASlowUploadDoesNotOfferItsQuizAgain)
{
    adaOpens();
    openMatch(ada.id);
    // Taken before the turn is played, so it still describes the quiz as waiting for Bob's answer.
    const auto game = PvpProxy::instance().getCurrentPvp()->game();
    backend.delayAnswers({ "/game/", LocalBackend::ALWAYS }, 8000);
    playQuiz();
    leaveResult();
    awaitScreen("DestinationScreen");
    PvpController::instance().backFromDestination();

    // Only the screens that follow the reopening are of interest.
    screens->history.clear();
    PvpController::instance().registerPvpAndStartQuiz(make<Pvp>(game));
    // Longer than the delay of 8000 ms, so the upload has ended and a countdown would have had
    // time to appear.
    wait(10'000);
    EXPECT_THAT(screens->history, ElementsAre("PvpScreen"));
}

TEST_F(TurnTest, AMissingCategoryIsLookedForOnceMore)
{
    adaOpens();
    await(SelectionDBProxy::instance().checkDestinationLoaded());
    // Empties the categories, so the one this match needs has to be looked for on the server.
    SelectionDBProxy::instance().ingestCategories(Json::array());
    // Only the next answer is replaced. The first opening asks, gets an empty list and gives up;
    // the second asks again and receives the real one.
    backend.replaceAnswers({ "categories.json" }, "[]");
    openMatch(ada.id);
    expectErrorThenHome(PopUpErrorConstants::NO_CATEGORY_FOUND);

    openMatch(ada.id);
    awaitScreen("CountdownScreen");
}

TEST_F(TurnTest, AnOldQuizFindsItsDestinationByItsCategory)
{
    challenge(bob);
    choose(FRANCE, ZOO);
    awaitScreen("CountdownScreen");
    Json data = storedMatch(ada)["data"];
    // Without this member only the category is left to tell where the quiz belongs.
    data["currentQuiz"].erase("destinationId");
    data["createdAt"] = numberAt(data, "createdAt") + 1;
    // Sent in Ada's name, with a state that hands the turn to Bob.
    succeed(ada, "/game/update",
        { { "connectionId", connect(ada, bob.id) }, { "state", "turn_" + bob.id }, { "data", data } });

    switchProfile("bob");
    openMatch(ada.id);
    awaitScreen("CountdownScreen");
    EXPECT_EQ(quiz().getQuizViewData()->destinationId(), FRANCE);
    // The photo definitions of the destination found must be loaded as well, or the question would
    // have no photo entry.
    EXPECT_TRUE(SelectionDBProxy::instance().getImageById(quiz().getCurrentQuestion().id()));
}

TEST_F(TurnTest, ABlockedContactIsChallengedOnlyAfterUnblocking)
{
    challenge(bob);
    auto& selection = SelectionController::instance();
    const auto user = selection.getOpponent();
    // The block is set through the service and not through the game's own screens.
    await(Kiv::duoService().blockDuo(user->defaultDuo()));
    PvpController::instance().showPvpList();

    selection.registerOpponentAndSelectDestination(user);
    EXPECT_EQ(awaitPopUp(), PopUpInfoConstants::CONFIRM_UNBLOCK_USER);
    dismissPopUp();
    // Dismissing the question is a refusal: the contact stays blocked and is not kept as the
    // opponent.
    EXPECT_FALSE(selection.getOpponent());

    selection.registerOpponentAndSelectDestination(user);
    confirmPopUp();
    awaitScreen("DestinationScreen");
    EXPECT_FALSE(user->blocking());
}

TEST_F(TurnTest, AFriendWithoutTheGameIsInvitedAfterTheFirstTurn)
{
    // A type left over from an earlier choice. Choosing a Facebook friend must replace it, as the
    // stored origin shows below.
    PvpProxy::instance().setOpponentChosenType(PvpProxy::OPPONENT_TYPE_BOT);
    const auto profile = Kiv::facebookService().processFacebookProfileData(
        { { "id", "777" }, { "first_name", "Cleo" }, { "last_name", "Tester" }, { "installed", false } });
    SelectionController::instance().registerFacebookUserAndSelectDestination(
        *make<FacebookUserProfileDataModel>(profile, false));
    // The first invitation fails after the turn has been played, and the player is asked to send
    // it again.
    natives.facebook->answers["invite"] = { { "error_code", 4201 } };
    playNewQuiz();
    EXPECT_EQ(awaitPopUp(), PopUpErrorConstants::MUST_SEND_INVITE_OR_LOSE_PVP);

    natives.facebook->answers["invite"] = { { "params", "done?request=42&to=777" } };
    confirmPopUp();
    // Once for the failed attempt and once for the confirmed one, both to the same friend.
    EXPECT_THAT(natives.facebook->invited, ElementsAre(ElementsAre("777"), ElementsAre("777")));
    const Json match = storedMatch(ada);
    // The request id is taken from the answer's parameters, where request=42, and passed on to the
    // server.
    EXPECT_EQ(member(backend.requests("/game/invite").back().json("inviteData"), "fbRequestId"), "42");
    EXPECT_EQ(member(match, "data", "origin"), "Facebook");
    // The turn played before the invitation is kept through the failed attempt.
    EXPECT_EQ(member(match, "data", "currentQuiz", "answers", ada.id).size(), 10);
}

TEST_F(TurnTest, AReplayedTutorialNeverReachesTheServer)
{
    auto& tutorial = TutorialController::instance();
    tutorial.entersForcedTutorial();
    EXPECT_TRUE(tutorial.isInTutorialMode());
    playNewQuiz();
    tutorial.skipTutorial();

    awaitScreen("PvpScreen");
    EXPECT_FALSE(tutorial.isInTutorialMode());
    // Leaving a replayed tutorial is not reported as skipping it.
    EXPECT_FALSE(gameNatives.tracker->events.contains("Skip Tutorial"));
    // The quiz was played to its end, yet neither a match nor a turn was sent.
    EXPECT_THAT(backend.requests("/game/update"), IsEmpty());
}

TEST_F(TurnTest, AReplayedTutorialThatFailsIsOver)
{
    backend.dropRequests({ "/quizImages/", LocalBackend::ALWAYS });
    TutorialController::instance().entersForcedTutorial();
    choose();
    expectErrorThenHome(PopUpErrorConstants::DOWNLOAD_IMAGE_ERROR);

    // An ordinary match follows. Were the tutorial still in force, its turn would not reach the
    // server and nothing would be stored.
    challenge(bob);
    playNewQuiz();
    EXPECT_FALSE(storedMatch(ada).is_null());
}

}

}
