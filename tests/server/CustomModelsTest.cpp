/*
 * Saves and reads players' model records through the server and compares what the owner and
 * another player get back. A request names the record's owner apart from the caller, so one player
 * can address another's record. A batch that joins tracking with saving is sent malformed, then
 * valid, then repeated.
 */
#include "GameBackendTest.h"

namespace ombrix {
namespace {

class CustomModelsTest : public GameBackendTest {
protected:
    static Json saving(const char* model, const Player& owner, const Json& data)
    {
        return { { "update", { { model, { { owner.id, { { "data", data } } } } } } } };
    }

    // Because of at(), an answer that lacks the model altogether throws, while a record withheld
    // from the reader comes back as null.
    Json read(const Player& reader, const char* model, const std::string& ownerId)
    {
        const Json answer = succeed(reader, "/models/get", { { "batch", { { model, Json::array({ ownerId }) } } } });
        return member(answer.at("update").at(model), ownerId);
    }

    // The null member has to survive the round trip, since whole records are compared with this
    // value.
    const Json progress = { { "destination", { { "7", 12 } } }, { "weeklyScore", nullptr } };
};

TEST_F(CustomModelsTest, OthersReadProgressButNeitherWriteItNorSeeWalletOrBadges)
{
    const Json saved = member(succeed(ada, "/models/set", saving("user", ada, progress)), "update", "user", ada.id);
    succeed(ada, "/models/set", saving("notifNewBadges", ada, { { "friendsSeenIds", { "901" } } }));
    EXPECT_EQ(member(saved, "purchasedItems", "coins"), 100);
    EXPECT_EQ(read(ada, "user", ada.id), saved);
    EXPECT_NE(read(ada, "notifNewBadges", ada.id), nullptr);

    EXPECT_EQ(call(bob, "/models/set", saving("user", ada, { { "iCount", 1 } }))["error"], "NOT_FOUND");
    // Equality with the data alone shows both that iCount was not stored and that Bob gets no
    // wallet.
    EXPECT_EQ(read(bob, "user", ada.id), (Json { { "data", progress } }));
    EXPECT_EQ(read(bob, "notifNewBadges", ada.id), nullptr);
    EXPECT_FALSE(succeed(bob, "/user/" + ada.id + "/get").contains("purchasedItems"));
    EXPECT_EQ(read(bob, "souvenirProgress", ada.id), nullptr);
    EXPECT_GT(intAt(member(read(bob, "user", botId), "data", "highScore"), "score"), 0);
}

TEST_F(CustomModelsTest, ABatchSavesAndTracksOnceOrNotAtAll)
{
    const auto send = [&](const Json& events) {
        const Json batch = { { "/tracking/event/batch", { { "eventData", events } } },
            { "/models/set", saving("user", ada, progress) } };
        return call(ada, "/batching/saveAndTrack/batch", { { "batch", batch } });
    };
    // The tracking half is malformed, so the valid save beside it must be dropped too.
    EXPECT_EQ(send("no list")["error"], "INVALID_INPUT");
    EXPECT_EQ(read(bob, "user", ada.id), nullptr);

    const Json events = Json::array({ { { "name", "played" } } });
    // Sent twice: the second answer still carries the saved progress, yet one event is tracked.
    send(events);
    EXPECT_EQ(member(send(events), "/models/set", "update", "user", ada.id, "data"), progress);
    EXPECT_EQ(backend.server().tracking.events().size(), 1);
}

}
}
