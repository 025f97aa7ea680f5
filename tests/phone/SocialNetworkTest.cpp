#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "server/Server.h"
#include "support/AppTest.h"

namespace ombrix {

namespace {

/// Long enough for a sheet, a pop-up or a screen to come up.
constexpr double SETTLE_TIME = 3000;

/// Players who log in and pair through the phone's sheets, against the server's social network.
class SocialNetworkTest : public AppTest {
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

}

}
