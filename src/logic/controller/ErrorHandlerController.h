#pragma once

#include "base/Future.h"
#include "base/Scope.h"

#include <set>

namespace ombrix {

/// Shows failures to the player, and decides what follows the pop-up. PopUpErrorConstants names the game's own.
class ErrorHandlerController : public Singleton<ErrorHandlerController> {
public:
    /// Logs the error and shows it.
    void displayDefaultError(const Error& error) { logAndShow(error); }

    /// The same, and then runs a callback, given as to a Future, when the pop-up is dismissed.
    void handleDefaultError(const Error& error, auto... completionCallback)
    {
        logAndShow(error).onError(std::move(completionCallback)...);
    }

    /// The same, and then the home list. Requests that fail alike share the pop-up while it is open.
    void handleErrorThenShowPvpList(const Error& error);

    /// Ends a chain of steps: a success passes, and a failure becomes the future of its pop-up.
    template<class T>
    Future<T> checkError(const Either<T>& result)
    {
        if (result.isRight())
            return Future<T>::completedEither(result);
        return show(result.getLeft()).map([] { return T {}; });
    }

    /// Logs the player out; the login screen follows the pop-up.
    void handleSessionError(const Error& error);
    /// The photos of a quiz could not be loaded; the home list follows the pop-up.
    void handlePreloaderError();
    void handleLoginError(const Error& error) { show(error); }

    /// Fails with the error, showing nothing, when the player cancelled or has no account yet. Otherwise it is the
    /// future of the pop-up.
    Future<Unit> handleFacebookLoginError(const Error& error);

private:
    Future<Unit> show(const Error& error);
    Future<Unit> logAndShow(const Error& error);

    /// The codes of the open pop-ups that the home list follows.
    std::set<std::string> _errorsLeadingHome;
};

}
