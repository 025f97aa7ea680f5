/*
 * Follows matches through the home list: how they are fetched, updated, warned of, deleted, nudged
 * and opened by an invitation. Ada plays on the device while bob exists on the backend, and one
 * connection id names the match for both. Tests write a match straight to the backend with post,
 * then go home or fetch so that the game takes it in. Time is simulated, so days pass by jumping
 * the calendar and restarting.
 */
#include "base/Lists.h"
#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/facebook/KivFacebookProfile.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SelectionController.h"
#include "logic/model/Pvp.h"
#include "logic/model/Quiz.h"
#include "logic/presentation/FacebookUserProfileDataModel.h"
#include "logic/proxy/PvpProxy.h"
#include "support/QuizTest.h"

namespace ombrix {

namespace {

constexpr int DAY = 24 * 60 * 60;

class MatchListTest : public QuizTest {
protected:
    void SetUp() override
    {
        QuizTest::SetUp();
        bob = signUp("bob");
        ada = startPlaying("ada");
        contactId = connect(bob, ada.id);
    }

    // Stores a move on the backend as the given player, past the game, which learns of it with its
    // next fetch. The wait of a second gives each post a later createdAt than the one before, and
    // toMove becomes the state, as in "turn_" and the player's id.
    void post(const Player& player, const Player& toMove, Json data = Json::object())
    {
        wait(1000);
        data["createdAt"] = clock().nowInSeconds();
        succeed(player, "/game/update",
            { { "connectionId", contactId }, { "state", "turn_" + toMove.id }, { "data", data } });
    }

    // Comes back to the game after a pause: the calendar takes milliseconds, and the restart makes
    // the game load its matches anew.
    void returnAfter(int seconds)
    {
        clock().jumpCalendar(seconds * 1000.0);
        restart();
        goHome();
    }

    // Opens the home list and lets its requests finish, so that what follows sees the fetched
    // matches.
    void goHome()
    {
        matches().showPvpList();
        settle();
    }

    static PvpController& matches() { return PvpController::instance(); }

