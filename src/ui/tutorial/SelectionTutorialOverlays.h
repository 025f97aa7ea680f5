#pragma once

#include "ui/tutorial/TutorialOverlay.h"

namespace ombrix {

/// Welcomes the player, and then asks for a destination.
class DestinationTutorialOverlay : public TutorialOverlay {
public:
    DestinationTutorialOverlay();

private:
    void drawCaptain() override;
    void goToNextStep() override;
    void askForDestination() const;
};

/// Explains categories, and then points at the first one.
class CategoryTutorialOverlay : public TutorialOverlay {
public:
    CategoryTutorialOverlay();

private:
    void drawCaptain() override;
    void goToNextStep() override;
};

}
