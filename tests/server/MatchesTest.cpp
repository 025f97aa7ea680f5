/*
 * Follows matches through turns, nudges, deletion, listing, random matching and invitations.
 * Players post a new state with data, and the server merges this into one record per contact,
 * which the tests then read from either side. The helpers address the match in the fixture's
 * contact member, so a test that turns to another opponent must replace it first. Dates decide
 * which data is newer, so tests wait between moves where that matters.
 */
#include "GameBackendTest.h"

namespace ombrix {
namespace {

using MatchesTest = GameBackendTest;

TEST_F(MatchesTest, TheMarkersFollowTheTurn)
{
    move(ada, ada.id, { { "currentQuiz", newQuiz() } });
    EXPECT_EQ(stateFor(bob), "turn_" + ada.id);

    const Json quiz = playFirst(ada, bob.id, { 5 });
    wait(DAY - 1000);
    // The marker shows that Bob has yet to play in this match. One second short of a day there is
    // no nudge yet.
    EXPECT_EQ(stateFor(bob), "turn_" + bob.id + "_firstTurn");
    wait(1000);
    const Json overdue = recordFor(ada);
    EXPECT_EQ(overdue["state"], "turn_" + bob.id + "_firstTurn_canNudge");

    // A nudge posts the same turn with unchanged data. It takes the nudge marker away and restarts
    // the day, as the new update time shows, but the turn stays with Bob.
    post(ada, "turn_" + bob.id, overdue["data"]);
    EXPECT_EQ(stateFor(ada), "turn_" + bob.id + "_firstTurn");
    EXPECT_EQ(recordFor(ada)["lastUpdatedAt"], (START_TIME + DAY) / 1000);

    playSecond(bob, quiz, { 5 });
    EXPECT_EQ(stateFor(ada), "turn_" + bob.id);
    playFirst(bob, ada.id, { 5 });
    EXPECT_EQ(stateFor(ada), "turn_" + ada.id);
}

TEST_F(MatchesTest, AMoveNeedsTheTurnExceptAgainstTheBot)
{
    const Json late = { { "createdAt", 1 }, { "origin", "late" } };
    playFirst(ada, bob.id, { 5 });
    // Each refusal has its own cause: it is not Ada's turn, the bot is not in this match, Bob
    // cannot delete in Ada's name, and a block closes the match.
    EXPECT_EQ(post(ada, "turn_" + ada.id, late)["error"], "NOT_YOUR_TURN");
    EXPECT_EQ(post(bob, "turn_" + botId, late)["error"], "INVALID_INPUT");
    EXPECT_EQ(post(bob, "deletedBy_" + ada.id)["error"], "INVALID_INPUT");
    succeed(ada, "/contact/id/" + contact + "/block");
    EXPECT_EQ(post(bob, "turn_" + bob.id, late)["error"], "NOT_AVAILABLE");

    contact = connect(ada, botId);
    playFirst(ada, botId, { 5 });
    wait(2 * DAY);
    // Against the bot there is neither a first turn marker nor a nudge, even after two days.
    EXPECT_EQ(stateFor(ada), "turn_" + botId);
    // The turn is still the bot's, yet Ada may move, since her client plays for both.
    EXPECT_EQ(move(ada, ada.id, { { "currentQuiz", newQuiz() } })["state"], "turn_" + ada.id);
}

TEST_F(MatchesTest, ANudgeOrSeenMarkFromAStaleCopyLosesNoMove)
{
    const Json quiz = playFirst(ada, bob.id, { 5 });
    Json stale = recordFor(ada)["data"];
    // Bob's moves need later dates than Ada's copy, or the copy would not count as stale.
    wait(5000);
    playSecond(bob, quiz, { 7 });
    playFirst(bob, ada.id, { 8 });
    post(bob, "turn_" + ada.id, { { "markAsSeen", { { bob.id, 20 } } } });
    Json expected = recordFor(ada);

    // Ada's copy still says that it is Bob's turn. The server answers with the current record and
    // changes nothing.
    EXPECT_EQ(member(post(ada, "turn_" + bob.id, stale), "update", "game", contact), expected);

    stale.erase("createdAt");
    // Without a date only the seen marks count. Ada's 10 is taken over, while Bob's stays at 20
    // although the copy says 5.
    stale["markAsSeen"] = { { ada.id, 10 }, { bob.id, 5 } };
    post(ada, "turn_" + bob.id, stale);
    expected["data"]["markAsSeen"][ada.id] = 10;
    EXPECT_EQ(recordFor(ada), expected);
}

TEST_F(MatchesTest, CountersMergeAndWhatAQuizDropsComesBackAsNullHoweverLongAgo)
{
    const Json quiz = playFirst(ada, bob.id, { 5 });
    playSecond(bob, quiz, { 7 });
    wait(1000);
    move(bob, bob.id, { { "origin", "Email" }, { "weeklyScores", { { "2026-23", { { bob.id, 1 } } } } } });
    // This move names neither the origin nor week 23, and both must survive it.
    const Json data = move(bob, bob.id,
        { { "currentQuiz", newQuiz() }, { "weeklyScores", { { "2026-24", { { ada.id, 2 } } } } } })["data"];

    EXPECT_EQ(data["origin"], "Email");
    EXPECT_EQ(member(data, "weeklyScores", "2026-23", bob.id), 1);
    EXPECT_EQ(member(data, "weeklyScores", "2026-24", ada.id), 2);
    // The new quiz has no answers, and at() demands that the record says so with an explicit null
    // instead of leaving the member out.
    EXPECT_EQ(data["currentQuiz"].at("answers"), nullptr);

    const Json answers = playFirst(bob, ada.id, { 1 })["answers"];
    // Ada answered a quiz several moves ago, and her id must still come back as null beside Bob's
    // ten answers.
    EXPECT_EQ(answers.at(ada.id), nullptr);
    EXPECT_EQ(answers.at(bob.id).size(), 10);
}

TEST_F(MatchesTest, AMatchPlayedEveryWeekForFifteenYearsStillTakesMoves)
{
    Json weeks = Json::object();
    // Fifteen years of 53 weeks make 795 entries with two counters each, all sent in one move.
    for (int year = 2026; year < 2041; ++year) {
        for (int week = 1; week <= 53; ++week)
            weeks[fmt::format("{}-{}", year, week)] = { { ada.id, 1 }, { bob.id, 1 } };
    }
    playSecond(bob, playFirst(ada, bob.id, { 5 }), { 7 });
    EXPECT_EQ(move(bob, bob.id, { { "weeklyScores", weeks } })["data"]["weeklyScores"].size(), weeks.size());
}

TEST_F(MatchesTest, AfterBothDeleteTheMatchANewOneStartsEmpty)
{
    playSecond(bob, playFirst(ada, bob.id, { 5 }), { 7 });
    wait(1000);
    // Leaves a score behind, so that the new match has something it must not inherit.
    move(bob, bob.id, { { "globalScores", { { bob.id, 1 } } } });

    post(ada, "deletedBy_" + ada.id);
    post(ada, "deletedBy_" + ada.id);
    EXPECT_THAT(matchesOf(ada), testing::IsEmpty());
    // Bob can no longer move, but he keeps seeing who deleted the match until he dismisses it.
    EXPECT_EQ(post(bob, "turn_" + ada.id, { { "createdAt", 1 } })["error"], "NOT_FOUND");
    EXPECT_EQ(stateFor(bob), "deletedBy_" + ada.id);
    post(bob, "deleted");
    EXPECT_THAT(matchesOf(bob), testing::IsEmpty());

    const Json data = move(ada, ada.id, { { "currentQuiz", newQuiz() } })["data"];
    // The contact is the same as before, so what the old match held is cleared with explicit
    // nulls, which at() insists on.
    EXPECT_EQ(data.at("previousQuiz"), nullptr);
    EXPECT_EQ(data.at("globalScores"), nullptr);

    post(bob, "deleted");
    EXPECT_EQ(stateFor(bob), "turn_" + ada.id) << "dismissing the old match again must spare the new one";
}

TEST_F(MatchesTest, EveryWayOfListingGivesTheSameRecord)
{
    playFirst(ada, bob.id, { 5 });
    const Json listed = succeed(bob, "/game/list");
    // Without this check, the comparisons below would also pass if every listing were equally
    // empty.
    ASSERT_EQ(member(listed, "update", "game", contact, "appId"), "Ombrix");

    EXPECT_EQ(
        Json::parse(request({ .method = "GET", .target = "/api/game/list?authToken=" + bob.token }).body), listed);
    EXPECT_EQ(succeed(bob, "/game/get", { { "connectionId", contact } }), listed);
    EXPECT_EQ(succeed(bob, "/multiplayerGame/contact/" + contact + "/list"), listed);
}

TEST_F(MatchesTest, RandomMatchingOffersTheNearestStrangerWhoIsFree)
{
    const Player eve = signUp("eve");
    const Player kim = signUp("kim");
    // The level asked for is 100, so Bob is nearest, then Eve, then Kim.
    for (const auto& [player, xp] : { std::pair { bob, 100 }, { eve, 90 }, { kim, 5 } }) {
        const Json data = { { "destination", { { "7", xp } } } };
        succeed(player, "/models/set", { { "update", { { "user", { { player.id, { { "data", data } } } } } } } });
    }
    const auto find = [&] {
        return call(ada, "/matching/find", { { "bestPlaylistId", "7" }, { "playlistLevel", 100 } });
    };

    // Being a contact already does not rule Bob out, but a running match does.
    EXPECT_EQ(find()["matchUserId"], bob.id);
    playFirst(ada, bob.id, { 5 });
    EXPECT_EQ(find()["matchUserId"], eve.id);
    // A block counts in both directions: Eve blocks Ada here, and Ada blocks Kim below. After that
    // nobody is left to offer.
    succeed(eve, "/contact/id/" + connect(eve, ada.id) + "/block");
    EXPECT_EQ(find()["matchUserId"], kim.id);
    succeed(ada, "/contact/id/" + connect(ada, kim.id) + "/block");
    EXPECT_EQ(find()["error"], "MATCHING_FAILED");
}

class InvitationsTest : public GameBackendTest {
protected:
    // Tells the invited friend from somebody of the same name.
    static constexpr auto PICTURE = "https://social.example/zoe.png";