    Player ada;
    Player bob;
    std::string contactId;
};

TEST_F(MatchListTest, AnIdleMatchIsWarnedOfAfterElevenDaysAndEndsAfterTwelve)
{
    post(ada, ada);
    const auto createdAt = static_cast<std::int64_t>(clock().nowInSeconds());

    // One second short of the twelfth day: the warning of day 11 is due, but the match must still
    // be there.
    returnAfter(12 * DAY - 1);
    // Notifications about a match are planned under its connection id, read as a number.
    const auto warning = gameNatives.push->planned.at(std::stoi(contactId));
    EXPECT_EQ(warning.timestamp, createdAt + 11 * DAY);
    EXPECT_TRUE(contains(warning.message, "bob")) << warning.message;
    EXPECT_EQ(gameNatives.push->badge, 1);

    const auto match = matchAgainst(bob.id);
    // Whether the warning was seen is kept for a quiz's creation time, so it is asked for with the
    // latest one.
    EXPECT_FALSE(match->getHasSeenAboutToBeDeleted(match->lastQuizCreationTimestamp()));
    matches().markPvpAsSeenAboutToBeDeleted(match);
    settle();
    EXPECT_TRUE(match->getHasSeenAboutToBeDeleted(match->lastQuizCreationTimestamp()));

    // Three seconds carry the match past the missing one and so beyond twelve days. Away from the
    // home list, a fetch must still keep it.
    wait(3000);
    matches().exitPvpList();
    await(matches().fetchPvps());
    EXPECT_EQ(matches().getPvpList().size(), 1U) << "Only the home list ends matches";

    // The answer to the deletion is held back for half a second, so the second visit home can fall
    // into the time when it is still pending. The match must nevertheless be recorded as deleted
    // just once.
    backend.delayAnswers({ "/game/update" }, 500);
    goHome();
    EXPECT_TRUE(matches().getPvpList().empty());
    goHome();
    wait(500);
    ASSERT_EQ(PvpProxy::instance().getDeletedGames().size(), 1U);
    EXPECT_EQ(PvpProxy::instance().getDeletedGames()[0]->opponent()->id(), bob.id);
    EXPECT_FALSE(gameNatives.push->planned.contains(std::stoi(contactId)));
    EXPECT_EQ(textAt(storedMatch(bob), "state"), "deletedBy_" + ada.id);
}

TEST_F(MatchListTest, ANewChallengeIsListedWithoutABadgeAndStaysThroughAFailedFetch)
{
    // Bob first holds the turn himself and then passes it to ada, which makes the match a new
    // challenge for her.
    post(bob, bob);
    post(bob, ada);
    EXPECT_EQ(matchAgainst(bob.id)->state(), KivMultiplayerGame::MY_TURN_NEW);
    EXPECT_EQ(gameNatives.push->badge, 0);

    // The next two requests for the list get no answer. The fetch fails, yet the list from before
    // must stay, and no pop-up may tell of it.
    backend.dropRequests({ "/game/list", 2 });
    awaitError(matches().fetchPvps());
    EXPECT_EQ(matches().getPvpList().size(), 1U);
    EXPECT_TRUE(screens->popUpIds().empty());
}

TEST_F(MatchListTest, TheOnlyMatchStaysAwayWhileItsDeletionIsUnderWay)
{
    post(ada, ada);
    // The deletion is not awaited: the row has to go at once, and the fetch on going home must not
    // bring it back.
    matches().deletePvp(matchAgainst(bob.id));
    EXPECT_TRUE(matches().getPvpList().empty());
    goHome();
    EXPECT_TRUE(matches().getPvpList().empty());
    EXPECT_TRUE(storedMatch(ada).is_null());
}

TEST_F(MatchListTest, AMatchUpdatesTheSameQuizInPlaceAndBuildsAnotherAnew)
{
    // The photo serves as the question's id as well, so two quizzes with different photos count as
    // different quizzes.
    const auto quizOf = [](const char* photo) {
        const Json question = { { "id", photo }, { "imageUrl", photo }, { "rightAnswerIndex", 1 } };
        return Json { { "questions", Json::array({ question }) } };
    };
    Json quiz = quizOf("bison");
    post(bob, bob, { { "currentQuiz", quiz } });
    post(bob, ada, { { "currentQuiz", quiz } });
    const auto match = matchAgainst(bob.id);
    // Kept to compare identity, not content: after ada's answers arrive for the same question, the
    // match must still hold this very object, now with the answers in it.
    const auto first = match->currentQuiz();

    quiz["answers"][ada.id] = Json::array({ Answer(1, 900).toObject() });
    post(ada, bob, { { "currentQuiz", quiz } });
    goHome();
    EXPECT_EQ(match->currentQuiz(), first);
    EXPECT_TRUE(first->userAnswers());

    // Another question id means another quiz: the match gets a fresh object without ada's answers,
    // and "bison" moves to the previous quiz.
    post(bob, ada, { { "currentQuiz", quizOf("giraffe") }, { "previousQuiz", quiz } });
    goHome();
    EXPECT_EQ(match->currentQuiz()->questions().at(0).id(), "giraffe");
    EXPECT_FALSE(match->currentQuiz()->userAnswers());
    EXPECT_EQ(match->previousQuiz()->questions().at(0).id(), "bison");
}

TEST_F(MatchListTest, ANudgeSendsAFilledInTextAndLeavesTheTurn)
{
    post(ada, ada);
    post(ada, bob);
    // One nudge need not name the destination, so the texts of several are joined before looking
    // for it. A brace left in any of them would be a placeholder that nobody filled.
    for (int nudge = 0; nudge < 6; ++nudge)
        matches().nudgeOpponent(matchAgainst(bob.id));
    settle();

    const auto texts = mapped(
        backend.requests("/notification/send"), [](const SeenRequest& sent) { return sent.field("text").value(); });
    EXPECT_TRUE(contains(join(texts, " "), "France"));
    EXPECT_FALSE(contains(join(texts, " "), "{"));
    EXPECT_EQ(matchAgainst(bob.id)->state(), KivMultiplayerGame::OPPONENT_TURN);
}

TEST_F(MatchListTest, AnInvitationSurvivesARestartAndIsTakenUpByItsRequest)
{
    const Json cleo
        = { { "id", "token-1" }, { "name", "Cleo Tester" }, { "first_name", "Cleo" }, { "last_name", "Tester" } };
    // The social network is played by canned answers, one for each kind of request. Cleo is no
    // player yet, so she comes among the invitable friends, and inviting her yields request 4711.
    natives.facebook->loggedIn = true;
    natives.facebook->answers = {
        { "friends", { { "data", Json::array() } } },
        { "invitableFriends", { { "data", Json::array({ cleo }) } } },
        { "invite", { { "request", "4711" } } },
    };
    await(matches().fetchFacebookFriends());
    SelectionController::instance().registerFacebookUserAndSelectDestination(
        FacebookUserProfileDataModel(matches().getFacebookContactList().at(0), false));
    playNewQuiz();
    EXPECT_EQ(backend.requests("/game/invite").size(), 2U);
    EXPECT_EQ(matches().getPvpList().size(), 1U);

    // Taking the answers away leaves the restarted game with a match whose opponent it cannot
    // name, so the list stays empty until they are put back.
    const Json answers = std::exchange(natives.facebook->answers, {});
    restart();
    EXPECT_TRUE(matches().getPvpList().empty()) << "Only the social network can name the contact";

    natives.facebook->answers = answers;
    const auto match = matchAgainst("token-1");
    EXPECT_EQ(match->state(), KivMultiplayerGame::OPPONENT_TURN);
    EXPECT_EQ(match->opponent()->profile()->displayName(), "Cleo Tester");

    // Cleo's own login now finds request 4711, the id that ada's invitation was given. That ties
    // the new account to the waiting match, in which ada has already answered.
    natives.facebook->answers
        = { { "me", { { "apprequests", { { "data", Json::array({ { { "id", "4711" } } }) } } } } } };
    switchProfile("cleo");
    startPlaying("cleo");
    EXPECT_TRUE(matchAgainst(ada.id)->currentQuiz()->opponentAnswers());
}

TEST_F(MatchListTest, StatisticsGoOutOnceADay)
{
    post(ada, ada, { { "origin", "Email" } });
    goHome();
    // A reference, so later events show up in it. It is cleared because the first visit home may
    // have sent its statistics already. After a day, returnAfter goes home once and the next line
    // again, but a single event may result.
    auto& sent = gameNatives.tracker->events["Current Challenges status"];
    sent.clear();
    returnAfter(DAY);
    goHome();
    EXPECT_EQ(sent, std::vector<Json>(1, { { "Email", 1 } }));
}

}

}
