/*
 * Turns an environment name and an edition into the values the game runs with. The static choice
 * first settles on one of six known pairs. The protected constructor then sets the limits and the
 * advertising switch from the edition alone and reads keys and account ids from the settings,
 * which must therefore be ready before a configuration is chosen.
 */
#include "logic/appConfig/GameConfig.h"

#include "kivsdk/core/Kiv.h"
#include "platform/Settings.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

using enum GameConfig::Edition;

/// Where a configuration finds its values in the settings.
struct Build {
    std::string_view environment;
    GameConfig::Edition edition;
};

constexpr Build ProdGameConfig = { Kiv::ENVIRONMENT_PROD, Free };
constexpr Build StageGameConfig = { Kiv::ENVIRONMENT_STAGE, Free };
constexpr Build TestGameConfig = { Kiv::ENVIRONMENT_TEST, Free };
constexpr Build PlusProdGameConfig = { Kiv::ENVIRONMENT_PROD, Premium };
constexpr Build PlusStageGameConfig = { Kiv::ENVIRONMENT_STAGE, Premium };
constexpr Build PlusTestGameConfig = { Kiv::ENVIRONMENT_TEST, Premium };

}

GameConfig GameConfig::choose(std::string_view environment, Edition edition)
{
    // Production of the wanted edition stands unless a pair below matches both values, so an
    // unknown name such as "demo" with Premium ends as production Premium.
    auto chosen = edition == Premium ? PlusProdGameConfig : ProdGameConfig;
    for (const auto& build : { StageGameConfig, PlusStageGameConfig, TestGameConfig, PlusTestGameConfig }) {
        if (build.environment == environment && build.edition == edition)
            chosen = build;
    }
    return { chosen.environment, chosen.edition };
}

GameConfig::GameConfig(std::string_view environment, Edition edition)
    : FACEBOOK_SUFFIX(edition == Premium ? "plus" : "")
    , HAS_AD(edition == Free)
    , MAX_NON_FACEBOOK_PVP(edition == Premium ? 40 : 20)
    , MAX_FACEBOOK_PVP(edition == Premium ? 100 : 80)
{
    const auto& settings = Settings::instance();
    const auto* editionName = edition == Premium ? "premium" : "free";
    // Tests share the outside services' accounts with staging, and have only a bot of their own.
    const auto* accounts = environment == Kiv::ENVIRONMENT_PROD ? Kiv::ENVIRONMENT_PROD : Kiv::ENVIRONMENT_STAGE;
    const auto ofEdition
        = [&](std::string_view name) { return settings.text(fmt::format("editions.{}.{}", editionName, name)); };
    const auto ofAccounts
        = [&](std::string_view name) { return settings.text(fmt::format("environments.{}.{}", accounts, name)); };

    // The edition sits inside the account group here: a free build reads "analyticsKeys.free.ios"
    // under its environment, while the store ids below have the edition near the top of their
    // path.
    IOS_FLURRY_KEY = ofAccounts(fmt::format("analyticsKeys.{}.ios", editionName));
    ANDROID_FLURRY_KEY = ofAccounts(fmt::format("analyticsKeys.{}.android", editionName));
    OPENGRAPH_NAMESPACE = ofAccounts("graphNamespace");
    FACEBOOK_APP = ofAccounts("socialAppId");
    OPENGRAPH_NUDGE_OBJECT_ID = ofAccounts("nudgeObjectId");
    // Built from `environment` and not from `accounts`: going through ofAccounts would give tests
    // the bot of staging.
    BOT_ID = settings.text(fmt::format("environments.{}.botId", environment));
    IOS_APP_ID = ofEdition("appStoreId");
    ANDROID_APP_ID = ofEdition("androidPackage");
}

}
