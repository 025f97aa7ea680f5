#include "logic/controller/ErrorHandlerController.h"

#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/core/Kiv.h"
#include "logic/Game.h"
#include "logic/Logger.h"
#include "logic/constant/PopUpErrorConstants.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SessionController.h"

namespace ombrix {

void ErrorHandlerController::handleErrorThenShowPvpList(const Error& error)
{
    handleDefaultError(error, [] { PvpController::instance().showPvpList(); });
}

void ErrorHandlerController::handleSessionError(const Error& error)
{
    if (Kiv::me())
        SessionController::instance().logOutFromKivAccount();
    handleDefaultError(error, [] { Game::instance().screenManager().showLoginScreen(); });
}

void ErrorHandlerController::handlePreloaderError()
{
    handleErrorThenShowPvpList(PopUpErrorConstants::DOWNLOAD_IMAGE_ERROR);
}

Future<Unit> ErrorHandlerController::handleFacebookLoginError(const Error& error)
{
    if (error == KivSdkErrors::CANCELLED_BY_USER || error == KivSdkErrors::USER_NOT_FOUND)
        return Future<Unit>::failed(error);
    return show(error);
}

Future<Unit> ErrorHandlerController::show(const Error& error)
{
    return Game::instance().screenManager().showErrorPopUp(error.code());
}

Future<Unit> ErrorHandlerController::logAndShow(const Error& error)
{
    Logger::error(error.code());
    return show(error);
}

}
