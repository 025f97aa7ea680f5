#pragma once

#include "drive/Hand.h"
#include "logic/Game.h"
#include "phone/PhoneOptions.h"
#include "support/BackendTest.h"

namespace ombrix {

/// An object by its text, in which "*" stands for anything. A plain string is a class or the end of a name path.
drive::Target saying(std::string text);

/// The whole app on the desktop phone, against the real server and the test catalogue, under the driver's hand: tap(),
/// drag(), type(), press(), until() and shot(). Each restart() returns once the start-up is over; a new phone then
/// shows the sign-in screen.
///
///     startPlaying("ada");
///     tap("menuButton");
///     tap(saying("Settings"));
///     until("SettingsScreen");
class AppTest : public BackendTest, public drive::Hand {
protected:
    AppTest();

    void installServices(Scope& scope) override;
    void TearDown() override;
    void pass(double milliseconds) override { wait(milliseconds); }
    void setOnline(bool isOnline) override;

    /// Restarts on one of config/devices: "iphone", which is the first, "android" or "ipad".
    void useDevice(const std::string& name);

    /// Signs up on this phone as NAME@example.com and restarts into the home list, with the tutorial done. `record`
    /// adds to the player's "user" custom model.
    Player startPlaying(const std::string& name, Json record = Json::object());

    /// The same for a player who has the tutorial still to come.
    Player startTutorial(const std::string& name);

    /// To show a screen or a pop-up without the way there.
    static IScreenManager& screens() { return Game::instance().screenManager(); }

    /// The class of the current screen; empty while there is none.
    static std::string screen();
    static int popUpCount();

    /// The screens on show as time passes, frame by frame: the current one, and each that replaces another.
    std::vector<std::string> screensDuring(double milliseconds);
    static bool isLoading() { return drive::Scene().isLoading(); }

    static bool shows(const drive::Target& target) { return drive::Scene().shows(target); }
    static std::vector<std::string> texts();

    /// Of the topmost object on the screen that matches. These two throw when there is none.
    static std::string textOf(const drive::Target& target) { return drive::Scene().get(target).text; }

    template<class T = DisplayObject>
    static Ref<T> find(const drive::Target& target)
    {
        return as<T>(drive::Scene().get(target).object);
    }

    /// Its edition, build and launch arguments take effect at the next restart().
    PhoneOptions phone;

    /// When false, restart() returns at the launch, before the first frame.
    bool awaitsStartUp = true;
};

}
