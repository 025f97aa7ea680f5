/*
 * Builds the profile page as its entrance animation plays, then makes it scroll and react to taps.
 * Frame scripts call the drawing steps, which read the presenter and pass the values to updaters;
 * an updater does nothing when its section is missing, so the same steps can run again when data
 * arrives. The page scroller is made when the entrance ends, and its presence is the sign that the
 * edit panel may open. A second scroller moves the level strip, and a watcher settles which of the
 * two follows a drag. Subclasses replace the layout and reuse the steps.
 */
#include "ui/profile/ProfileScreen.h"

#include "base/Text.h"
#include "logic/DeviceUtil.h"
#include "logic/constant/SouvenirConstants.h"
#include "logic/model/LevelThresholds.h"
#include "logic/presentation/FrameRateUtil.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "managers/MobileAppsUtil.h"
#include "platform/display/Stage.h"
#include "platform/symbols/MovieClip.h"
#include "ui/common/SouvenirIcon.h"
#include "ui/profile/BlockedUserViewItem.h"
#include "ui/profile/LevelProgressViewModel.h"
#include "ui/profile/ProfilePresenter.h"
#include "ui/toolkit/MockupMaskedPicture.h"
#include "ui/toolkit/MockupRoundedImage.h"
#include "ui/toolkit/UIButtonUtils.h"

#include <cmath>

namespace ombrix {

namespace {

// The page's x 0 lies here, so the tap zones count from the middle of the screen.
constexpr double CENTER_X = UIUtils::DEFAULT_WIDTH / 2;
constexpr Color AVATAR_TINT = 0x0A81E2;
constexpr double AVATAR_RADIUS = 90;

// The frames of the page's entrance.
constexpr int AVATAR_FRAME = 8;
constexpr int TEXTS_FRAME = 12;
constexpr int SHARE_FRAME = 15;
constexpr int LIKED_FRAME = 22;
constexpr int SOUVENIR_FRAME = 24;
constexpr int LIFETIME_FRAME = 26;
constexpr int WEEKLY_FRAME = 30;
constexpr int LEVELS_FRAME = 31;
/// From here on the catalogue's arrival redraws the strip.
constexpr int LEVELS_READY_FRAME = 30;
constexpr int USER_HEADER_LABEL_FRAME = 9;
constexpr int ANDROID_SHARE_ICON_FRAME = 2;

constexpr double SHARE_LABEL_OFFSET = 20;
// Labels stop shrinking at this size, even if they are still too wide for their field.
constexpr double MIN_LINK_TEXT_SIZE = 22;
constexpr double GAP_AFTER_TITLE = 5;

// The rows of liked photos and souvenirs.
constexpr std::size_t FIRST_ITEMS = 4;
// Shared by the photo, souvenir and level rows: the distance from one item's left edge to the
// next, not the gap between them.
constexpr double ITEM_SPACING = 120;
constexpr double ITEMS_Y = 40;
constexpr double THUMBNAIL_RADIUS = 43;
constexpr double SOUVENIR_CELL = 100;
constexpr double SOUVENIR_SIZE = 80;
constexpr auto ITEMS_NAME = "items";
// Photos show their total alone, so seven likes read "(7)", while the souvenir row writes its own
// "(3/40)" form.
constexpr auto LIKED_COUNT = "({nb})";

// The level strip.
constexpr Point STRIP_POSITION { -50, 30 };
constexpr double STRIP_FIRST_X = 50;
constexpr double STRIP_Y = 10;
constexpr Point FLAG_POSITION { 41, 43 };
constexpr double FLAG_SCALE = 0.65;
constexpr double STRIP_EXTRA_HEIGHT = 10;
constexpr Color STRIP_BACKDROP = 0xFFFFFF;

// Tap zones in the page's frame.
constexpr TapZone USERNAME_ZONE { -171, 450, 160, 530 };
constexpr Point BACK_ZONE_END { -220, 70 };
// Neither this zone nor the back zone has an upper edge. With the edit panel open the page has
// slid down, so a tap on the user header has a negative y in the page's frame and must still
// count.
constexpr Point EDIT_ZONE_START { 200, 100 };
constexpr double HEADER_BACK_ZONE = 100;

// The edit panel.
constexpr double PANEL_Y = 100;
constexpr double PANEL_SLIDE_EXTRA = 100;
constexpr int PANEL_SLIDE_FRAMES = 6;
// Measured in the panel's frame, and below the link band that ends at 150, so one tap cannot hit
// both the link and a row.
constexpr double FIRST_ROW_Y = 252;
constexpr double ROW_GAP = 20;
constexpr double ROW_X = 24;
constexpr double LINK_BAND_TOP = 55;
constexpr double LINK_BAND_BOTTOM = 150;
constexpr double LINK_GAP = 5;
constexpr auto COMPANION_PROFILE = "/profile/me";

// The title is translated before it is shrunk, because the shrinking has to measure the final
// words. A null section means that the page has no such part at its present frame.
void writeScore(
    const Ref<Sprite>& section, std::string_view label, std::string_view score, std::string_view textId, int value)
{
    if (!section)
        return;
    const auto title = section->textField(label);
    TranslationManager::setText(title, textId);
    UIUtils::completlyShrinkTextUntilItFits(title);
    section->textField(score)->setText(std::to_string(value));
}

}

/// Gives a drag on the level strip to the strip alone when it starts sideways, and to the page too otherwise.
class ScrollWatcher : public Owner {
public:
    /// Sideways is more than this share of the vertical distance.
    static constexpr double SIDEWAYS_RATIO = 0.2;

