#pragma once

#include "logic/Game.h"
#include "support/FakeGameNatives.h"
#include "support/LibraryTest.h"
#include "support/RecordingScreens.h"

namespace ombrix {

/// The whole game without its screens, against the real server and the test catalogue. Each restart() goes through
/// the real start-up, and returns once nothing more happens without time passing.
///
///     const auto ada = startPlaying("ada");
///     switchProfile("bob");
///     const auto bob = startPlaying("bob");
///     switchProfile("player"); // Ada's phone again.
class GameTest : public LibraryTest {
protected:
    void installServices(Scope& scope) override;

    /// Signs up on this phone and restarts into the home list, with the tutorial done. `record` adds to the player's
    /// "user" custom model; `{ { "tutoVersion", 0 } }` gives the tutorial instead.
    Player startPlaying(const std::string& name, Json record = Json::object());

    /// Saves one of a player's custom models on the server, past the app.
    void saveCustomModel(const Player& player, const std::string& model, const Json& data);

    /// Lets time pass until that screen shows without the loading veil. Anything else ends the test.
    void awaitScreen(const std::string& screen);
    /// Lets time pass until a pop-up is open, and gives the topmost one's id. Anything else ends the test.
    std::string awaitPopUp();

    /// Answer the topmost pop-up, then settle().
    void confirmPopUp();
    void dismissPopUp();

    /// Of this run.
    Ref<RecordingScreens> screens;
    FakeGameNatives gameNatives;
    /// Takes effect at the next restart().
    bool isPremium = false;
};

}
