#include "logic/appConfig/GameConfig.h"

#include "support/PlatformTest.h"

namespace ombrix {

using Configurations = PlatformTest;
using enum GameConfig::Edition;

TEST_F(Configurations, FollowTheEnvironmentAndTheEdition)
{
    struct Case {
        const char* environment;
        GameConfig::Edition edition;
        const char* iosKey;
        const char* graphNamespace;
        const char* botId;
    };
    for (const auto& [environment, edition, iosKey, graphNamespace, botId] : std::initializer_list<Case> {
             { "prod", Free, "KQ4TRW8PLM2ZXC5VBN7D", "kestrova", "1000000000000001" },
             { "dev", Premium, "PW7LKM3QRT9HJC4XNB2G", "kestrova", "1000000000000001" },
             { "stage", Premium, "QN2JHW7RMP5KTL8XBC4A", "ob-stage", "1000000000000001" },
             { "test", Free, "MC6XHQ2WTL8RKP4NBJ9S", "ob-stage", "1000000000000002" },
         }) {
        SCOPED_TRACE(environment);
        const auto config = GameConfig::choose(environment, edition);
        EXPECT_EQ(config.IOS_FLURRY_KEY, iosKey);
        EXPECT_EQ(config.OPENGRAPH_NAMESPACE, graphNamespace);
        EXPECT_EQ(config.BOT_ID, botId);
        EXPECT_EQ(config.HAS_AD, edition == Free);
        EXPECT_EQ(config.ANDROID_APP_ID.ends_with("Plus"), edition == Premium);
        EXPECT_THAT((std::array { config.ANDROID_FLURRY_KEY, config.FACEBOOK_APP, config.OPENGRAPH_NUDGE_OBJECT_ID,
                        config.IOS_APP_ID }),
            testing::Each(testing::Ne("")));
    }
}

}
