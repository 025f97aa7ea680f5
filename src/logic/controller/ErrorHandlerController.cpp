/*
 * Turns errors into pop-ups and hangs the next step on their dismissal, which arrives as a failure
 * of the pop-up's future. _errorsLeadingHome holds the codes still on show, so a burst of equal
 * failures opens one pop-up and goes home once.
 */
#include "logic/controller/ErrorHandlerController.h"

#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/core/Kiv.h"
#include "logic/Logger.h"
#include "logic/constant/PopUpErrorConstants.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SessionController.h"
#include "logic/controller/TutorialController.h"

namespace ombrix {

namespace {

// Does nothing when no tutorial is forced and nobody is logged in.
void goHome()
{
    // A replay that went on would keep every later match from the server.
    if (TutorialController::instance().isInForcedTutorial())
        TutorialController::instance().endForcedTutorial();
    else if (Kiv::me())
        PvpController::instance().showPvpList();
}

}

void ErrorHandlerController::handleErrorThenShowPvpList(const Error& error)
{
    // insert reports false for a code already present: the second of two equal errors is logged
    // and removes the loading screen, no more.
    if (!_errorsLeadingHome.insert(error.code()).second) {
        Logger::error(error.code());
        return screens().removeLoadingScreen();
    }
    logAndShow(error).onResult(this, [this, code = error.code()](const Either<Unit>& answer) {
        // Erased before going home, so that the same error met on the way can open a pop-up again.
        _errorsLeadingHome.erase(code);
        if (answer.isLeft())
            goHome();
    });
}

void ErrorHandlerController::handleSessionError(const Error& error)
{
    if (Kiv::me())
        SessionController::instance().logOutFromKivAccount();
    handleDefaultError(error, [] { screens().showLoginScreen(); });
}

void ErrorHandlerController::handlePreloaderError()
{
    handleErrorThenShowPvpList(PopUpErrorConstants::DOWNLOAD_IMAGE_ERROR);
}

Future<Unit> ErrorHandlerController::handleFacebookLoginError(const Error& error)
{
    // These two pass through unchanged, so the caller can tell them apart by the error.
    if (error == KivSdkErrors::CANCELLED_BY_USER || error == KivSdkErrors::USER_NOT_FOUND)
        return Future<Unit>::failed(error);
    return show(error);
}

Future<Unit> ErrorHandlerController::show(const Error& error)
{
    return screens().showErrorPopUp(error.code());
}

Future<Unit> ErrorHandlerController::logAndShow(const Error& error)
{
    Logger::error(error.code());
    return show(error);
}

}
