#pragma once

#include "ui/toolkit/BaseScreen.h"

namespace ombrix {

class LikedImageOverlay;
class MockupRoundedImage;
class ProfilePresenter;

/// Every photo that the user shown has liked, as a grid of round thumbnails, the oldest like first. A tap on one zooms
/// its photo to the whole screen, and a tap on that puts it back. The header and the back key return to the profile.
class LikedImageScreen : public BaseScreen {
public:
    LikedImageScreen();

private:
    void createHeader() override;
    void drawContent() override;
    void removedFromStage() override;

    void onGridTapped(const TouchEvent& touch);
    void openOverlay(const MockupRoundedImage& thumbnail);

    Ref<ProfilePresenter> _presenter;
    std::vector<Ref<MockupRoundedImage>> _thumbnails;
    Ref<LikedImageOverlay> _overlay;
};

}
