#include "base/Lists.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "logic/model/GameRecord.h"
#include "server/Server.h"
#include "support/ResultTest.h"

namespace ombrix {

namespace {

/// Long enough for a sheet, a pop-up or a screen to come up.
constexpr double SETTLE_TIME = 3000;

/// Players who log in and pair through the phone's sheets, against the server's social network.
class SocialNetworkTest : public ResultTest {
protected:
    /// A sheet lies over the loading veil, which stays up beneath it.
    void untilSheet(const std::string& name)
    {
        until(name, [&] { return shows(name); });
    }

    /// Answers the open log-in sheet by making a new person of that name.
    void joinAs(const std::string& fullName)
    {
        untilSheet("socialLogIn");
        tap("socialLogIn.panel.newPerson");
        untilSheet("socialNewPerson");
        type(fullName);
        tap("socialNewPerson.panel.join");
        wait(SETTLE_TIME);
    }

    /// Answers the open log-in sheet by picking a person who is there.
    void pick(const std::string& fullName)
    {
        untilSheet("socialLogIn");
        tap(saying(fullName));
        wait(SETTLE_TIME);
    }

    void openFacebookFriends()
    {
        tap("startGameButton");
        until("TypeSelectionScreen");
        wait(SETTLE_TIME);
        tap("facebookFriends");
    }

    /// Someone on the social network who has not signed up to the game, made as the phone's sheet makes people.
    /// Returns an access token of theirs.
    std::string addPerson(const std::string& firstName)
    {
        const auto answer = request({ .target = "/graph/people",
            .body = encodeForm({ { "first_name", firstName }, { "last_name", "Tester" } }) });
        return server().socialIdentities.issueToken(textAt(parseJson(answer.body).value_or(Json()), "id"));
    }

    /// The messages of the requests that a person has received.
    std::vector<std::string> requestsTo(const std::string& token)
    {
        const auto answer = request(
            { .method = "GET", .target = "/graph/me/apprequests?" + encodeForm({ { "access_token", token } }) });
        return mapped(elements(member(parseJson(answer.body).value_or(Json()), "data")),
            [](const Json& request) { return textAt(request, "message"); });
    }

    server::Server& server() { return backend.server(); }

    static server::UserId me() { return server::UserId::parse(Kiv::me()->id()).value(); }

    int coinsOf(server::UserId user) { return toInt32(server().wallets.record(user)["coins"]); }
};

TEST_F(SocialNetworkTest, AFirstLogInMakesTheAccountAndTheIdentityPairsWithNoOtherOne)
{
    tap("signinFbButton");
    joinAs("Ada Lovelace");
    until("DestinationScreen");
    const auto ada = me();
    const auto adaSocialId = server().users.socialIdOf(ada);
    ASSERT_TRUE(adaSocialId.has_value());
    EXPECT_EQ(server().socialIdentities.find(*adaSocialId)->firstName, "Ada");

    switchProfile("bob");
    startPlaying("bob");
    const auto bob = me();
    openFacebookFriends();
    pick("Ada Lovelace");
    EXPECT_TRUE(shows(saying("*belongs to another*")));
    EXPECT_FALSE(server().users.socialIdOf(bob).has_value());
    EXPECT_EQ(server().users.socialIdOf(ada), adaSocialId);
}

TEST_F(SocialNetworkTest, PairingPaysTheConnectBonusOnce)
{
    startPlaying("bob");
    const auto bob = me();
    const int coins = coinsOf(bob);
    openFacebookFriends();
    joinAs("Bob Builder");
    untilSheet("socialPermissions");
    tap("socialPermissions.panel.allow");
    until("FacebookUserSelectionScreen");
    EXPECT_TRUE(server().users.socialIdOf(bob).has_value());
    EXPECT_EQ(coinsOf(bob), coins + 50);

    // Its page asks to connect whoever is connected already.
    restart();
    screens().showInterstitialScreen("connect");
    wait(SETTLE_TIME);
    tap("button.buttonAnimation");
    pick("Bob Builder");
    EXPECT_EQ(coinsOf(bob), coins + 50);
    EXPECT_EQ(server().wallets.record(bob)["claimedBonus"], Json::array({ "signup.facebook" }));
}

TEST_F(SocialNetworkTest, AnInvitedFriendSignsUpLaterAndFindsTheMatchAndInvitationsUnlockACategory)
{
    const auto zoe = addPerson("Zoe");
    const auto cyd = addPerson("Cyd");
    const auto ada = startPlaying("ada", { { GameRecord::CATEGORY_XP, { { WILDLIFE, 0 } } } });
    openFacebookFriends();
    joinAs("Ada Lovelace");
    untilSheet("socialPermissions");
    tap("socialPermissions.panel.allow");
    until("FacebookUserSelectionScreen");
    wait(SETTLE_TIME);
    tap(saying("Zoe Tester"));
    choose();
    // Enough right answers for the next level, which offers a category for two friends.
    answer(7);

    untilSheet("socialRequest");
    EXPECT_TRUE(shows(saying("Send a request to 1 friend")));
    tap("socialRequest.panel.cancel");
    until(saying("*Send it after all?"));
    wait(SETTLE_TIME);
    tap(saying("OK"));
    untilSheet("socialRequest");
    tap("socialRequest.panel.send");
    wait(SETTLE_TIME);

    until("giftAbove");
    wait(300);
    tap(Point { 30, 700 });
    until("friendsButton");
    wait(300);
    tap("friendsButton");
    until("sendInvite");
    wait(500);
    tap("autoSelectButton");
    tap("sendInvite");
    untilSheet("socialRequest");
    EXPECT_TRUE(shows(saying("Send a request to 2 friends")));
    tap("socialRequest.panel.send");
    until(saying("CATEGORY UNLOCKED!"));
    const Json wallet = server().wallets.record(server::UserId::parse(ada.id).value());
    EXPECT_EQ(wallet["categories"], Json::array({ "103" }));
    EXPECT_EQ(wallet["coins"], 150) << "the connect bonus, and no debit";
    EXPECT_EQ(requestsTo(zoe).size(), 2u) << "the match's, sent after all, and the category's";
    EXPECT_EQ(requestsTo(cyd).size(), 1u);

    switchProfile("zoe");
    tap("signinFbButton");
    pick("Zoe Tester");
    until(saying("Skip"));
    tap(saying("Skip"));
    until("PvpScreen");
    wait(SETTLE_TIME);
    EXPECT_TRUE(shows(saying("Ada L.")));
    EXPECT_TRUE(shows(saying("PLAY")));
}

}

}
