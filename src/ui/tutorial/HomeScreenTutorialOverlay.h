#pragma once

#include "ui/tutorial/TutorialOverlay.h"

namespace ombrix {

/// The captain's farewell on the home screen, which records the tutorial as seen. It has no veil and takes no touches.
class HomeScreenTutorialOverlay : public TutorialOverlay {
public:
    /// The short version only points at the start button.
    HomeScreenTutorialOverlay(bool isShortVersion, bool hasSkippedTutorial);

private:
    void draw() override;
    void drawCaptain() override;

    bool _isShortVersion;
    bool _hasSkippedTutorial;
};

}