    ScrollWatcher(Ref<ScrollController> vertical, Ref<Sprite> view)
        : _vertical(std::move(vertical))
        , _view(std::move(view))
    {
    }

private:
    // The listeners sit on the section around the strip. An up and a release outside both end the
    // drag, so the page's scroller is not left paused when the finger lifts elsewhere.
    void init() override
    {
        _view->on(TouchEvent::DOWN, this, &ScrollWatcher::down);
        _view->on(TouchEvent::MOVE, this, &ScrollWatcher::move);
        _view->on(TouchEvent::UP, this, &ScrollWatcher::end);
        _view->on(TouchEvent::RELEASE_OUTSIDE, this, &ScrollWatcher::end);
        _view->on(TouchEvent::OUT, this, &ScrollWatcher::out);
    }

    // Starts afresh at each touch. The origin is kept in the view's own frame, the same frame in
    // which `move` measures.
    void down(const TouchEvent& touch)
    {
        _isWatching = true;
        _isDecided = false;
        _ownsTouch = false;
        _origin = _view->globalToLocal(touch.stagePoint());
    }

    void move(const TouchEvent& touch)
    {
        if (!_isWatching || _isDecided)
            return;
        const Point point = _view->globalToLocal(touch.stagePoint());
        // The first move settles the matter for the whole drag; later moves return early until the
        // next down.
        _isDecided = true;
        // A move of 3 across and 10 down gives 3 > 2, so the strip takes the drag and the page is
        // paused. With 1 across and 10 down, 1 > 2 fails and both scrollers go on. A move of no
        // distance also counts as not sideways.
        if (std::abs(point.x - _origin.x) > SIDEWAYS_RATIO * std::abs(point.y - _origin.y)) {
            _ownsTouch = true;
            _vertical->pauseScrolling();
        } else {
            _isWatching = false;
        }
    }

    /// An out that bubbles from one part of the view to another is no leaving.
    void out(const TouchEvent& touch)
    {
        if (!_view->stageBounds().contains(touch.stagePoint()))
            end();
    }

    // Several events can end one drag. The exchange clears the claim as it reads it, so the page
    // is resumed once, and not at all when this watcher did not pause it.
    void end()
    {
        _isWatching = false;
        if (std::exchange(_ownsTouch, false))
            _vertical->resumeScrolling();
    }

