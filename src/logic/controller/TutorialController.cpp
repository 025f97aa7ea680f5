/*
 * Chooses between the tutorial match and the way home by comparing the player's recorded tutorial
 * version with the current constant. The forced flag lives in memory alone, and whichever comes
 * first, the end or a skip, clears it.
 */
#include "logic/controller/TutorialController.h"

#include "logic/constant/AnalyticsConstants.h"
#include "logic/constant/GameConstants.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SouvenirController.h"
#include "logic/controller/WeeklyResultController.h"
#include "logic/proxy/UserProxy.h"

namespace ombrix {

void TutorialController::startTutorial()
{
    if (hasSeenTutorial())
        WeeklyResultController::instance().showWeeklyResultScreenIfNecessary();
    else
        PvpController::instance().startTutorial();
}

void TutorialController::endTutorial()
{
    UserProxy::instance().updateTutorialVersion(GameConstants::TUTORIAL_VERSION);
    SouvenirController::instance().checkUserProgress();
}

void TutorialController::entersForcedTutorial()
{
    _isForced = true;
    PvpController::instance().startTutorial();
}

void TutorialController::endForcedTutorial()
{
    // The exchange clears the flag as it reads it, so a second call, or one after a skip, does not
    // open the list again.
    if (std::exchange(_isForced, false))
        PvpController::instance().showPvpList();
}

void TutorialController::skipTutorial()
{
    _hasSkipped = true;
    // Skipping a replay is not logged, so the event counts first-time tutorials alone.
    if (!std::exchange(_isForced, false))
        natives().tracker->logEvent(AnalyticsConstants::SKIP_TUTORIAL);
    PvpController::instance().showPvpList();
}

bool TutorialController::hasSeenTutorial() const
{
    return UserProxy::instance().hasSeenTutorialVersion(GameConstants::TUTORIAL_VERSION);
}

}