    /// Ada creates a quiz for Zoe, answers it and sends the request.
    void inviteZoe()
    {
        Json inviteData = { { "fbName", "Zoe Tester" }, { "fbPictureUrl", PICTURE }, { "fbRequestId", nullptr } };
        const auto invite = [&](const char* userState, const Json& currentQuiz) {
            const Json data = { { "currentQuiz", currentQuiz }, { "createdAt", 1 } };
            const Json answer = succeed(
                ada, "/game/invite", { { "userState", userState }, { "inviteData", inviteData }, { "data", data } });
            return member(answer, "update", "game");
        };
        quiz = newQuiz();
        // The match is filed under an id of its own until the friend is known, so the other
        // helpers are pointed at it.
        contact = invite("canPlay", quiz).begin().key();
        EXPECT_EQ(stateFor(ada), "turn_" + ada.id);

        quiz = answered(quiz, ada.id, { 6 });
        inviteData["fbRequestId"] = "5550";
        invite("wait", quiz);
        // Sending the invitation again must not create a second match.
        EXPECT_EQ(invite("wait", quiz), matchesOf(ada));
        EXPECT_EQ(recordFor(ada)["inviteData"], inviteData);
        EXPECT_THAT(stateFor(ada), testing::Not(testing::HasSubstr(ada.id)));
    }

