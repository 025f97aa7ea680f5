#pragma once

#include "ui/toolkit/BaseScreen.h"

namespace ombrix {

/// Stands between a turn and the home list: the page that the schedule has named or, for any other id, the ad
/// network's advertisement. The edition without ads passes straight through. The back key does nothing here.
class InterstitialScreen final : public BaseScreen {
public:
    explicit InterstitialScreen(std::string interstitialId);

private:
    void draw() override;
    void showPage(const Ref<Sprite>& page);

    std::string _interstitialId;
};

}
