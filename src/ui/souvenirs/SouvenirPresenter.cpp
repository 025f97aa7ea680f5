/*
 * Turns the souvenir table and a list of won tier keys into view models for the grids, the overlay
 * and the toast. The player's and the opponent's presenter share modelOf() and differ in whose
 * list they pass and where back() leads. A screen must call registerOverlayClass() before
 * showOverlay() can open anything.
 */
#include "ui/souvenirs/SouvenirPresenter.h"

#include "base/Lists.h"
#include "kivsdk/services/user/KivProfile.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/Game.h"
#include "logic/controller/ProfileController.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SouvenirController.h"
#include "logic/presentation/SouvenirViewModel.h"
#include "logic/proxy/OpponentInfoProxy.h"

namespace ombrix {

namespace {

/// What the toast shows of a souvenir: complete, whatever is held.
constexpr int PING_COMPLETION = 100;

}

// Stops at the first tier whose key is not held: with the first and third of three held, it counts
// 1 and asks for the completion of tier index 1.
Ref<SouvenirViewModel> SouvenirPresenter::modelOf(
    const Souvenir& souvenir, const std::vector<std::string>& obtained, bool isOpponent)
{
    int tiers = 0;
    while (tiers < souvenir.tierCount() && includes(obtained, souvenir.tierKey(tiers)))
        ++tiers;
    // With every tier held there is no next tier to ask about, so the completion is 0.
    const int completion
        = tiers < souvenir.tierCount() ? SouvenirController::instance().getCompletion(souvenir, tiers, isOpponent) : 0;
    return make<SouvenirViewModel>(souvenir, tiers, completion);
}

SouvenirPresenter::Models SouvenirPresenter::getSouvenirs()
{
    auto& souvenirs = SouvenirController::instance();
    // Comes before the list is read, so that tiers awarded here are already in it.
    souvenirs.checkUserProgress();
    const auto obtained = souvenirs.getSouvenirsObtained();
    return mapped(SouvenirConstants::getData(), [&](const Souvenir& row) { return modelOf(row, obtained, false); });
}

void SouvenirPresenter::showOverlay(const Ref<SouvenirViewModel>& model, Dismiss dismiss)
{
    // Does nothing when the container is gone or no overlay is registered; `dismiss` is then not
    // called.
    if (const auto container = _container.lock(); container && _makeOverlay)
        container->addChild(_makeOverlay(model, std::move(dismiss)));
}

Ref<SouvenirViewModel> SouvenirPresenter::getPingSouvenir() const
{
    const auto* souvenir = SouvenirController::instance().getObtainedSouvenir();
    return souvenir ? make<SouvenirViewModel>(*souvenir, 0, PING_COMPLETION) : nullptr;
}

Ref<SouvenirViewModel> SouvenirPresenter::getPingSouvenirProgress()
{
    const auto& souvenirs = SouvenirController::instance();
    const auto* souvenir = souvenirs.getObtainedSouvenir();
    return souvenir ? modelOf(*souvenir, souvenirs.getSouvenirsObtained(), false) : nullptr;
}

void SouvenirPresenter::back()
{
    SouvenirController::instance().cleanSouvenirToSee();
    if (OpponentInfoProxy::instance().getCurrentUser())
        ProfileController::instance().displayUserProfile();
    else
        PvpController::instance().showPvpList();
}

std::string OpponentSouvenirPresenter::getOpponentName() const
{
    const auto user = OpponentInfoProxy::instance().getCurrentUser();
    const auto profile = user ? user->profile() : nullptr;
    if (!profile)
        return "";
    // The first name is preferred, and the user name fills in when it is empty.
    return profile->firstName().empty() ? profile->userName() : profile->firstName();
}

SouvenirPresenter::Models OpponentSouvenirPresenter::getSouvenirs()
{
    // No progress check here: an opponent's tiers are only read, not awarded.
    const auto obtained = SouvenirController::instance().getOpponentSouvenirsObtained();
    return mapped(SouvenirConstants::getData(), [&](const Souvenir& row) { return modelOf(row, obtained, true); });
}

void OpponentSouvenirPresenter::back()
{
    Game::instance().screenManager().showOpponentProfileScreen();
}

}
