#pragma once

#include "ui/home/ScreenTransitionAnimation.h"
#include "ui/toolkit/BaseScreen.h"

namespace ombrix {

class AdBanner;
class IconAnimationScheduler;
class MovieClip;
class PullToRefreshGesture;
class PvpListPresenter;
class PvpListView;
class SideMenuOffCanvasView;

/// The home screen: three buttons in the clouds, the list of matches that scrolls over them, and the side menu. It
/// takes the back key only while the menu is open.
class PvpScreen : public BaseScreen {
public:
    static constexpr double ADS_BANNER_HEIGHT = 96;
    static constexpr double ADS_BANNER_HEIGHT_IPAD = 90;

    PvpScreen();

    /// Has the clouds pictured ahead, which would cost the screen's first frame more than all the rest to draw, for as
    /// long as the asker lives, and the faces of its texts loaded.
    static void preparePictures(const Owner& asker);

    /// Has the art of the header, the buttons, the rows, their panel and the pull indicator drawn ahead, which the
    /// screen's first frame would draw otherwise.
    static void drawArtAhead();

    /// When delayed, all the calls of one frame make one redraw on the next.
    void drawPvps(bool delayIt = true);

    /// In an edition with advertising the banner shows as soon as it has loaded.
    void displayAd();
    void hideAd();

private:
    using Objects = std::vector<Ref<DisplayObject>>;

    void createHeader() override;
    void drawOffCanvas() override;
    /// Lies beneath all the rest, which slides aside to show it.
    void buildSideMenu();
    void drawBackground() override;
    void drawHeader() override;
    void drawContent() override;
    void enableScrollController() override;
    void removedFromStage() override;

    void drawButtons();
    void drawNewFriendsBadge();

    void redraw();
    /// Returns whether there is anybody to suggest.
    bool drawSuggestions();
    void placeFrame(bool isEmpty);
    void drawTutorial(bool isShortVersion, bool isCentered);

    void onScrolled();
    void refresh();
    void writeCoins();
    void showBanner(const Ref<AdBanner>& banner);
    Rect viewport() const;

    void onHeaderTapped(const TouchEvent& touch);
    void openSideMenu();
    void closeSideMenu();
    void catchTapBesideMenu(TouchEvent& touch);
    /// What covers the side menu.
    Objects slidingObjects() const;

    void leaveByButton(const Ref<MovieClip>& button, void (PvpListPresenter::*action)());
    void playMatch(int position);
    void startExit(const Ref<MovieClip>& bumpingButton);

    Ref<PvpListPresenter> _presenter;
    Ref<SideMenuOffCanvasView> _sideMenu;
    Ref<Sprite> _sky;
    Ref<MovieClip> _cloudBackground;
    Ref<MovieClip> _pullIndicator;
    Ref<Shape> _bottomShape;
    Ref<MovieClip> _cloudFrame;
    Ref<Shape> _filler;
    Ref<MovieClip> _suggestions;
    Ref<PvpListView> _list;
    Ref<Sprite> _tutorialOverlay;

    Ref<IconAnimationScheduler> _icons;
    Ref<PullToRefreshGesture> _pull;
    ScreenTransitionAnimation _transition;
    HardwareBackButtonUtil _menuBackUtil { [this] { closeSideMenu(); } };

    bool _isBannerShown = false;
    /// The list leaves this much room from the banner's first showing on.
    double _bannerHeight = 0;
};

}
