#pragma once

#include "ui/result/ResultPresenter.h"

namespace ombrix {

/// Presents the quiz that the opponent has answered since the player's last turn, and leads on to the current one.
class PreviousResultPresenter final : public ResultPresenter {
public:
    std::string getHeaderType() const override { return HEADER_PREVIOUS_MATCH; }
    void showNextScreen() override;

private:
    void init() override;
};

}
