/*
 * Checks the ways to find an opponent: by name or address, at random, among contacts, among
 * friends of the social network and nearby. Most tests sign players up on the local backend, start
 * the game as ada and then ask the match controller, following its pop-ups and screens. Several
 * depend on a late or failed answer, so the order of showing, leaving and settling is part of what
 * they check. The chosen opponent is read back from the selection controller.
 */
#include "base/Lists.h"
#include "base/Text.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/facebook/KivFacebookProfile.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/constant/PopUpErrorConstants.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SelectionController.h"
#include "logic/controller/UserLocalDiscoveryController.h"
#include "logic/presentation/FacebookUserProfileDataModel.h"
#include "logic/proxy/PvpProxy.h"
#include "platform/Device.h"
#include "support/QuizTest.h"

namespace ombrix {

namespace {

PvpController& matches()
{
    return PvpController::instance();
}

class OpponentsTest : public QuizTest {
protected:
    // Writes a match to the backend in which the player is to move first. The origin matters for
    // the limit, which counts matches from "Facebook" apart. The game knows of the match once it
    // has fetched its list.
    void startMatch(const Player& player, const Player& opponent, const char* origin = "Email")
    {
        const Json data = { { "origin", origin }, { "createdAt", clock().nowInSeconds() } };
        succeed(player, "/game/update",
            { { "connectionId", connect(player, opponent.id) }, { "state", "turn_" + player.id }, { "data", data } });
    }
};

TEST_F(OpponentsTest, ASearchFindsByNameOrAddressAndExplainsARefusal)
{
    const auto bob = signUp("bob");
    const auto ada = startPlaying("ada");
    startMatch(ada, signUp("cleo"));
    // Without this fetch the game would not know of the match with cleo and could not refuse her
    // as already challenged.
    await(matches().fetchPvps());

    const std::pair<const char*, const char*> refusals[] = {
        { "nobody", PopUpErrorConstants::OPPONENT_NOT_FOUND },
        { "nobody@example.com", PopUpErrorConstants::OPPONENT_NOT_FOUND },
        { "ada", PopUpErrorConstants::CHALLENGE_YOURSELF },
        { "ada@example.com", PopUpErrorConstants::CHALLENGE_YOURSELF },
        { "cleo", PopUpErrorConstants::ALREADY_CHALLENGING },
    };
    for (const auto& [text, refusal] : refusals) {
        const auto search = matches().searchOpponent(text);
        EXPECT_EQ(awaitPopUp(), refusal) << text;
        // The search stays open while its pop-up shows and fails only when that is dismissed, so
        // both states are checked around the dismissal.
        EXPECT_FALSE(search.isComplete());
        dismissPopUp();
        EXPECT_TRUE(search.hasFailed());
    }

    for (const auto* text : { "bob", "bob@example.com" }) {
        await(matches().searchOpponent(text));
        awaitScreen("DestinationScreen");
        EXPECT_EQ(SelectionController::instance().getOpponent()->id(), bob.id);
        // Going back restores the type selection, so that the search by address starts where the
        // one by name did.
        matches().backFromDestination();
        awaitScreen("TypeSelectionScreen");
    }
}

TEST_F(OpponentsTest, RandomMatchingNamesTheTwoBestDestinations)
{
    // The second best destination has 30 from the zoo alone. The best one reaches the level of 50
    // by adding up 40 for wildlife and 10 for category 102.
    startPlaying("ada", { { "hasSeenBot", true }, { "category", { { ZOO, 30 }, { WILDLIFE, 40 }, { "102", 10 } } } });
    // Ada is the only player so far, so there is nobody to match her with.
    matches().searchRandomOpponent();
    EXPECT_EQ(awaitPopUp(), PopUpErrorConstants::MATCHING_FAILED);
    dismissPopUp();

    const auto bob = signUp("bob");
    matches().searchRandomOpponent();
    awaitScreen("DestinationScreen");
    EXPECT_EQ(SelectionController::instance().getOpponent()->id(), bob.id);
    EXPECT_EQ(PvpProxy::instance().getOpponentChosenType(), PvpProxy::OPPONENT_TYPE_RANDOM);
    // The latest request is read, since the failed search before may have left one as well.
    const auto sent = backend.requests("/matching/find").back();
    EXPECT_EQ(sent.field("bestPlaylistId"), USA);
    EXPECT_EQ(sent.field("playlistLevel"), "50");
    EXPECT_EQ(sent.field("extraPlaylistId"), FRANCE);
}

TEST_F(OpponentsTest, TheLimitRefusesOnlyAboveItAndCountsFriendsApart)
{
    const auto ada = startPlaying("ada");
    // A friend's match, which must not use up the limit for the others.
    startMatch(ada, signUp("friend"), "Facebook");
    for (int count = 1; count <= 21; ++count) {
        startMatch(ada, signUp("rival" + std::to_string(count)));
        // With 20 rivals there are 21 matches in all, yet a new one is still allowed as the friend
        // is not counted. The 21st rival goes above the limit. The list is fetched each time,
        // because the answer rests on the matches the game knows.
        if (count >= 20) {
            await(matches().fetchPvps());
            EXPECT_EQ(matches().canCreateNewGame(), count == 20);
        }
    }
    EXPECT_TRUE(matches().canCreateNewFacebookGame());
}

TEST_F(OpponentsTest, ALateListOfContactsDoesNotBringItsScreenBack)
{
    const auto ada = startPlaying("ada");
    // Zoe is connected before bob, so "bob zoe" below shows that the contacts are sorted by name
    // and not by when they were met.
    connect(ada, signUp("zoe").id);
    connect(ada, signUp("bob").id);
    matches().showOpponentSelection();
    EXPECT_TRUE(screens->isLoading);
    awaitScreen("UserSelectionScreen");
    const auto names = mapped(
        matches().getContactList(), [](const Ref<KivUser>& user) { return UserProfileDataModel(user).displayName(); });
    EXPECT_EQ(join(names, " "), "bob zoe");

    // The contacts are known by now, so there is no loading to wait for. The screen is left before
    // settle lets any outstanding answer in, and that answer must not lead back to it.
    matches().showOpponentSelection();
    EXPECT_FALSE(screens->isLoading);
    matches().exitOpponentSelection();
    matches().showTypeSelection();
    settle();
    EXPECT_EQ(screens->current(), "TypeSelectionScreen");
}

TEST_F(OpponentsTest, FriendsShowOnlyOnceTheyHaveBeenFetched)
{
    startPlaying("ada");
    // Three attempts in a row: offline, refused by the social network with its own error, and
    // answered. Neither failure may stop the next attempt.
    Device::instance().setOnline(false);
    matches().showFacebookSelection();
    EXPECT_EQ(awaitPopUp(), KivSdkErrors::NOT_CONNECTED);
    dismissPopUp();

    Device::instance().setOnline(true);
    natives.facebook->answers = { { "friends", { { "error", "expired" } } } };
    matches().showFacebookSelection();
    EXPECT_EQ(awaitPopUp(), "expired");
    dismissPopUp();

    // Who comes under "friends" already plays, who comes under "invitableFriends" does not. The
    // friends are listed first, hence the indexes 0 and 1.
    natives.facebook->answers = Json::parse(R"({
        "friends": { "data": [{ "id": "1", "first_name": "Anna", "last_name": "Smith" }] },
        "invitableFriends": { "data": [{ "id": "2", "first_name": "Malcolm", "last_name": "X" }] } })");
    matches().showFacebookSelection();
    awaitScreen("FacebookUserSelectionScreen");
    const FacebookUserProfileDataModel anna(matches().getFacebookContactList().at(0), false);
    const FacebookUserProfileDataModel malcolm(matches().getFacebookContactList().at(1), false);
    EXPECT_TRUE(anna.isPlaying());
    EXPECT_FALSE(malcolm.isPlaying());
    // A short name takes the initial of the last name, as "Smith" gives "S.". A last name of a
    // single letter is left out, so "Malcolm X" becomes "Malcolm".
    EXPECT_EQ(anna.shortName(), "Anna S.");
    EXPECT_EQ(malcolm.shortName(), "Malcolm");
}

TEST_F(OpponentsTest, AFriendWhoHasPlayedLatelyIsNew)
{
    // Pairs anna's account with social identity 1. Friend 2 has no account behind it and so cannot
    // count as new.
    succeed(signUp("anna"), "/user/account/pairing/add", { { "fbToken", addSocialIdentity("1", "Anna") } });
    startPlaying("ada");
    natives.facebook->answers = Json::parse(R"({
        "friends": { "data": [{ "id": "1" }, { "id": "2" }] }, "invitableFriends": { "data": [] } })");
    await(matches().searchOpponent("anna"));
    await(matches().fetchFacebookFriends());
    // Marks the new ones among the contacts, so the friends have to be fetched before it runs.
    matches().computeContactsToBeSeen();

