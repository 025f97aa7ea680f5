#pragma once

#include "ui/interstitials/InterstitialPage.h"

namespace ombrix {

/// Advertises the premium edition. Its button opens that edition, or its store page.
class PlusVersionInterstitialView final : public InterstitialPage {
public:
    PlusVersionInterstitialView();

private:
    void drawPicture() override;
    void drawTexts() override;
    void actionClicked() override;
};

}
