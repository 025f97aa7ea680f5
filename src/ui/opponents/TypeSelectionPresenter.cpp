/*
 * Keeps a stack of pages, with the top one as the container's sole child, and turns each choice
 * into calls on the game's controllers. Pages push and drop views through it and ask it about
 * limits, Facebook and nearby players. Choosing the random, e-mail, contact or Facebook way also
 * stops the nearby discovery, as does leaving the screen by back().
 */
#include "ui/opponents/TypeSelectionPresenter.h"

#include "base/Lists.h"
#include "logic/Game.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/constant/PopUpErrorConstants.h"
#include "logic/controller/ErrorHandlerController.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SelectionController.h"
#include "logic/controller/SessionController.h"
#include "logic/manager/IOBFacebook.h"
#include "logic/manager/ITracker.h"
#include "logic/presentation/UserProfileDataModel.h"
#include "logic/proxy/NotificationNewBadgesProxy.h"
#include "logic/proxy/PvpProxy.h"
#include "ui/opponents/EmailTypeSelectionView.h"

namespace ombrix {

namespace {

UserLocalDiscoveryController& discovery()
{
    return UserLocalDiscoveryController::instance();
}

void track(const char* type)
{
    Game::instance().natives().tracker->logEvent(
        AnalyticsConstants::CREATE_NEW_GAME_OPTION_CHOSEN, { { "type", type } });
}

// Returns the answer as it came; a refusal also shows its error, so a caller should ask once for
// each attempt.
bool allowOrExplain(bool isAllowed, const char* refusal)
{
    if (!isAllowed)
        ErrorHandlerController::instance().displayDefaultError(refusal);
    return isAllowed;
}

}

TypeSelectionPresenter::TypeSelectionPresenter(Sprite& container)
    : _container(container)
{
}

// A covered page leaves the container but lives on in _pages.
void TypeSelectionPresenter::push(Ref<Sprite> page)
{
    _pages.push_back(std::move(page));
    showTopPage();
}

void TypeSelectionPresenter::dropView()
{
    if (_pages.size() > 1) {
        _pages.pop_back();
        showTopPage();
    }
}

// _pages must not be empty here: push() has just added to it, and dropView() stops at one.
void TypeSelectionPresenter::showTopPage()
{
    _container.removeChildren();
    _container.addChild(_pages.back());
}

void TypeSelectionPresenter::back()
{
    PvpController::instance().showPvpList();
    discovery().stopDiscovery();
}

bool TypeSelectionPresenter::canCreateGame() const
{
    return allowOrExplain(PvpController::instance().canCreateNewGame(), PopUpErrorConstants::TOO_MANY_CHALLENGES_ERROR);
}

bool TypeSelectionPresenter::canCreateFacebookGame() const
{
    return allowOrExplain(
        PvpController::instance().canCreateNewFacebookGame(), PopUpErrorConstants::TOO_MANY_FACEBOOK_CHALLENGES_ERROR);
}

bool TypeSelectionPresenter::hasFacebookEnabled() const
{
    return Game::facebook().isFacebookSupported();
}

std::size_t TypeSelectionPresenter::getNotificationNewBadgesCount() const
{
    return NotificationNewBadgesProxy::instance().getCachedFacebookFriendsToSee().size();
}

void TypeSelectionPresenter::selectRandomOpponent()
{
    PvpController::instance().searchRandomOpponent();
    discovery().stopDiscovery();
    track("Random");
}

void TypeSelectionPresenter::searchOpponent(const std::string& nameOrEmail)
{
    // The failure may come later, when another page is on top; the cast then yields null and
    // nothing is unfrozen.
    PvpController::instance().searchOpponent(nameOrEmail).onError(this, [this] {
        if (const auto page = as<EmailTypeSelectionView>(_pages.back()))
            page->unfreezeStageTexts();
    });
    discovery().stopDiscovery();
    track("Email");
}

void TypeSelectionPresenter::selectParlendoUser()
{
    PvpController::instance().showOpponentSelection();
    discovery().stopDiscovery();
    track("Parlendo");
}

void TypeSelectionPresenter::selectFacebookType()
{
    auto& matches = PvpController::instance();
    // An existing login leads straight to the list. Without one, the list waits for the pairing to
    // succeed, and the callback is bound to the controller rather than to this presenter.
    if (Game::facebook().isLogIn()) {
        matches.showFacebookSelection();
        track("Facebook");
    } else {
        SessionController::instance().pairWithFacebook().onSuccess(&matches, &PvpController::showFacebookSelection);
    }
    discovery().stopDiscovery();
}

bool TypeSelectionPresenter::canDisplayiOSConnect() const
{
    return discovery().isSupported();
}

std::vector<Ref<UserProfileDataModel>> TypeSelectionPresenter::getNearbyOpponents() const
{
    // Each call makes new models, in the same order as the found list, so a position in one is
    // valid for the other.
    return mapped(discovery().getFoundOpponent(), [](const auto& user) { return make<UserProfileDataModel>(user); });
}

std::size_t TypeSelectionPresenter::getNearbyOpponentsCount() const
{
    return discovery().getFoundOpponent().size();
}

void TypeSelectionPresenter::onOpponentSelected(std::size_t position)
{
    // With two players found, positions 0 and 1 pass and 2 is ignored.
    if (position >= getNearbyOpponentsCount())
        return;
    PvpProxy::instance().setOpponentChosenType(PvpProxy::OPPONENT_TYPE_IOSCONNECT);
    SelectionController::instance().registerOpponentAndSelectDestination(discovery().getFoundOpponent()[position]);
    track("IOSConnect");
}

}
