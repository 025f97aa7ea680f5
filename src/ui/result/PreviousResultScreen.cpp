/*
 * Adapts the result screen to a previous quiz by replacing its presenter, the pictures drawn ahead
 * and the step that would sum up XP.
 */
#include "ui/result/PreviousResultScreen.h"

#include "logic/presentation/UIUtils.h"
#include "platform/symbols/Art.h"
#include "platform/symbols/MovieClip.h"
#include "ui/quiz/CountdownScreen.h"
#include "ui/result/PreviousResultPresenter.h"
#include "ui/result/ResultRecapView.h"

namespace ombrix {

void PreviousResultScreen::preparePictures(const Owner& asker)
{
    ResultScreen::preparePictures(asker);
    // In the header, at the scale of the screen's width.
    Art::drawAhead(*make<MovieClip>("result.BackButton"), UIUtils::widthScale());
}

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
    // Nothing is counted up here: the footer changes its look and the reward animation starts at
    // once.
    _footer->convertToHighCloudOnly();
    playRewardAnimation();
}

}
