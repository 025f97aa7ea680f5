/*
 * Runs the step between the end of a turn and the next screen. A turn counter in UserProxy picks a
 * name from the schedule in InsterstitialDataProxy, and the name selects the rate screen, another
 * interstitial or none. With none, showScreenAfterInterstitial follows at once.
 */
#include "logic/controller/InterstitialController.h"

#include "kivsdk/services/user/KivProfile.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/Game.h"
#include "logic/Logger.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/controller/ShareController.h"
#include "logic/controller/WeeklyResultController.h"
#include "logic/manager/IOBFacebook.h"
#include "logic/manager/ServerCallManager.h"
#include "logic/model/Pvp.h"
#include "logic/proxy/InsterstitialDataProxy.h"
#include "logic/proxy/PvpProxy.h"
#include "logic/proxy/UserProxy.h"

namespace ombrix {

namespace {

// Reads the counter without moving it, so the ad check can be repeated without using up a turn.
std::string nextInterstitial()
{
    return InsterstitialDataProxy::instance().getInterstitialNameForCount(UserProxy::instance().getInterstitialTurn());
}

/// Empty without a current match, or when its opponent is not on the social network.
std::string opponentFacebookId()
{
    const auto pvp = PvpProxy::instance().getCurrentPvp();
    const auto opponent = pvp ? pvp->opponent() : nullptr;
    return opponent && opponent->profile() ? opponent->profile()->facebookID() : "";
}

}

void InterstitialController::fetchData()
{
    ServerCallManager::instance()
        .loadInterstitialData()
        .onSuccess(&InsterstitialDataProxy::instance(), &InsterstitialDataProxy::ingestData)
        .onError([] { Logger::error("InterstitialData", "couldnt load data"); });
}

void InterstitialController::showInterstitial()
{
    // The name is read before the counter moves. The other way round, this would show something
    // other than what isAdDisplayedOnNextInterstitial has just announced.
    const auto name = nextInterstitial();
    UserProxy::instance().incrementInterstitialTurn();
    Logger::info("showing interstitial", name);

    // An empty name means that nothing is planned for this turn, yet the player must still be led
    // on.
    if (name.empty())
        showScreenAfterInterstitial();
    else if (name == RATE)
        screens().showRateAppScreen();
    else
        screens().showInterstitialScreen(name);
}

bool InterstitialController::isAdDisplayedOnNextInterstitial() const
{
    // After showInterstitial this speaks of the following turn, so it has to be asked before.
    return nextInterstitial() == AD;
}

void InterstitialController::showScreenAfterInterstitial()
{
    // Needs the opponent's id and the player's own log-in; lacking either, only the message is
    // left out.
    if (const auto facebookId = opponentFacebookId(); !facebookId.empty() && Game::facebook().isLogIn())
        ShareController::instance().sendFacebookTurn(facebookId);
    UserProxy::instance().syncUserCoins();
    WeeklyResultController::instance().showWeeklyResultScreenIfNecessary();
}

void InterstitialController::sendFeedback(int stars, const std::string& text)
{
    ServerCallManager::instance().sendFeedback(stars, text);
}

void InterstitialController::registerUserVictory()
{
    InsterstitialDataProxy::instance().registerUserVictory();
}

void InterstitialController::registerHasSeenInterstitial()
{
    InsterstitialDataProxy::instance().registerHasSeenInterstitial();
}

}
