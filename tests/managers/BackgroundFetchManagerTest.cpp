/*
 * Drives the background fetch manager against a scripted extension and checks both of its ends:
 * the calls that reach the phone, and the games and contacts that reach the store. In both tests a
 * player signs up, the manager gets a path to fetch, and the script then sets what the extension
 * returns as fetched data. takeCalls empties the record each time, so every expectation covers
 * just the steps since the one before it.
 */
#include "managers/BackgroundFetchManager.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"

#include "DeviceServiceTest.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/multiplayergame/MultiplayerGameService.h"

namespace ombrix {

namespace {

namespace fetch = extension::backgroundFetch;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using BackgroundFetchManagerTest = DeviceServiceTest;

TEST_F(BackgroundFetchManagerTest, TheAddressIsKeptSealedAcrossStartsAndGoneAfterLogOut)
{
    auto& phone = script(fetch::ID);
    auto manager = make<BackgroundFetchManager>();
    manager->updateFetchUrl("/game/list");
    // Before the sign-up the path leads to no call at all, not even a cancelAll.
    EXPECT_THAT(phone.takeCalls(), IsEmpty());

    const auto ada = signUpHere("ada");
    for (const auto* path : { "/game/list", "/game/list", "" })
        manager->updateFetchUrl(path);
    const auto calls = phone.takeCalls();
    // Three updates give one cancelAll and one register: the repeated path and the empty one add
    // nothing.
    ASSERT_THAT(calls,
        ElementsAre("cancelAll",
            testing::AllOf(testing::StartsWith(R"(register["remote-notification","https://)"),
                HasSubstr("/api/game/list?authToken=" + ada.token + "&clientVersion=1.0.0&apiVersion=1.4.0"))));
    EXPECT_FALSE(isOnDisk(ada.token));
    EXPECT_EQ(countLogged(ada.token), 0);

    restart();
    manager = make<BackgroundFetchManager>();
    // The new manager registers the same address although nobody called updateFetchUrl again, so
    // it was read back from what the first run stored.
    EXPECT_THAT(phone.takeCalls(), testing::Contains(calls.back()));

    // The other test consumes an empty object with success, so the failure expected below comes
    // from clean and not from this data.
    phone.results[fetch::DATA] = Json::object();
    manager->clean();
    EXPECT_FALSE(manager->isUserDataCached());
    EXPECT_TRUE(manager->consumeCachedUserData().hasFailed());
    EXPECT_THAT(phone.takeCalls(), ElementsAre("cancelAll"));
    restart();
    manager = make<BackgroundFetchManager>();
    // The dispose belongs to the earlier context. No register follows it, so the address did not
    // outlive clean.
    EXPECT_THAT(phone.takeCalls(), ElementsAre("dispose"));
}

TEST_F(BackgroundFetchManagerTest, MergesFetchedMatchesFetchingUnknownContactsAndRemovesNone)
{
    auto& phone = script(fetch::ID);
    const auto ada = signUpHere("ada");
    const auto manager = make<BackgroundFetchManager>();
    manager->updateFetchUrl("/game/list");
    const auto contactId = connect(signUp("bob"), ada.id);
    // The merge can only prove that it fetches unknown contacts if the store does not hold this
    // one yet.
    ASSERT_FALSE(Kiv::store().getModel<KivDuo>(contactId));

    phone.results[fetch::DATA]["update"]["game"][contactId] = { { "state", "turn_" + ada.id } };
    ASSERT_TRUE(manager->isUserDataCached());
    const auto merge = manager->consumeCachedUserData();
    // clearData has already been sent before the merge is awaited.
    EXPECT_EQ(phone.takeCalls().back(), "clearData");
    const auto games = await(merge);
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(games[0]->state(), KivMultiplayerGame::MY_TURN);
    EXPECT_THAT(Kiv::store().getModel<KivDuo>(contactId)->games(), ElementsAre(games[0]));

    // Data without an update, data that is no object and games of the wrong type all end in an
    // empty success, and the game merged earlier stays cached.
    for (const auto* data : { "{}", "7", R"({"update": {"game": "junk"}})" }) {
        phone.results[fetch::DATA] = *parseJson(data);
        EXPECT_THAT(await(manager->consumeCachedUserData()), IsEmpty());
    }
    EXPECT_THAT(Kiv::multiplayerGameService().getCachedGames(), testing::Contains(games[0]));
}

}

}
