#pragma once

#include "base/Scope.h"

namespace ombrix {

/// Leads into and out of the tutorial: a first match against the bot, with guiding overlays. A new player gets it
/// once. Its replay from the side menu is the forced tutorial, whose match never reaches the server.
class TutorialController : public Singleton<TutorialController> {
public:
    /// At start-up: the first match, or the way home for a player who has seen the tutorial.
    void startTutorial();
    /// Records it as seen. The home screen calls this when it shows its overlay.
    void endTutorial();

    void entersForcedTutorial();
    /// Leads home from a replay, and does nothing outside one.
    void endForcedTutorial();

    /// Leads home from either.
    void skipTutorial();

    bool hasSeenTutorial() const;
    /// Whether the screens show their overlays.
    bool isInTutorialMode() const { return _isForced || !hasSeenTutorial(); }
    bool isInForcedTutorial() const { return _isForced; }
    /// Since the app started.
    bool hasSkippedTutorial() const { return _hasSkipped; }

private:
    bool _isForced = false;
    bool _hasSkipped = false;
};

}
