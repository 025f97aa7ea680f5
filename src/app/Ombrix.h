#pragma once

#include "base/Scope.h"

#include <string>

namespace ombrix {

class OrientationEvent;

/// The app itself: it starts the game on the current Scope's phone, and passes on what the phone says for as long as
/// it runs.
class Ombrix : public Singleton<Ombrix> {
public:
    /// Prepares the stage at once; the game follows on the first frame that finds the app loaded. The window, the
    /// driver and the tests all begin here.
    static void launch() { instance(); }

private:
    void init() override;
    void refreshOrientation();
    void frameHandler();

    void startGame();
    void followLifeCycle();
    void keepWatchInStep();

    void onOrientationChanging(OrientationEvent& event);
    void onInvokeReceived(const std::vector<std::string>& arguments);
    void checkBackgroundMusic();
    void stopBackgroundMusic();
    void uncaughtErrorHandler(const std::string& message);
};

}
