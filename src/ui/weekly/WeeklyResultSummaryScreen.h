#pragma once

#include "ui/toolkit/BaseScreen.h"

namespace ombrix {

class MobileWeeklyResultPresenter;
class MovieClip;

/// The summary of the week, in five panels that each share a picture of their own: the games and the week's title,
/// the top destinations, the top category, the coins and the photos. It scrolls once the first panel has arrived.
class WeeklyResultSummaryScreen final : public BaseScreen {
public:
    explicit WeeklyResultSummaryScreen(const Ref<MobileWeeklyResultPresenter>& presenter);

private:
    void drawContent() override;
    void enableScrollController() override;

    void drawVictories();
    void drawCountries();
    void drawCategory();
    void drawCoins();
    void drawImages();
    void listen(const Ref<MovieClip>& button, void (WeeklyResultSummaryScreen::*action)());
    void startScrolling();

    void shareVictories();
    void shareCountries();
    void shareCategory();
    void shareCoins();
    void shareImages();
    void share(const Ref<MovieClip>& picture, const std::string& ref);

    void goToPvpList();
    void showOpponents();

    Ref<MobileWeeklyResultPresenter> presenter() const { return _presenter.lock(); }

    WeakRef<MobileWeeklyResultPresenter> _presenter;
    Ref<MovieClip> _view;
    bool _canScroll = false;
};

}
