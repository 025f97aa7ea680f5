#pragma once

#include "ui/toolkit/BaseScreen.h"

#include <vector>

namespace ombrix {

class MovieClip;
class SouvenirItemView;
class SouvenirPresenter;
class SouvenirViewModel;

/// The player's souvenirs: a grid of every one with its trophies, under a header that counts those begun and opens the
/// game service's achievements. A tap on a cell opens its detail. Each visit may report the souvenirs to the game
/// service, or ask the player to sign in to it.
class SouvenirsScreen : public BaseScreen {
public:
    static constexpr int COLUMNS = 3;
    static constexpr double CELL_WIDTH = 200;
    static constexpr double CELL_HEIGHT = 260;
    static constexpr double GRID_MARGIN = 20;

    SouvenirsScreen();

protected:
    virtual Ref<SouvenirPresenter> initPresenter();
    virtual void setHeaderText();
    virtual void createGameCenterIcon();
    virtual void registerGameCenterAchievements();
    virtual void displayGameCenterAchievements();

    void init() override;

    const Ref<SouvenirPresenter>& presenter() const { return _presenter; }

private:
    void createHeader() override;
    void drawBackground() override;
    void drawContent() override;

    void drawCells();
    void showProgress();
    void onHeaderTapped(const TouchEvent& touch);
    void openDetail(const Ref<SouvenirItemView>& cell);
    void onDetailDismissed();

    Ref<SouvenirPresenter> _presenter;
    Ref<MovieClip> _progress;
    std::vector<Ref<SouvenirViewModel>> _souvenirs;
};

/// The souvenirs of the opponent whose profile is on show. The game service plays no part in it.
class OpponentSouvenirsScreen final : public SouvenirsScreen {
private:
    Ref<SouvenirPresenter> initPresenter() override;
    void setHeaderText() override;
    void createGameCenterIcon() override { }
    void registerGameCenterAchievements() override { }
    void displayGameCenterAchievements() override { }
};

}