    Ref<ScrollController> _vertical;
    Ref<Sprite> _view;
    Point _origin;
    bool _isWatching = false;
    // Set by the first move after a down, whichever way it went.
    bool _isDecided = false;
    // True from the moment this watcher pauses the page's scroller until it resumes it.
    bool _ownsTouch = false;
};

ProfileScreen::ProfileScreen()
    : ProfileScreen(make<ProfilePresenter>())
{
}

ProfileScreen::ProfileScreen(Ref<ProfilePresenter> presenter)
    : _presenter(std::move(presenter))
{
    // `startScrolling` makes the page's scroller itself, once the entrance has ended.
    _enableScrollCreation = false;
    _removeBackCallbackWhenCalled = false;
    // Back leaves the screen for as long as nothing lies open. Opening the edit panel swaps this
    // for a callback that closes the panel, and closing it puts this one back.
    _backCallback = [this] { _presenter->goBackToPreviousScreen(); };
}

// The header starts fully transparent. Its children take no touches, so a click arrives at the
// header as a whole and `handleHeaderClick` goes by the position alone.
void ProfileScreen::createHeader()
{
    _header = make<MovieClip>("profile.RootSettingsHeader");
    _header->setScale(_currentScale);
    _header->setAlpha(0);
    _header->setTouchChildren(false);
    _header->on(TouchEvent::CLICK, this, &ProfileScreen::handleHeaderClick);
}

void ProfileScreen::drawContent()
{
    BaseScreen::drawContent();
    drawProfile();
}

void ProfileScreen::drawProfile()
{
    _presenter->destinationLoaded.add(this, &ProfileScreen::onDestinationLoaded);

    // The height is divided by the scale so that the backdrop covers the screen once scaled: a
    // height of 1200 at scale 1.5 needs 800.
    _container->add<Shape>(
        Rect { 0, 0, UIUtils::DEFAULT_WIDTH, UIUtils::currentHeight() / _currentScale }, UIUtils::DEFAULT_STAGE_COLOR);

    _userHeader = _container->add<MovieClip>("profile.UserHeader");
    _userHeader->setX(CENTER_X);
    _userHeader->setTouchChildren(false);
    _userHeader->setFrameScript(USER_HEADER_LABEL_FRAME, this,
        [this] { TranslationManager::setText(_userHeader->textField("editButton.editText"), "EDIT_BUTTON_LABEL"); });

    _page = _container->add<MovieClip>("profile.ProfileBasicView");
    _page->setX(CENTER_X);
    // The steps run as the timeline reaches their frames, because the parts they fill appear along
    // the way. Moving a part in the symbol means moving its frame number here.
    for (const auto& [frame, step] : std::initializer_list<std::pair<int, void (ProfileScreen::*)()>> {
             { AVATAR_FRAME, &ProfileScreen::drawAvatar },
             { TEXTS_FRAME, &ProfileScreen::drawTexts },
             { SHARE_FRAME, &ProfileScreen::drawShareLink },
             { LIKED_FRAME, &ProfileScreen::setupLikedImages },
             { SOUVENIR_FRAME, &ProfileScreen::setupSouvenirs },
             { LIFETIME_FRAME, &ProfileScreen::setupHighScores },
             { WEEKLY_FRAME, &ProfileScreen::setupWeeklyHighScores },
             { LEVELS_FRAME, &ProfileScreen::drawLevelsOnce },
         })
        _page->setFrameScript(frame, this, step);
    _page->setFrameScript(_page->totalFrames(), this, &ProfileScreen::endEntrance);

    // Both take the same handlers, which convert the touch to the page's frame whichever of the
    // two was hit.
    for (const auto& target : std::initializer_list<Ref<Sprite>> { _page, _userHeader }) {
        target->on(TouchEvent::CLICK, this, &ProfileScreen::onPageTapped);
        // Press feedback on labels is for Android alone. Down and over colour a label, and the
        // three ways of leaving restore it.
        if (DeviceUtil::isAndroid()) {
            for (const auto* type : { &TouchEvent::DOWN, &TouchEvent::OVER })
                target->on(*type, this, &ProfileScreen::onPagePressed);
            for (const auto* type : { &TouchEvent::UP, &TouchEvent::OUT, &TouchEvent::RELEASE_OUTSIDE })
                target->on(*type, this, &ProfileScreen::releaseLabels);
        }
    }
}

// Stopping the presenter silences answers still on their way. The strip's scroller is released
// here because this class made it; there is none if the screen leaves before its entrance has
// ended.
void ProfileScreen::removedFromStage()
{
    BaseScreen::removedFromStage();
    _presenter->destinationLoaded.remove(this);
    _presenter->stop();
    if (_horizontalScroll)
        _horizontalScroll->removeScrollControll();
}

// Takes the object out of touch handling, and a sprite's children with it, so that a tap over it
// is left to the page and its zones. Null is accepted because callers pass optional parts straight
// from `findChild`.
void ProfileScreen::disableClickOnContent(const Ref<DisplayObject>& object)
{
    if (!object)
        return;
    object->setTouchEnabled(false);
    if (const auto sprite = as<Sprite>(object))
        sprite->setTouchChildren(false);
}

void ProfileScreen::drawAvatar()
{
    const auto holder = _page->child<Sprite>("picture");
    const auto avatar = holder->add<MockupRoundedMaskedPicture>(_presenter->getPictureUrl(), AVATAR_RADIUS);
    avatar->setDefaultImageColor(AVATAR_TINT);
    disableClickOnContent(holder);
    disableClickOnContent(_page->child<DisplayObject>("clouds"));
}

void ProfileScreen::drawTexts()
{
    const std::pair<const char*, std::string> texts[] = {
        { "displayNameAnimation.nameTitle", _presenter->getFullName() },
        { "locationAnimation.locationText", _presenter->getCityState() },
        { "usernameAnimation.usernameText", _presenter->getUserName() },
    };
    // A dotted path reaches the text field inside its animated clip.
    for (const auto& [path, text] : texts) {
        const auto field = _page->textField(path);
        field->setText(text);
        disableClickOnContent(field);
    }
    const auto title = _page->textField("usernameLabelAnimation.usernameTitle");
    TranslationManager::setText(title, "PROFILE_USERNAME_LABEL");
    disableClickOnContent(title);
    disableClickOnContent(_page->findChild("menuIcon"));
    // The opponent's page has no user header, so this must be tested.
    if (_userHeader)
        disableClickOnContent(_userHeader->findChild("menuIcon"));
}

void ProfileScreen::drawShareLink()
{
    const auto icon = _page->clip("shareIconAnimation");
    if (DeviceUtil::isAndroid())
        icon->gotoAndStop(ANDROID_SHARE_ICON_FRAME);
    const auto label = _page->textField("shareUsernameAnimation.shareUsername");
    TranslationManager::setText(label, "SHARE_USERNAME_LABEL");
    // Both the platform's icon and the translated text are in place before the link is centred,
    // since the shift depends on the label's final width.
    centreLink(label, icon, SHARE_LABEL_OFFSET);
    disableClickOnContent(label);
    disableClickOnContent(icon);
}

void ProfileScreen::centreLink(const Ref<TextField>& label, const Ref<DisplayObject>& icon, double offset)
{
    // The field is as wide as the link's pill leaves room for beside the icon: a longer label grows smaller rather
    // than push the icon out of the pill.
    auto format = label->defaultFormat();
    // This must happen before the field is auto-sized, while its width is still the room
    // available; afterwards the width would follow the text and the test would mean nothing. A
    // label starting at 25 can go through 24 and 23 down to 22.
    while (format.size > MIN_LINK_TEXT_SIZE && label->textWidth() > label->width()) {
        --format.size;
        label->setFormat(FormatChange::to(format));
    }
    label->setAutoSize(AutoSize::Left);
    // Puts the middle of the text at `offset` and moves the icon by the same distance, so their
    // spacing holds. A label at x 10, 100 wide, with offset 20 shifts by -50 + 20 - 10 = -40 and
    // then spans -30 to 70, whose middle is 20.
    const double shift = -label->width() / 2 + offset - label->x();
    label->moveBy(shift, 0);
    icon->moveBy(shift, 0);
}

// As in the setups below, the section is looked up anew on each call. Null is passed on when it is
// not there, and the updater then returns, which lets data signals arrive at any point of the
// entrance.
void ProfileScreen::setupLikedImages()
{
    updateLikeImageContainer(_page->findChild<Sprite>("likedImageContainer"), _presenter->getLikedImages());
}

void ProfileScreen::setupSouvenirs()
{
    updateSouvenirContainer(_page->findChild<Sprite>("souvenirContainer"), _presenter->getSouvenirs());
}

void ProfileScreen::setupHighScores()
{
    updateHighScoreContainer(_page->findChild<Sprite>("highScoreContainer"), _presenter->getHighScore());
}

void ProfileScreen::setupWeeklyHighScores()
{
    updateWeeklyHighScoreContainer(_page->findChild<Sprite>("weeklyHighScore"), _presenter->getWeeklyHighScore());
}

void ProfileScreen::setupDestinations()
{
    updateDestinationsContainer(_page->findChild<Sprite>("levelProgressContainer"), _presenter->getLevelProgress());
}

// The flag tells `onDestinationLoaded` that the strip has been drawn at least once and may be
// drawn again.
void ProfileScreen::drawLevelsOnce()
{
    _hasReachedLevels = true;
    setupDestinations();
}

void ProfileScreen::onDestinationLoaded()
{
    // Before then the entrance draws the strip itself.
    if (_page->currentFrame() >= LEVELS_READY_FRAME && _hasReachedLevels)
        setupDestinations();
}

namespace {

/// A title sized to its words, and a count just after it.
void writeTitle(const Sprite& row, std::string_view title, std::string_view number, std::string_view textId,
    const std::string& count)
{
    const auto titleField = row.textField(title);
    titleField->setAutoSize(AutoSize::Left);
    TranslationManager::setText(titleField, textId);
    const auto numberField = row.textField(number);
    numberField->setText(count);
    // The title's width now fits its words, so a title at x 10 that is 120 wide puts the count at
    // 10 + 120 + 5 = 135.
    numberField->setX(titleField->x() + titleField->width() + GAP_AFTER_TITLE);
}

/// The holder of a row's pictures, emptied.
Ref<Sprite> emptiedItems(Sprite& row)
{
    // The holder is found again by its name, so a redraw refills it. Without the name set below,
    // each redraw would lay another holder over the last.
    auto items = row.findChild<Sprite>(ITEMS_NAME);
    if (!items) {
        items = row.add<Sprite>();
        items->setName(ITEMS_NAME);
    }
    items->removeChildren();
    return items;
}

}

void ProfileScreen::updateLikeImageContainer(const Ref<Sprite>& row, const std::vector<std::string>& likedKeys)
{
    if (!row)
        return;
    row->setTouchChildren(false);
    writeTitle(*row, "likedImagesTitle", "likedImagesNumber", "LIKED_IMAGES_LABEL",
        replaceAll(LIKED_COUNT, "{nb}", std::to_string(likedKeys.size())));

    const auto items = emptiedItems(*row);
    // The count in the title covers all the keys, but at most four photos show, at x 0, 120, 240
    // and 360. A key without a usable file still takes its place in the row, with an empty
    // address.
    for (std::size_t index = 0; index < std::min(FIRST_ITEMS, likedKeys.size()); ++index) {
        const auto thumbnail
            = items->add<MockupRoundedImage>(ProfilePresenter::likedImageUrl(likedKeys[index]), THUMBNAIL_RADIUS);
        thumbnail->setPosition(ITEM_SPACING * static_cast<double>(index), ITEMS_Y);
    }
}

void ProfileScreen::updateSouvenirContainer(const Ref<Sprite>& row, const std::vector<std::string>& souvenirIds)
{
    if (!row)
        return;
    row->setTouchChildren(false);
    const auto count = std::to_string(souvenirIds.size()) + "/" + std::to_string(SouvenirConstants::getData().size());
    writeTitle(*row, "souvenirTitle", "souvenirNumber", "SOUVENIRS_TITLE", "(" + count + ")");

    const auto items = emptiedItems(*row);
    // Centres an 80-wide icon in a 100-wide cell: the inset is (100 - 80) / 2 = 10, so the boxes
    // start at x 10, 130, 250 and 370, at y 50.
    const double inset = (SOUVENIR_CELL - SOUVENIR_SIZE) / 2;
    for (std::size_t index = 0; index < std::min(FIRST_ITEMS, souvenirIds.size()); ++index) {
        const Rect box { ITEM_SPACING * static_cast<double>(index) + inset, ITEMS_Y + inset, SOUVENIR_SIZE,
            SOUVENIR_SIZE };
        // An id for which no icon is made leaves its cell empty; the icons after it keep their
        // places.
        if (const auto icon = createSouvenirIcon(souvenirIds[index], true, box))
            items->addChild(icon);
    }
}

void ProfileScreen::updateHighScoreContainer(const Ref<Sprite>& section, int score)
{
    writeScore(section, "lifetimeHighScore", "lifetimeScore", "LIFETIME_HIGH_SCORE_LABEL", score);
    // The two scores are drawn at different frames, so both updaters try the match. It takes
    // effect with whichever title is written second.
    matchScoreTitles();
}

void ProfileScreen::updateWeeklyHighScoreContainer(const Ref<Sprite>& section, int score)
{
    writeScore(section, "weeklyHighScore", "weeklyScore", "WEEKLY_HIGH_SCORE_LABEL", score);
    matchScoreTitles();
}

// Gives both titles one size. With 20 and 16, both end at 16 and at the y of the one that was 16;
// when the sizes are equal, the lifetime title sets the line. Nothing happens until both exist and
// have text.
void ProfileScreen::matchScoreTitles()
{
    const auto lifetime = _page->findChild<TextField>("highScoreContainer.lifetimeHighScore");
    const auto weekly = _page->findChild<TextField>("weeklyHighScore.weeklyHighScore");
    if (!lifetime || !weekly || lifetime->text().empty() || weekly->text().empty())
        return;
    // The smaller was also moved down as it shrank, and the other joins it on its line.
    const auto& smaller = lifetime->formatAt(0).size <= weekly->formatAt(0).size ? lifetime : weekly;
    const double size = smaller->formatAt(0).size;
    for (const auto& title : { lifetime, weekly }) {
        title->setFormat({ .size = size });
        title->setY(smaller->y());
    }
}

void ProfileScreen::updateDestinationsContainer(const Ref<Sprite>& section, const Levels& levels)
{
    if (!section)
        return;
    // The strip is made once and refilled afterwards, because the horizontal scroller is attached
    // to this very object and would otherwise go on moving an old one.
    if (!_destinationSpriteContainer) {
        _destinationSpriteContainer = section->add<Sprite>();
        _destinationSpriteContainer->setPosition(STRIP_POSITION);
        _destinationSpriteContainer->setTouchChildren(false);
    }
    _destinationSpriteContainer->removeChildren();
    // Added first so that it lies behind the items, and kept at 1 by 1 until they are placed, so
    // that it does not stretch the bounds measured below.
    const auto backdrop = _destinationSpriteContainer->add<Shape>(Rect { 0, 0, 1, 1 }, STRIP_BACKDROP);

    const auto title = section->textField("levelProgressTitle");
    TranslationManager::setText(title, "LEVEL_PROGRESS_LABEL");
    disableClickOnContent(title);

    // Items stand at x 50, 170, 290 and so on, from the strip's left edge.
    const auto placeItem = [this](std::size_t position) {
        const auto item = _destinationSpriteContainer->add<MovieClip>("profile.LevelProgressItem");
        item->setPosition(STRIP_FIRST_X + ITEM_SPACING * static_cast<double>(position), STRIP_Y);
        return item;
    };
    for (std::size_t position = 0; position < levels.size(); ++position) {
        const auto& entry = *levels[position];
        const auto item = placeItem(position);
        item->textField("levelNumber")->setText(std::to_string(entry.level()));
        const auto flag = UIUtils::createDestinationFlag(entry.destinationName());
        flag->setScale(FLAG_SCALE);
        flag->setPosition(FLAG_POSITION);
        item->child<Sprite>("flag")->addChild(flag);
        // The circle has a frame for each tier, so the tier number is used directly as the frame.
        item->clip("levelCircle")->gotoAndStop(LevelThresholds::getTierForLevel(entry.level()));
    }
    // One more, unseen, so that the last entry can scroll clear of the edge.
    placeItem(levels.size())->setVisible(false);

    const Rect extent = _destinationSpriteContainer->contentBounds();
    // Stretched from the origin to the far edges of the items, it also fills the gaps between
    // them.
    backdrop->setSize(extent.right(), extent.bottom());
    // Before the entrance ends there is no such scroller. Later, a redraw may have changed the
    // strip's width, which the scroller must measure again.
    if (_horizontalScroll)
        _horizontalScroll->invalidateContentCache();
}

void ProfileScreen::endEntrance()
{
    // Runs on the page's last frame; without the stop the timeline would start over and run the
    // drawing steps again.
    _page->stop();
    startScrolling(true);
}

// Does nothing off the stage or when the page already scrolls. The strip has to be drawn by now,
// or the page gets its vertical scroller and nothing for the levels.
void ProfileScreen::startScrolling(bool lockBottom)
{
    if (!isOnStage() || _scrollController)
        return;

    _scrollController = make<ScrollController>();
    _scrollController->horizontalScrollingEnabled = false;
    _scrollController->lockTopScroll = true;
    _scrollController->lockBottomScroll = lockBottom;
    _scrollController->addScrollControll(
        _container, retain(stage()), Rect { 0, 0, UIUtils::currentWidth(), UIUtils::currentHeight() });
    FrameRateUtil::enterScrolling();

    const auto section = _page->findChild<Sprite>("levelProgressContainer");
    if (!section || !_destinationSpriteContainer)
        return;
    if (!_horizontalScroll) {
        _horizontalScroll = make<ScrollController>();
        _horizontalScroll->verticalScrollingEnabled = false;
        _horizontalScroll->displayHorizontalScrollbar = false;
    }
    const double height = _destinationSpriteContainer->height() + STRIP_EXTRA_HEIGHT;
    // The window is given in the section's frame and starts where the strip does. It is 10 higher
    // than the strip.
    _horizontalScroll->addScrollControll(_destinationSpriteContainer, section,
        Rect { STRIP_POSITION.x, STRIP_POSITION.y, UIUtils::DEFAULT_WIDTH, height });
    addsScrollWatcher(_scrollController, _horizontalScroll, section);
}

void ProfileScreen::addsScrollWatcher(
    const Ref<ScrollController>& vertical, const Ref<ScrollController>&, const Ref<Sprite>& view)
{
    // The strip's own scroller follows every touch on the view by itself.
    _scrollWatcher = make<ScrollWatcher>(vertical, view);
}

// Counts a touch on the section or on anything inside it. A section that the page lacks counts as
// not touched.
bool ProfileScreen::isOn(const TouchEvent& touch, std::string_view section) const
{
    const auto target = _page->findChild<Sprite>(section);
    return target && target->contains(touch.target());
}

Point ProfileScreen::pagePoint(const TouchEvent& touch) const
{
    return _page->globalToLocal(touch.stagePoint());
}

// The username, back and edit zones do not overlap, as they lie in x -171 to 160, below -220 and
// above 200. The photo and souvenir rows are told apart by the touched object instead of by
// numbers.
void ProfileScreen::onPageTapped(const TouchEvent& touch)
{
    const Point point = pagePoint(touch);
    if (USERNAME_ZONE.holds(point))
        share();
    if (point.x < BACK_ZONE_END.x && point.y < BACK_ZONE_END.y) {
        SoundManager::instance().play(SoundBundler::SoundClick);
        _presenter->goBackToPreviousScreen();
    }
    if (point.x > EDIT_ZONE_START.x && point.y < EDIT_ZONE_START.y) {
        SoundManager::instance().play(SoundBundler::SoundClick);
        toggleEditPanel();
    }
    if (isOn(touch, "likedImageContainer"))
        showLikedImage();
    if (isOn(touch, "souvenirContainer")) {
        SoundManager::instance().play(SoundBundler::SoundClick);
        _presenter->goToSouvenirs();
    }
}

void ProfileScreen::onPagePressed(const TouchEvent& touch)
{
    const Point point = pagePoint(touch);
    if (USERNAME_ZONE.holds(point))
        pressLabel(_page->textField("shareUsernameAnimation.shareUsername"), false);
    if (point.x > EDIT_ZONE_START.x && point.y < EDIT_ZONE_START.y)
        pressLabel(_userHeader->textField("editButton.editText"), true);
}

void ProfileScreen::pressLabel(const Ref<TextField>& label, bool isWhite)
{
    if (!label)
        return;
    // Down and over can both press the same label. Its colour is noted on the first press alone,
    // as the second would note the pressed colour and the label would never get its own back.
    if (std::ranges::find(_pressedLabels, label, &PressedLabel::first) == _pressedLabels.end())
        _pressedLabels.emplace_back(label, label->textColor());
    UIButtonUtils::applyOverColor(label, isWhite);
}

void ProfileScreen::releaseLabels()
{
    // The list is emptied as it is read, so when an up is followed by an out, the second finds
    // nothing to restore.
    for (const auto& [label, color] : std::exchange(_pressedLabels, {}))
        label->setTextColor(color);
}

void ProfileScreen::handleHeaderClick(const TouchEvent& touch)
{
    const Point point = _header->globalToLocal(touch.stagePoint());
    if (point.x < HEADER_BACK_ZONE && point.y < HEADER_BACK_ZONE) {
        SoundManager::instance().play(SoundBundler::SoundClick);
        _presenter->goBackToPreviousScreen();
    }
}

void ProfileScreen::showLikedImage()
{
    SoundManager::instance().play(SoundBundler::SoundClick);
    _presenter->goToLikedImages();
}

void ProfileScreen::share()
{
    SoundManager::instance().play(SoundBundler::SoundClick);
    // Before the entrance has ended there is no scroller to pause, so the pop-up gets an empty
    // callback.
    if (!_scrollController)
        return _presenter->showSharePopUp({});
    _scrollController->pauseScrolling();
    // The callback holds its own reference to the scroller, so it does not depend on the screen
    // still being there when the share is over.
    _presenter->showSharePopUp([scroller = _scrollController] { scroller->resumeScrolling(); });
}

// A non-null `_panel` means that the panel is open. Opening and closing both use the page's
// scroller, hence the early return while the entrance plays.
void ProfileScreen::toggleEditPanel()
{
    if (!_scrollController)
        return;
    _userHeader->play();
    if (_panel)
        closeEditPanel();
    else
        openEditPanel();
}

void ProfileScreen::openEditPanel()
{
    _panel = _container->add<MovieClip>("profile.EditProfileInfo");
    _panel->setY(PANEL_Y);
    _panel->on(TouchEvent::CLICK, this, &ProfileScreen::onPanelTapped);
    for (const auto* name : { "kivIcon", "parlendoEdit", "openParlendo", "blockedUsers", "noBlockedUsers" })
        disableClickOnContent(_panel->child<DisplayObject>(name));

    const auto edit = _panel->textField("parlendoEdit");
    edit->setAutoSize(AutoSize::Left);
    TranslationManager::setText(edit, "KIV_CONTACT_EDIT_LABEL");
    const auto open = _panel->textField("openParlendo");
    TranslationManager::setText(open, "OPEN_PARLENDO_LABEL");
    // The second link sits under the first, however tall its translation turns out: at y 60 with
    // text 30 high, it goes to 60 + 30 + 5 = 95.
    open->setY(edit->y() + edit->textHeight() + LINK_GAP);
    TranslationManager::setText(_panel->textField("blockedUsers"), "BLOCKED_USERS_LABEL");
    TranslationManager::setText(_panel->textField("noBlockedUsers"), "BLOCKED_USERS_EMPTY_LABEL");

    // Rows are built from the current list on every opening, so people unblocked earlier do not
    // come back.
    _blockedRows.clear();
    for (const auto& person : _presenter->getBlockedUsers())
        _blockedRows.push_back(_panel->add<BlockedUserViewItem>(person));
    placeBlockedRows();
    _panel->child<DisplayObject>("noBlockedUsers")->setVisible(_blockedRows.empty());

    if (!_panelBackdrop)
        _panelBackdrop = make<Shape>(Rect { 0, 0, UIUtils::DEFAULT_WIDTH, 1 }, UIUtils::DEFAULT_STAGE_COLOR);
    // The height is taken from the panel with its rows in place. The backdrop is then put at the
    // bottom, behind them.
    _panelBackdrop->setHeight(_panel->height());
    _panel->addChildAt(_panelBackdrop, 0);

    // Kept in a field so that closing moves the page back by exactly this distance, even if rows
    // have been hidden since and the panel has become shorter. A height of 600.4 gives 600 + 100 =
    // 700.
    _panelOffset = std::round(_panel->height()) + PANEL_SLIDE_EXTRA;
    // A panel taller than the screen gets its content size now, so that its end can be scrolled
    // to. Otherwise the scroller measures again after the slide, when the page has reached its new
    // place.
    if (_panelOffset > UIUtils::currentHeight())
        _scrollController->setContentRect(Rect { 0, 0, UIUtils::currentWidth(), _panelOffset });
    _panelSlide.startAnimationWithOffsets({ { _page, _panelOffset, PANEL_SLIDE_FRAMES } }, true, [this] {
        if (_panelOffset <= UIUtils::currentHeight())
            _scrollController->invalidateContentCache();
    });
    _backCallback = [this] { closeEditPanel(); };
}

void ProfileScreen::closeEditPanel()
{
    _userHeader->play();
    _panelSlide.startAnimationWithOffsets({ { _page, -_panelOffset, PANEL_SLIDE_FRAMES } }, true,
        [scroller = _scrollController] { scroller->invalidateContentCache(); });
    // The exchange clears the field at once, which marks the panel as closed while the page is
    // still sliding back.
    _container->removeChild(std::exchange(_panel, nullptr));
    _blockedRows.clear();
    _backCallback = [this] { _presenter->goBackToPreviousScreen(); };
}

void ProfileScreen::onPanelTapped(const TouchEvent& touch)
{
    SoundManager::instance().play(SoundBundler::SoundClick);
    // Measured in the panel's frame, so the link band stays right when the container has been
    // scrolled.
    const double y = _panel->globalToLocal(touch.stagePoint()).y;
    if (y > LINK_BAND_TOP && y < LINK_BAND_BOTTOM)
        MobileAppsUtil::launchParlendo(COMPANION_PROFILE);
    // `unblock` hides a row and leaves the list as it is, so it can be called while this loop
    // walks the list.
    for (const auto& row : _blockedRows) {
        if (row->isVisible() && row->contains(touch.target()))
            unblock(row);
    }
}

// Hides the row at once, without waiting for the answer. The callback keeps its own reference to
// the row, so a refusal that arrives after the panel has closed changes a row that is no longer
// listed, and the empty list places nothing.
void ProfileScreen::unblock(const Ref<BlockedUserViewItem>& row)
{
    row->setVisible(false);
    placeBlockedRows();
    // A refusal brings the player back into the list.
    _presenter->unblockUserWithoutConfirmation(*row->model()).onError(this, [this, row] {
        row->setVisible(true);
        placeBlockedRows();
    });
}

// Hidden rows take up no height. Rows 80 high stand at 252, 352 and 452; with the second hidden,
// the third moves up to 352. When a hidden row is shown again, the next call makes room for it in
// its old place.
void ProfileScreen::placeBlockedRows()
{
    double y = FIRST_ROW_Y;
    for (const auto& row : _blockedRows) {
        row->setPosition(ROW_X, y);
        if (row->isVisible())
            y += row->height() + ROW_GAP;
    }
}

}
