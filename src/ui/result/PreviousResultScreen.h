#pragma once

#include "ui/result/ResultScreen.h"

namespace ombrix {

/// Replays the outcome of a match's previous quiz. It brings coins, but no XP.
class PreviousResultScreen final : public ResultScreen {
public:
    /// As a result's, and the art of the button that leads back.
    static void preparePictures(const Owner& asker);

private:
    Ref<ResultPresenter> createPresenter() const override;
    void showXpSummary() override;
    /// The match's next quiz follows, most often opening on its countdown.
    void prepareNextScreen() const override;
};

}
