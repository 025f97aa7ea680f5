/*
 * Passes the answers of the rate screen on to the shared interstitial controller and picks the way
 * back by the flag from the constructor.
 */
#include "ui/interstitials/RateAppPresenter.h"

#include "logic/Game.h"
#include "logic/controller/InterstitialController.h"

namespace ombrix {

RateAppPresenter::RateAppPresenter(bool isFromSetting)
    : _isFromSetting(isFromSetting)
{
}

void RateAppPresenter::sendFeedback(int stars, const std::string& text)
{
    InterstitialController::instance().sendFeedback(stars, text);
}

void RateAppPresenter::registerAnswer()
{
    InterstitialController::instance().registerHasSeenInterstitial();
}

void RateAppPresenter::close()
{
    // Only the place of opening counts here, not whether the player has answered.
    if (_isFromSetting)
        Game::instance().screenManager().showSettingsScreen();
    else
        InterstitialController::instance().showScreenAfterInterstitial();
}

}