    // Signs up through a social identity that always bears the invited name, so that only the
    // picture can differ.
    Player signUpSocially(const std::string& socialId, const std::string& pictureUrl)
    {
        auto& identities = backend.server().socialIdentities;
        identities.save({ socialId, "Zoe", "Tester", pictureUrl });
        const Json me = succeed({}, "/user/account/create", { { "fbToken", identities.issueToken(socialId) } });
        return { textAt(me, "userId"), textAt(me, "authToken") };
    }

    void expectMatchWith(const Player& zoe)
    {
        // The invitation must have turned into the match between the two, without leaving a second
        // one behind.
        contact = connect(ada, zoe.id);
        EXPECT_EQ(matchesOf(ada).size(), 1);
        EXPECT_EQ(stateFor(zoe), "turn_" + zoe.id + "_firstTurn");
        EXPECT_EQ(member(recordFor(zoe), "data", "currentQuiz"), quiz);
        playSecond(zoe, quiz, { 7 });
        EXPECT_EQ(stateFor(ada), "turn_" + zoe.id);
    }

    Json quiz;
};

TEST_F(InvitationsTest, TheFriendFindsTheMatchOnSigningUpButANamesakeDoesNot)
{
    inviteZoe();
    EXPECT_THAT(matchesOf(signUpSocially("901", "https://social.example/other.png")), testing::IsEmpty());
    expectMatchWith(signUpSocially("902", PICTURE));
}

TEST_F(InvitationsTest, TheRequestIdLinksAFriendWhoHasAnAccountAndAContactAlready)
{
    inviteZoe();
    const auto tokens = [](const char* id) { return Json { { "inviteTokens", { { "fbRequestIds", { id } } } } }; };

    // Another request id finds nothing. In the one that works below, 5550 before the underscore is
    // the invitation's id.
    EXPECT_THAT(matchesOf(bob, tokens("5551_903")), testing::IsEmpty());
    // Ada opening her own request must not link the match to herself.
    EXPECT_TRUE(matchesOf(ada, tokens("5550")).contains(contact));
    EXPECT_EQ(matchesOf(bob, tokens("5550_903")).size(), 1);
    expectMatchWith(bob);
}

}
}
