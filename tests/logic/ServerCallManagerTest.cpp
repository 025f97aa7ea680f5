#include "logic/manager/ServerCallManager.h"

#include "logic/model/IPurchasable.h"
#include "support/GameTest.h"

namespace ombrix {

namespace {

struct Item : IPurchasable {
    explicit Item(std::string type)
        : _type(std::move(type))
    {
    }

    std::string name() const override { return "Sweets"; }
    std::string type() const override { return _type; }
    std::string id() const override { return "7"; }
    int cost() const override { return 150; }

    std::string _type;
};

}

class ServerCalls : public GameTest {
protected:
    static ServerCallManager& calls() { return ServerCallManager::instance(); }

    SeenRequest lastRequest(std::string_view path)
    {
        settle();
        return backend.requests(path).at(backend.requests(path).size() - 1);
    }
};

TEST_F(ServerCalls, QuizDataComesFromTheBucketAndAnIdCannotLeaveItsFolder)
{
    EXPECT_TRUE(await(calls().loadDestinations()).is_structured());
    EXPECT_TRUE(await(calls().loadImagesDefinitionsForDestination("6473924464345088")).is_structured());

    awaitError(calls().loadImagesDefinitionsForDestination("x/../categories"));
    EXPECT_THAT(lastRequest("images-").url, testing::EndsWith("/quizData/images-x%2F..%2Fcategories.json"));
}

TEST_F(ServerCalls, SendOnlyTheFieldsThatApply)
{
    startPlaying("ada");

    calls().searchRandomOpponent("", 0, "");
    EXPECT_THAT(lastRequest("/matching/find").fields,
        testing::UnorderedElementsAre(
            testing::Key("authToken"), testing::Key("clientVersion"), testing::Key("apiVersion")));
    calls().searchRandomOpponent("12", 0, "");
    EXPECT_EQ(lastRequest("/matching/find").field("playlistLevel"), "0");

    calls().purchaseItem({ { "receipt", "{}" } }, Item("category"));
    EXPECT_EQ(lastRequest("/shop/purchase").field("productId"), std::nullopt);
    calls().purchaseItem({ { "receipt", "{}" } }, Item("levelup"));
    EXPECT_EQ(lastRequest("/shop/purchase").field("productId"), "7");

    await(calls().getPurchasableItems());
    EXPECT_EQ(lastRequest("/shop/list").field("stores"), R"(["Local"])");
    EXPECT_EQ(lastRequest("/shop/list").field("isForPremiumApp"), "false");
}

TEST(PopUpData, FillsTheFirstPlaceholdersOfAPurchaseAndWithholdsTagsUntilAsked)
{
    EXPECT_EQ(CustomTextData(Item("category")).formatText("{item} for {price}? {item}"), "Sweets for 150? {item}");

    SharedImageData score(nullptr, "Tag Bob", "901");
    EXPECT_EQ(score.tags(), "");
    score.setTagStatus(true);
    EXPECT_EQ(score.tags(), "901");
}

}
