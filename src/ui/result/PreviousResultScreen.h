#pragma once

#include "ui/result/ResultScreen.h"

namespace ombrix {

/// Replays the outcome of a match's previous quiz. It brings coins, but no XP.
class PreviousResultScreen final : public ResultScreen {
private:
    Ref<ResultPresenter> createPresenter() const override;
    void showXpSummary() override;
    /// The match's next quiz follows, whose screens make their own.
    void prepareNextScreen() const override { }
};

}
