#pragma once

#include "ui/toolkit/BaseScreen.h"

namespace ombrix {

class MobileWeeklyResultPresenter;

/// The results of a week: the summary, or the opponents of the week in its place. It is only their frame, and leaves
/// the back key and scrolling to them.
class WeeklyResultScreen final : public BaseScreen {
public:
    WeeklyResultScreen();

private:
    void drawContent() override;

    Ref<MobileWeeklyResultPresenter> _presenter;
};

}
