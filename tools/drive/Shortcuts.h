#pragma once

#include "base/Json.h"

namespace ombrix::drive {

class Hand;

// Ways around the game's screens, for scripts and tests that are about what lies beyond them.

/// Waits until the app has done all that it does by itself after a launch, the intro animation included.
void awaitStartUp(Hand& hand);

/// Signs up on this phone as NAME@example.com, with that user name and the tutorial done; the next launch starts that
/// player's session. `record` adds to the player's "user" custom model.
void createPlayer(Hand& hand, const std::string& name, Json record);

/// Has the screen manager show the screen of that class. An interstitial's id, or a referrer, goes in `argument`.
void showScreen(const std::string& screen, const std::string& argument);

/// Has the screen manager open a pop-up of that kind ("info", "error", "share", "parlendo" or "checkbox") with that id.
/// "unlock" plays the unlock animation of a sample category, waiting for an answer when an id is given. The player's
/// answer is dropped.
void showPopUp(const std::string& kind, const std::string& id);

}
