/*
 * Plays turn-based matches between two contacts. TwoPhonesTest switches between the profiles of
 * two signed-up players and lets real requests carry the moves, so it shows what each side sees of
 * the other's turn. MultiplayerGameServiceTest stays on one phone and hands records straight to
 * the service, to check how states and data are read, which calls are refused and which lists may
 * remove cached matches.
 */
#include "ContactFixture.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/connection/KivConnection.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"

#include "kivsdk/services/app/AppService.h"
#include "kivsdk/services/connection/group/KivGroup.h"
#include "kivsdk/services/multiplayergame/MultiplayerGameService.h"

namespace ombrix {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// Looked up at each call, because the tests change profiles between calls.
MultiplayerGameService& games()
{
    return Kiv::multiplayerGameService();
}

/// The server tells a move from a repeat by its "createdAt".
Json move(int number, Json data = Json::object())
{
    // "data" is the function's own copy, so the caller's value stays as it was. For instance,
    // move(2) with the word "ping" yields both "word" and a "createdAt" of 2.
    data["createdAt"] = number;
    return data;
}

class TwoPhonesTest : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        // The last name signed up is the phone in hand when a test begins, hence ann's.
        for (const auto* name : { "ben", "ann" }) {
            switchProfile(name);
            signUpHere(name);
        }
    }

    void pickUpPhoneOf(const std::string& name)
    {
        // Requests still running on the current phone must finish before its profile is put away.
        settle();
        switchProfile(name);
    }

    Ref<KivDuo> find(const std::string& name)
    {
        return await(Kiv::userService().searchUserByUserName(name))->defaultDuo();
    }
    // Asks the server rather than the cache; at() throws if it lists no match.
    Ref<KivMultiplayerGame> fetchMatch() { return await(games().getGames()).at(0); }
};

TEST_F(TwoPhonesTest, PlayersPassAMatchBackAndForthAndAStaleNudgeLosesNoMove)
{
    const auto duo = find("ben");
    const auto created = await(games().createOrUpdateGame(duo, "myTurn", move(1)));
    EXPECT_EQ(created->id(), duo->id() + ":Ombrix");
    // The same duo and app mean the same match: the object returned by the first call changes its
    // state.
    await(games().createOrUpdateGame(duo, "opponentTurn", move(2, { { "word", "ping" } })));
    EXPECT_EQ(created->state(), "opponentTurn");

    pickUpPhoneOf("ben");
    auto match = fetchMatch();
    EXPECT_EQ(match->connection(), find("ann"));
    // What ann sent as "opponentTurn" is ben's turn when read on his phone.
    EXPECT_EQ(match->state(), "myTurnNew");
    EXPECT_EQ(match->getData("word"), "ping");
    // Scores are keyed by user id. Ben sends only his own, so ann later reads 1 for her opponent
    // and 0 for herself.
    const Json reply = { { "word", "pong" }, { "globalScores", { { Kiv::me()->id(), 1 } } } };
    await(games().createOrUpdateGame(match->connection(), "opponentTurn", move(3, reply)));

    pickUpPhoneOf("ann");
    // Read from the cache on purpose: ben has moved, but ann's phone still believes that it is his
    // turn.
    match = games().getCachedGames().at(0);
    ASSERT_EQ(match->state(), "opponentTurn");
    // The notification still goes out, and afterwards the match holds ben's move instead of ann's
    // outdated state.
    EXPECT_EQ(await(games().nudgeGame(match, "Your turn!", true)), match);
    EXPECT_EQ(backend.requests("/client/notification/send").at(0).field("recipientId"), match->opponent()->id());
    EXPECT_EQ(match->state(), "myTurn");
    EXPECT_EQ(match->getData("word"), "pong");
    EXPECT_EQ(match->opponentGlobalScore(), 1);
    EXPECT_EQ(match->myGlobalScore(), 0);
}

TEST_F(TwoPhonesTest, AfterBothDeleteAMatchANewOneStartsEmpty)
{
    const auto duo = find("ben");
    await(games().createOrUpdateGame(duo, "myTurn", move(1, { { "word", "old" } })));
    const auto match = await(games().createOrUpdateGame(duo, "opponentTurn", move(2)));
    EXPECT_EQ(await(games().deleteGame(match)), match);
    EXPECT_THAT(duo->games(), IsEmpty());

    pickUpPhoneOf("ben");
    // The first deletion removes the match only from ann's phone; the server still lists it for
    // ben, as "deleted".
    const auto ended = fetchMatch();
    EXPECT_EQ(ended->state(), "deleted");
    await(games().deleteGame(ended));
    EXPECT_EQ(backend.requests("/game/update").back().field("state"), "deleted");
    EXPECT_THAT(await(games().getGames()), IsEmpty());
    await(games().createOrUpdateGame(find("ann"), "myTurn", move(3)));

    pickUpPhoneOf("ann");
    EXPECT_EQ(fetchMatch()->getData("createdAt"), 3);
    // The old word is gone, so the new match was not merged with the data of the deleted one.
    EXPECT_TRUE(fetchMatch()->getData("word").is_null());
}

