#pragma once

#include "ui/toolkit/BaseScreen.h"
#include "ui/toolkit/ElementTransitionAnimation.h"

namespace ombrix {

class BlockedUserViewItem;
class LevelProgressViewModel;
class MovieClip;
class ProfilePresenter;
class ScrollWatcher;

/// An area of a profile's page, its edges excluded.
struct TapZone {
    double left;
    double top;
    double right;
    double bottom;

    bool holds(Point point) const { return point.x > left && point.x < right && point.y > top && point.y < bottom; }
};

/// The player's own profile: picture, names, the username to share, the first liked photos and souvenirs, the best
/// scores and the level in each destination. Its header's edit button slides in a panel with the link to the
/// messaging companion and the players whom the player has blocked, who can be unblocked there.
///
/// Taps are found by their position on the page, whose origin is the screen's centre line at the top. The page
/// scrolls once its entrance has played.
class ProfileScreen : public BaseScreen {
public:
    ProfileScreen();

protected:
    using Levels = std::vector<Ref<LevelProgressViewModel>>;

    /// For another user's profile, which brings its own presenter.
    explicit ProfileScreen(Ref<ProfilePresenter> presenter);

    void createHeader() override;
    void drawContent() override;
    void removedFromStage() override;

    virtual void drawProfile();

    /// The object and its children take no taps.
    static void disableClickOnContent(const Ref<DisplayObject>& object);

    // Each fills one section of the page from the presenter.

    virtual void setupLikedImages();
    virtual void setupSouvenirs();
    virtual void setupHighScores();
    virtual void setupWeeklyHighScores();
    virtual void setupDestinations();

    // The fillers of the sections, which replace what the section showed. A missing section is skipped.

    void updateLikeImageContainer(const Ref<Sprite>& row, const std::vector<std::string>& likedKeys);
    void updateSouvenirContainer(const Ref<Sprite>& row, const std::vector<std::string>& souvenirIds);
    void updateHighScoreContainer(const Ref<Sprite>& section, int score);
    void updateWeeklyHighScoreContainer(const Ref<Sprite>& section, int score);
    /// The two score cards stand side by side: their titles take the smaller of the sizes at which each fits, on one
    /// line.
    void matchScoreTitles();
    void updateDestinationsContainer(const Ref<Sprite>& section, const Levels& levels);

    /// Makes the page's scroller, and the strip's, and the watcher that shares touches between them.
    void startScrolling(bool lockBottom);
    /// Lets a sideways drag on `view` move the strip alone.
    void addsScrollWatcher(
        const Ref<ScrollController>& vertical, const Ref<ScrollController>& horizontal, const Ref<Sprite>& view);

    /// Taps on the hidden header, which the page covers.
    virtual void handleHeaderClick(const TouchEvent& touch);
    void showLikedImage();

    // The steps of both entrances.

    void drawAvatar();
    void drawTexts();
    /// Moves a link's label, and its icon with it, so that the label's centre lies `offset` right of the centre line.
    static void centreLink(const Ref<TextField>& label, const Ref<DisplayObject>& icon, double offset);

    /// Shows a label's pressed colour, until releaseLabels() gives it back its own.
    void pressLabel(const Ref<TextField>& label, bool isWhite);
    void releaseLabels();

    /// Whether a tap landed on a section of the page.
    bool isOn(const TouchEvent& touch, std::string_view section) const;
    Point pagePoint(const TouchEvent& touch) const;

    Ref<ProfilePresenter> _presenter;
    Ref<MovieClip> _page;
    Ref<Sprite> _destinationSpriteContainer;
    Ref<ScrollController> _horizontalScroll;

private:
    void drawShareLink();
    void drawLevelsOnce();
    void endEntrance();
    void onDestinationLoaded();

    void onPageTapped(const TouchEvent& touch);
    void onPagePressed(const TouchEvent& touch);
    void share();

    void toggleEditPanel();
    void openEditPanel();
    void closeEditPanel();
    void onPanelTapped(const TouchEvent& touch);
    void unblock(const Ref<BlockedUserViewItem>& row);
    /// From the top of the list down, leaving out the hidden rows.
    void placeBlockedRows();

    using PressedLabel = std::pair<Ref<TextField>, Color>;

    Ref<MovieClip> _userHeader;
    std::vector<PressedLabel> _pressedLabels;
    Ref<ScrollWatcher> _scrollWatcher;
    Ref<MovieClip> _panel;
    Ref<Shape> _panelBackdrop;
    std::vector<Ref<BlockedUserViewItem>> _blockedRows;
    ElementTransitionAnimation _panelSlide;
    double _panelOffset = 0;
    bool _hasReachedLevels = false;
};

}