    EXPECT_TRUE(FacebookUserProfileDataModel(matches().getFacebookContactList().at(0), false).isNewUser());
    EXPECT_FALSE(FacebookUserProfileDataModel(matches().getFacebookContactList().at(1), false).isNewUser());
}

TEST_F(OpponentsTest, ANearbyPlayerIsListedOnceFetchedAndOnlyOnce)
{
    const auto ada = startPlaying("ada");
    const auto bob = signUp("bob");
    auto& nearby = UserLocalDiscoveryController::instance();
    EXPECT_EQ(gameNatives.discovery->advertisedName, ada.id);
    // Advertising follows this setting when the assistant starts: once unavailable, ada's id is no
    // longer given out.
    nearby.setAssistantAvailability(false);
    nearby.startAssistant();
    EXPECT_EQ(gameNatives.discovery->advertisedName, "");

    matches().showTypeSelection();
    // Of these peers one may remain: ada is the player herself, 404 belongs to nobody, and bob is
    // found twice.
    for (const auto& peer : { bob.id, ada.id, std::string("404"), bob.id })
        gameNatives.discovery->foundPeer(peer);
    // A peer brings nothing but an id. Until the user behind it has been fetched there is nothing
    // to list.
    EXPECT_TRUE(nearby.getFoundOpponent().empty());
    settle();
    EXPECT_EQ(mapped(nearby.getFoundOpponent(), &KivUser::id), std::vector { bob.id });

    // Opening the selection again begins a new search, so players found earlier do not linger.
    matches().showTypeSelection();
    EXPECT_TRUE(nearby.getFoundOpponent().empty());
}

}

}
