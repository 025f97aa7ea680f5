#include "ui/result/PreviousResultScreen.h"

#include "ui/quiz/CountdownScreen.h"
#include "ui/result/PreviousResultPresenter.h"
#include "ui/result/ResultRecapView.h"

namespace ombrix {

Ref<ResultPresenter> PreviousResultScreen::createPresenter() const
{
    return make<PreviousResultPresenter>();
}

void PreviousResultScreen::prepareNextScreen() const
{
    CountdownScreen::preparePictures(*this);
}

void PreviousResultScreen::showXpSummary()
{
    _footer->convertToHighCloudOnly();
    playRewardAnimation();
}

}