class MultiplayerGameServiceTest : public ContactFixture {
protected:
    // Attaches the record to the duo with ben without a request; an "appId" in the record counts
    // over the app passed here.
    Ref<KivMultiplayerGame> receive(const Json& record)
    {
        return games().attachGame(record, duo(), Kiv::app(), "test");
    }
};

TEST_F(MultiplayerGameServiceTest, ReadsTheRawStateFromThePlayersSide)
{
    // States are read as ann. Flags follow the id after an underscore, so "firstTurn" glued to her
    // id makes it somebody else's turn. "firstTurn" matters only on her own turn and "canNudge"
    // only on the opponent's.
    const std::pair<std::string, const char*> cases[] = {
        { "turn_" + ann.id, "myTurn" },
        { "turn_" + ann.id + "_firstTurn", "myTurnNew" },
        { "turn_" + ann.id + "_canNudge", "myTurn" },
        { "turn_" + ann.id + "firstTurn", "opponentTurn" },
        { "turn_" + ben.id + "_firstTurn", "opponentTurn" },
        { "turn_" + ben.id + "_firstTurn_canNudge", "opponentTurnNudge" },
        { "deletedBy_" + ann.id, "deleted" },
        { "turn", "opponentTurn" },
        { "", "" },
    };
    for (const auto& [raw, derived] : cases)
        EXPECT_EQ(receive({ { "state", raw } })->state(), derived) << raw;
}

TEST_F(MultiplayerGameServiceTest, MergesBothKindsOfDataAndSignalsOnlyANewState)
{
    int changes = 0;
    games().gameStateChanged.add(this, [&] { ++changes; });
    // "customData" is JSON text and "data" an object. Both are merged, and "data" wins for the
    // shared key: b becomes 2 while a stays 1.
    const Json record = { { "appId", "Ombrix" }, { "state", "turn_1" }, { "lastUpdatedAt", 1700000000 },
        { "customData", R"({"a": 1, "b": 1})" }, { "data", { { "b", 2 } } } };
    games().processGameData(record, duo(), true);
    // The same record again changes no state, so the count remains 1.
    const auto game = games().processGameData(record, duo(), true);

    EXPECT_EQ(toJsonText(game->_data), R"({"a":1,"b":2})");
    EXPECT_EQ(game->lastActionAt(), "1700000000");
    EXPECT_EQ(changes, 1);
}

TEST_F(MultiplayerGameServiceTest, RefusesWhatCannotBeSentWithoutARequest)
{
    const auto foreign = receive({ { "appId", "Merrowin" } });
    // Forgets the requests made while setting up, since the test ends by expecting none.
    backend.takeRequests();
    // In turn: passing the turn in, or deleting, a match that this app does not have with ben; a
    // group in place of a duo; and a match of another app. All four calls are made before the
    // first error is awaited.
    for (const auto& refused :
        { games().createOrUpdateGame(duo(), "opponentTurn"), games().createOrUpdateGame(duo(), "deleted"),
            games().createOrUpdateGame(make<KivGroup>("5"), "myTurn"), games().deleteGame(foreign) })
        EXPECT_TRUE(awaitError(refused).isNothing());
    awaitError(games().getGames(nullptr, Kiv::appService().getCachedApp("Brontal")));
    // Gives a request that starts late the chance to show up.
    settle();
    EXPECT_THAT(backend.requests(), IsEmpty());
}

TEST_F(MultiplayerGameServiceTest, OnlyAFullListRemovesRecordsAndOnlyThoseOfItsApp)
{
    const auto foreign = receive({ { "appId", "Merrowin" } });
    receive({ { "state", "turn_" + ann.id } });

    // The answers are empty, but a list narrowed to a duo or an app is no proof that a match has
    // ended, so both records stay.
    EXPECT_THAT(await(games().getGames(duo(), Kiv::app())), IsEmpty());
    EXPECT_THAT(await(games().getGames(duo())), IsEmpty());
    EXPECT_THAT(games().getCachedGamesOfUser(duo()->user()), SizeIs(2));

    // The unrestricted list does remove the app's own match, and leaves the one of the other app
    // alone.
    await(games().getGames());
    EXPECT_THAT(duo()->games(), ElementsAre(foreign));
    EXPECT_THAT(games().getCachedGames(), ElementsAre(foreign));
}

TEST_F(MultiplayerGameServiceTest, ReadsTheOlderListForm)
{
    // A flat record that carries the contact and the user itself and names no app; it must end up
    // in the existing duo.
    const Json record = { { "contactId", contactId }, { "userId", ben.id }, { "state", "turn_" + ann.id } };
    backend.replaceAnswers({ "/game/list" }, toJsonText({ { "games", Json::array({ record }) } }));
    const auto listed = await(games().getGames());
    ASSERT_THAT(listed, SizeIs(1));
    EXPECT_EQ(duo()->games(), listed);
}

}

}
