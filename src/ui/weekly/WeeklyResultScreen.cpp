/*
 * Turns off its own back button and scrolling, then lets a presenter fill it with the week's
 * summary.
 */
#include "ui/weekly/WeeklyResultScreen.h"

#include "ui/weekly/WeeklyResultPresenter.h"

namespace ombrix {

WeeklyResultScreen::WeeklyResultScreen()
{
    _enableBackButton = false;
    _enableScrollCreation = false;
}

void WeeklyResultScreen::drawContent()
{
    _presenter = make<MobileWeeklyResultPresenter>(retain(this));
    _presenter->showWeeklyResultView();
}

}
