#include "ui/result/PreviousResultScreen.h"

#include "ui/result/PreviousResultPresenter.h"
#include "ui/result/ResultRecapView.h"

namespace ombrix {

Ref<ResultPresenter> PreviousResultScreen::createPresenter() const
{
    return make<PreviousResultPresenter>();
}

void PreviousResultScreen::showXpSummary()
{
    _footer->convertToHighCloudOnly();
    playRewardAnimation();
}

}
