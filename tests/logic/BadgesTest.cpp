#include "PlayerTest.h"
#include "logic/model/Category.h"
#include "logic/proxy/NotificationNewBadgesProxy.h"

namespace ombrix {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BadgesTest : public PlayerTest {
protected:
    static NotificationNewBadgesProxy& badges() { return NotificationNewBadgesProxy::instance(); }

    static Ref<Category> category(const char* id, double availableOn = 0)
    {
        return make<Category>(Json { { "id", id }, { "availableOn", availableOn } });
    }

    /// Every mark has to come back from the server.
    void saveAndRestart()
    {
        settle();
        restart();
    }
};

TEST_F(BadgesTest, CategoryMarksFadeAsThePlayerLeavesTheirList)
{
    startPlaying("ada");
    const std::vector categories
        = { category("old"), category("unlocked"), category("obtained"), category("added", 1000) };
    badges().addsCategoryNewlyUnlocked("unlocked");
    badges().addsCategoryNewlyPurchased("obtained");
    saveAndRestart();
    EXPECT_EQ(badges().computeDestinationBadge(categories, USA), 3);
    EXPECT_EQ(badges().computeDestinationBadge(categories, USA, false), 2);

    for (const bool staysMarked : { true, true, false }) {
        badges().hasSeenCategoriesInDestination(categories, USA);
        saveAndRestart();
        EXPECT_EQ(badges().computeDestinationBadge(categories, USA), 0);
        EXPECT_EQ(badges().isCategoryNewlyPurchased("obtained"), staysMarked);
    }
    EXPECT_EQ(badges().computeDestinationBadge({ category("later", 2000) }, USA), 1);
}

TEST_F(BadgesTest, AFriendIsNewOnlyOnce)
{
    startPlaying("ada");
    badges().updateJoinedFriends({ "idle" }, { "new" });
    badges().updateJoinedFriends({ "new" }, { "idle" });
    EXPECT_THAT(badges().getCachedFacebookFriendsToSee(), ElementsAre("new"));

    badges().cleanJoinedFriends();
    saveAndRestart();
    badges().updateJoinedFriends({}, { "new" });
    EXPECT_THAT(badges().getCachedFacebookFriendsToSee(), IsEmpty());
}

TEST_F(BadgesTest, OnlyDestinationsAddedAfterTheFirstLookAreNew)
{
    startPlaying("ada");
    EXPECT_FALSE(badges().isDestinationNew(FRANCE));
    badges().markDefaultDestinationAsAlreadySeen({ USA });
    badges().markDefaultDestinationAsAlreadySeen({ USA, FRANCE });
    EXPECT_FALSE(badges().isDestinationNew(USA));
    EXPECT_TRUE(badges().isDestinationNew(FRANCE));
    badges().markDestinationAsSeen(FRANCE);
    EXPECT_FALSE(badges().isDestinationNew(FRANCE));
}

}

}
