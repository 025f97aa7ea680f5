/*
 * Drives two game services, Game Center and Google Play, through one set of methods. init() reads
 * the status saved by the last run and starts each service that is supported. Both report back to
 * onStatus(), which sets the signed-in flag, saves it for the next run and notifies listeners.
 * Achievements are reported only while that flag is set, and go to Google Play whenever it is
 * supported, otherwise to Game Center.
 */
#include "managers/GameCenterManager.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/natives/IStorageManager.h"
#include "logic/Logger.h"
#include "logic/presentation/SouvenirViewModel.h"
#include "platform/Extensions.h"

namespace ombrix {

namespace {

namespace games = extension::games;

constexpr auto GROUP_PREFIX = "grp.ombrix.free.";
constexpr auto GAME_CENTER_AUTHENTICATED_STORAGE_KEY = "GameCenterAuthentication.file";
constexpr auto AUTHENTICATED = "authenticated";
constexpr auto NOT_AUTHENTICATED = "notAuthenticated";
constexpr auto NO_GAME_CENTER = "GameCenter not supported";

enum class Meaning { SignedIn, SignedOut, Reported, NotReported };

struct Status {
    Meaning meaning;
    const char* logLine;
};

// Codes of both services, mapped to what they mean here. onStatus() ignores a code that is not
// listed, so a new one needs an entry to have any effect.
const std::map<std::string, Status> STATUSES {
    { games::PLAYER_AUTHENTICATED, { Meaning::SignedIn, "GameCenter player authenticated" } },
    { games::PLAYER_NOT_AUTHENTICATED, { Meaning::SignedOut, "GameCenter player not authenticated" } },
    { games::ON_SIGN_IN_SUCCESS, { Meaning::SignedIn, "GooglePlayServices onSignInSuccess" } },
    { games::ON_SIGN_OUT_SUCCESS, { Meaning::SignedOut, "GooglePlayServices onSignOutSuccess" } },
    { games::ON_SIGN_IN_FAIL, { Meaning::SignedOut, "GooglePlayServices onSignInFail" } },
    { games::ACHIEVEMENT_REPORTED, { Meaning::Reported, "GameCenter onLocalPlayerAchievementReported" } },
    { games::SCORE_REPORTED, { Meaning::Reported, "GameCenter onLocalPlayerScoreReported" } },
    { games::ACHIEVEMENT_REPORT_FAILED, { Meaning::NotReported, "GameCenter onLocalPlayerAchievementReportFailed" } },
    { games::SCORE_REPORT_FAILED, { Meaning::NotReported, "GameCenter onLocalPlayerScoreReportFailed" } },
};

void logFailure(std::string_view title, const Json& result)
{
    if (hasMember(result, "error"))
        Logger::error(std::string(title) + textAt(result, "error"));
}

}

GameCenterManager::GameCenterManager()
    : _gameCenter(games::IOS_ID)
    , _googlePlay(games::ANDROID_ID)
{
}

void GameCenterManager::init()
{
    // Read once, before either service starts, because a status arriving during the start
    // overwrites the stored text.
    const auto savedStatus = Kiv::storage().loadText(GAME_CENTER_AUTHENTICATED_STORAGE_KEY);
    startGameCenter(savedStatus);
    startGooglePlay(savedStatus);
}

void GameCenterManager::startGameCenter(const std::optional<std::string>& savedStatus)
{
    if (!_gameCenter.isSupported()) {
        Logger::info(NO_GAME_CENTER);
        return;
    }
    _gameCenter.status.add(this, &GameCenterManager::onStatus);
    // With nothing saved, as on a first run, the player is not asked to sign in; only a saved
    // status other than signed out leads to it.
    if (savedStatus && savedStatus != NOT_AUTHENTICATED)
        signInToGameCenter();
    Logger::info("GameCenter supported");
}

void GameCenterManager::startGooglePlay(const std::optional<std::string>& savedStatus)
{
    if (!isUsingGooglePlay()) {
        Logger::info("GooglePlayServices not supported");
        return;
    }
    _googlePlay.status.add(this, &GameCenterManager::onStatus);
    // An empty status also differs from NOT_AUTHENTICATED, so a first run gets here too and uses
    // START_AT_LAUNCH, while a saved sign-in uses SIGN_IN. After a sign-out or a failed sign-in
    // nothing is called until authenticatePlayer().
    if (savedStatus != NOT_AUTHENTICATED)
        _googlePlay.call(savedStatus ? games::SIGN_IN : games::START_AT_LAUNCH);
    Logger::info("GooglePlayServices supported");
}

void GameCenterManager::authenticatePlayer()
{
    if (isUsingGooglePlay())
        _googlePlay.call(games::SIGN_IN);
    else
        signInToGameCenter();
}

void GameCenterManager::signInToGameCenter()
{
    if (!_gameCenter.isSupported() || hasMember(_gameCenter.call(games::SIGN_IN), "error"))
        Logger::info(NO_GAME_CENTER);
}

void GameCenterManager::signOutFromGooglePlay()
{
    _googlePlay.call(games::SIGN_OUT);
}

void GameCenterManager::updateAchievements(const std::vector<Ref<SouvenirViewModel>>& achievements)
{
    if (!_activated)
        return;
    for (const auto& souvenir : achievements) {
        for (int tier = 0; tier < souvenir->numberTrophies(); ++tier)
            reportTier(*souvenir, tier);
    }
}

void GameCenterManager::reportTier(const SouvenirViewModel& souvenir, int tier)
{
    // Completion runs from 0 to 1. With three tiers, one trophy obtained and 40 percent
    // completion, tier 0 reports 1, while tiers 1 and 2 both report 0.4.
    const double completion = souvenir.numberTrophiesObtained() > tier ? 1 : souvenir.percentageCompletion() / 100.0;
    if (!isUsingGooglePlay()) {
        logFailure("GameCenter reportAchievement error: ",
            _gameCenter.call(games::REPORT_ACHIEVEMENT, GROUP_PREFIX + souvenir.getId(tier), completion));
    } else if (souvenir.numberTrophies() > 1) {
        // On Google Play a souvenir with several tiers sends partial progress. One with a single
        // tier is sent without a completion value, and only once it is complete.
        _googlePlay.call(games::REPORT_ACHIEVEMENT, textOrNull(souvenir.getAndroidId(tier)), completion);
    } else if (completion == 1) {
        _googlePlay.call(games::REPORT_ACHIEVEMENT, textOrNull(souvenir.getAndroidId(tier)));
    }
}

void GameCenterManager::showAchievements()
{
    if (_activated)
        logFailure("GameCenter showAchievements error: ",
            (isUsingGooglePlay() ? _googlePlay : _gameCenter).call(games::SHOW_ACHIEVEMENTS));
}

void GameCenterManager::onStatus(const std::string& code, const std::string&)
{
    if (!STATUSES.contains(code))
        return;
    // A copy of the entry; at() would throw for an unknown code, hence the check above.
    const auto [meaning, logLine] = STATUSES.at(code);
    if (meaning == Meaning::NotReported)
        Logger::error(logLine);
    else
        Logger::info(logLine);

    // Reports of scores and achievements are only logged. For the rest, the flag and the storage
    // are updated before the dispatch, so listeners that read activated() see the new state.
    if (meaning == Meaning::SignedIn || meaning == Meaning::SignedOut) {
        _activated = meaning == Meaning::SignedIn;
        Kiv::storage().storeText(GAME_CENTER_AUTHENTICATED_STORAGE_KEY, _activated ? AUTHENTICATED : NOT_AUTHENTICATED);
        _statusChanged.dispatch();
    }
}

}
