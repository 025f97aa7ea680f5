/*
 * Hands each entry of the side menu to the shared controller behind it, and finds the picture of
 * the player who is logged in. The presenter keeps no state, so its methods can be called in any
 * order.
 */
#include "ui/home/SideMenuPresenter.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/user/KivProfile.h"
#include "logic/Game.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/controller/ProfileController.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SettingsController.h"
#include "logic/controller/TutorialController.h"
#include "logic/controller/WeeklyResultController.h"
#include "logic/presentation/UIUtils.h"

namespace ombrix {

std::string SideMenuPresenter::getUserPictureUrl() const
{
    // Either the account or its profile may be null, and both cases end in an empty address.
    const auto me = Kiv::me();
    return me && me->profile() ? UIUtils::convertToHighResPicture(me->profile()->pictureURL()) : "";
}

void SideMenuPresenter::goToHome() const
{
    PvpController::instance().showPvpList();
}

void SideMenuPresenter::goToProfile() const
{
    ProfileController::instance().displayUserProfile();
    // Of the menu's entries, only this one is logged here for the analytics.
    Game::instance().natives().tracker->logEvent(AnalyticsConstants::OPEN_OWN_PROFILE);
}

void SideMenuPresenter::goToSettings() const
{
    SettingsController::instance().showSettingsScreen();
}

void SideMenuPresenter::goToHowToPlay() const
{
    TutorialController::instance().entersForcedTutorial();
}

void SideMenuPresenter::goToWeeklyResult() const
{
    WeeklyResultController::instance().showWeeklyResultScreen();
}

}
