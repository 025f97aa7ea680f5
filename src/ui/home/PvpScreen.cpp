/*
 * Builds the home screen from layers that move separately, and switches the presenter's updates,
 * scrolling, the banner and the side menu on and off as the player moves about. createHeader makes
 * the presenter and the cloud background that drawContent needs, and enableScrollController needs
 * the list that drawContent makes. A change reported by the presenter goes through drawPvps to
 * redraw, which settles the suggestions, places the frame and fills the list. A tap on a button or
 * a match goes through startExit, and the presenter acts when the transition has completed.
 */
#include "ui/home/PvpScreen.h"

#include "logic/DeviceUtil.h"
#include "logic/Game.h"
#include "logic/constant/GameConstants.h"
#include "logic/controller/TutorialController.h"
#include "logic/model/Pvp.h"
#include "logic/presentation/FrameRateUtil.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "managers/MobileAdManager.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/symbols/Art.h"
#include "platform/symbols/PreparedPictures.h"
#include "platform/symbols/SymbolLibrary.h"
#include "ui/home/IconAnimationScheduler.h"
#include "ui/home/PullToRefreshGesture.h"
#include "ui/home/PvpListView.h"
#include "ui/home/PvpViewModel.h"
#include "ui/home/SideMenuOffCanvasView.h"
#include "ui/home/SuggestedFriendsView.h"
#include "ui/result/PreviousResultScreen.h"
#include "ui/toolkit/UIButtonUtils.h"
#include "ui/tutorial/HomeScreenTutorialOverlay.h"

namespace ombrix {

namespace {

constexpr Color WHITE = 0xFFFFFF;
constexpr double CENTER_X = UIUtils::DEFAULT_WIDTH / 2;

constexpr double BACKGROUND_Y = 80;
constexpr double FRAME_Y = 249;
constexpr double BOTTOM_SHAPE_HEIGHT = 100;
constexpr double PULL_INDICATOR_Y = 310;
constexpr double PULL_INDICATOR_SCALE = 0.7;

// Within the frame.
constexpr double STRIP_Y = 265;
constexpr double STRIP_TOP = -130;
constexpr double GAP_BELOW_TITLE = 20;

// Without matches and suggestions, from the middle of the screen.
constexpr double CENTERED_BACKGROUND_Y = -170;
constexpr double CENTERED_TUTORIAL_Y = -280;

/// The corner of the header that opens the menu ends here.
constexpr Point MENU_ZONE_END { -200, 100 };

constexpr auto HEADER = "home.HomeHeader";
constexpr auto BACKGROUND = "home.DefaultBackgroundView";
constexpr auto FRAME = "home.CloudPvpFrame";
constexpr auto ROW = "home.CurrentGameElement";
/// Below a row that is tapped.
constexpr auto PANEL = "home.DropDownMenuAnimation";
constexpr std::array<std::string_view, 4> BACKGROUND_CLOUDS
    = { "leftCloud", "rightCloud", "lowerCloud", "middleCloud" };
constexpr std::array<std::string_view, 1> FRAME_CLOUDS = { "frameCloud" };
/// What the first frame writes in: the header, the buttons, the rows and the side menu.
constexpr std::array<std::string_view, 7> TEXT_SYMBOLS
    = { HEADER, BACKGROUND, FRAME, ROW, "home.CurrentGameOverElement", "home.PlayButton", "home.SideMenuView" };

// The name of each button in the background, with the presenter's method that leaveByButton has
// called at the end of the transition.
constexpr std::pair<const char*, void (PvpListPresenter::*)()> BUTTONS[] = {
    { "startGameButton", &PvpListPresenter::createNewGame },
    { "shopButton", &PvpListPresenter::goToShop },
    { "souvenirButton", &PvpListPresenter::goToSouvenirs },
};

void showCount(Sprite& badge, int count)
{
    badge.setVisible(count > 0);
    badge.textField("notificationNumber")->setText(std::to_string(count));
}

/// Stretches the background's middle cloud down to the screen's bottom edge, on a screen taller than the background.
void stretchMiddleCloud(MovieClip& background, double scale)
{
    const auto cloud = background.child("middleCloud");
    // The screen's height is first brought into the background's own units: with a height of 2400,
    // a scale of 2 and a cloud that ends at 1100, growth is 100. A cloud that is long enough
    // already is left alone.
    const double growth = UIUtils::currentHeight() / scale - cloud->bounds().bottom();
    if (growth <= 0)
        return;
    cloud->setHeight(cloud->height() + growth);
    // For a cloud that grows evenly around its origin, 100 more height adds 50 at each end. Moving
    // it down by 50 puts the top edge back and all the growth at the bottom.
    cloud->moveBy(0, growth / 2);
}

/// Android's turns at half the rate, as the device scrolls at half the frame rate.
const char* pullIndicator()
{
    return DeviceUtil::isAndroid() ? "home.PullToRefreshSlow" : "home.PullToRefresh";
}

/// Null where no advertising shows.
Ref<MobileAdManager> adManager()
{
    const auto ads = as<MobileAdManager>(Game::instance().natives().adManager);
    return Game::config().HAS_AD && ads && ads->isSupported() ? ads : nullptr;
}

}

void PvpScreen::preparePictures(const Owner& asker)
{
    // The background and the frame both show at the scale of the screen's width, and each cloud is pictured whole.
    const double scale = UIUtils::widthScale();
    // The pictured cloud has to get the same stretch that drawContent gives the shown one, or the
    // two would differ in height.
    PreparedPictures::instance().prepare(asker, BACKGROUND, scale, BACKGROUND_CLOUDS, {},
        [scale](MovieClip& background) { stretchMiddleCloud(background, scale); });
    PreparedPictures::instance().prepare(asker, FRAME, scale, FRAME_CLOUDS);
    for (const auto symbol : TEXT_SYMBOLS)
        Fonts::instance().prepare(SymbolLibrary::instance().textFormats(symbol));
}

void PvpScreen::drawArtAhead()
{
    // All show at the scale of the screen's width. The pull indicator and the rows' panel stay hidden until a pull or
    // a tap, and the first frame draws their art as hidden art.
    for (const auto* symbol : { HEADER, BACKGROUND, ROW })
        Art::drawAhead(*make<MovieClip>(symbol), UIUtils::widthScale());
    for (const auto* symbol : { pullIndicator(), PANEL })
        Art::drawAheadHidden(*make<MovieClip>(symbol));
}

PvpScreen::PvpScreen()
{
    _enableBackButton = false;
}

void PvpScreen::createHeader()
{
    // Where the screen before has not had them made, they are made now, and last as long as this screen.
    preparePictures(*this);
    // The callback takes the default delay, so a change the presenter reports in the midst of its
    // own work does not start a redraw inside it.
    _presenter = make<PvpListPresenter>(this, [this] { drawPvps(); });

    _header = make<MovieClip>(HEADER);
    _header->setScale(_currentScale);
    _header->on(TouchEvent::CLICK, this, &PvpScreen::onHeaderTapped);
    _header->child("coinHeader")->setCacheAsBitmap(true);
    writeCoins();
    _presenter->setCoinsDrawCallback(this, &PvpScreen::writeCoins);

    _cloudBackground = make<MovieClip>(BACKGROUND);
    _cloudBackground->setScale(_currentScale);
    // The list scrolls over it while its icons hold still.
    _cloudBackground->setCacheAsBitmap(true);
    _icons = make<IconAnimationScheduler>(
        *_cloudBackground->clip("shopButton"), *_cloudBackground->clip("souvenirButton"));
}

void PvpScreen::writeCoins()
{
    _header->textField("coinHeader.coinAmount")->setText(std::to_string(_presenter->getCoinsAmount()));
}

void PvpScreen::drawOffCanvas()
{
    // The menu is hidden until it slides in, so it is built in the next frame, or at once if it is opened first: the
    // screen's first frame need not pay for it.
    _sideMenu = nullptr;
    on(Event::FRAME, this, &PvpScreen::buildSideMenu);
}

void PvpScreen::buildSideMenu()
{
    // Dropping the listener keeps the frame event from building twice. An opening that comes later
    // finds the menu there and keeps it.
    off(Event::FRAME, this, &PvpScreen::buildSideMenu);
    if (_sideMenu)
        return;
    _sideMenu = make<SideMenuOffCanvasView>();
    _sideMenu->setScale(_currentScale);
    addChildAt(_sideMenu, 0);
}

void PvpScreen::drawBackground()
{
    _sky = add<Sprite>();
    _sky->add<Shape>(Rect { 0, 0, UIUtils::currentWidth(), UIUtils::currentHeight() }, UIUtils::DEFAULT_STAGE_COLOR);
}

void PvpScreen::drawHeader()
{
    addChild(_header)->setX(UIUtils::currentWidth() / 2);
    addChild(_cloudBackground)->setX(UIUtils::currentWidth() / 2);
}

void PvpScreen::drawContent()
{
    _bottomShape = add<Shape>(Rect { 0, -BOTTOM_SHAPE_HEIGHT, UIUtils::DEFAULT_WIDTH, BOTTOM_SHAPE_HEIGHT }, WHITE);
    _bottomShape->setScale(_currentScale);
    _bottomShape->setY(UIUtils::currentHeight());

    BaseScreen::drawContent();
    _cloudFrame = _container->add<MovieClip>(FRAME);
    _cloudFrame->setX(CENTER_X);
    TranslationManager::setText(_cloudFrame->textField("currentGames"), "CURRENT_GAMES_LABEL");
    // One unit high until placeFrame sets the height. It starts at -CENTER_X because the frame's
    // origin is at the middle of the width, and index 0 puts it behind the frame's clouds and
    // title.
    _filler = make<Shape>(Rect { -CENTER_X, 0, UIUtils::DEFAULT_WIDTH, 1 }, WHITE);
    // Read before drawSuggestions can move the title, so the white keeps its upper edge however
    // far down the title goes later.
    _filler->setY(_cloudFrame->textField("currentGames")->y());
    _cloudFrame->addChildAt(_filler, 0);
    _list = _container->add<PvpListView>(_presenter);
    _list->playSelected.add(this, &PvpScreen::playMatch);

    _pullIndicator = _cloudBackground->add<MovieClip>(pullIndicator());
    _pullIndicator->setY(PULL_INDICATOR_Y);
    _pullIndicator->setScale(PULL_INDICATOR_SCALE);

    // Drawn at once, so the first frame has its rows. Neither the scroller nor the pull gesture
    // exists yet, which is why redraw tests both for null.
    drawPvps(false);
    drawButtons();
    stretchMiddleCloud(*_cloudBackground, _currentScale);
    displayAd();
}

void PvpScreen::drawButtons()
{
    for (const auto& entry : BUTTONS) {
        const auto button = _cloudBackground->clip(entry.first);
        button->on(TouchEvent::CLICK, this,
            [this, entry] { leaveByButton(_cloudBackground->clip(entry.first), entry.second); });
        button->setCacheAsBitmap(true);
        UIButtonUtils::registerButton(button);
    }
    TranslationManager::setText(
        _cloudBackground->textField("startGameButton.startGame"), "START_GAME_LABEL", { { "n", "\n" } });

    // A count of 0 keeps the shop's badge hidden, and the souvenirs are counted once, here. The
    // friends' badge follows later changes through the callback below.
    showCount(*_cloudBackground->child("shopButton.notificationBadge"), 0);
    showCount(*_cloudBackground->child("souvenirButton.notificationBadge"), _presenter->getNumberSouvenirsToSee());
    _presenter->setNotifBadgeDrawCallback(this, &PvpScreen::drawNewFriendsBadge);
    drawNewFriendsBadge();
}

void PvpScreen::drawNewFriendsBadge()
{
    showCount(*_cloudBackground->child("notifBadge"), _presenter->getNotificationNewBadgesCount());
}

// Needs the list and the pull indicator from drawContent. If the banner has shown before this,
// viewport() already leaves room for it; if it shows later, showBanner sets the viewport again.
void PvpScreen::enableScrollController()
{
    _scrollController = make<ScrollController>();
    _scrollController->horizontalScrollingEnabled = false;
    _scrollController->lockBottomScroll = true;
    _scrollController->addScrollControll(_container, retain(stage()), viewport());
    _scrollController->scrollPositionChanged.add(this, &PvpScreen::onScrolled);
    _list->setScrollController(_scrollController);

    _pull = make<PullToRefreshGesture>(_scrollController, _pullIndicator, Objects { _cloudFrame, _list });
    _pull->released.add(this, &PvpScreen::refresh);
}

// May run with a redraw due, a transition half done or the menu open, so whatever could still call
// into the screen is unhooked here. Stopping the transition does not dispatch completed, so an
// action that waits for it does not run.
void PvpScreen::removedFromStage()
{
    BaseScreen::removedFromStage();
    off(Event::FRAME, this, &PvpScreen::redraw);
    off(Event::FRAME, this, &PvpScreen::buildSideMenu);
    _transition.stop();
    _menuBackUtil.removeListener();
    _presenter->stopPvpUpdate();
    _icons->clean();
    hideAd();
}

void PvpScreen::drawPvps(bool delayIt)
{
    if (delayIt)
        on(Event::FRAME, this, &PvpScreen::redraw);
    else
        redraw();
}

void PvpScreen::redraw()
{
    off(Event::FRAME, this, &PvpScreen::redraw);
    if (_pull)
        _pull->finish();
    // Whatever a panel or a flick left, the list shows from its top again, the frame's clouds under the buttons.
    if (_scrollController)
        _scrollController->scrollToTop();

    const auto rows = _presenter->getPvpList();
    const bool hasManyRows = std::ssize(rows) >= GameConstants::MAX_PVP_TO_DISPLAY_SUGGESTED_CONTACTS;
    const bool hasSuggestions = !hasManyRows && drawSuggestions();
    // Tests the strip itself and not hasSuggestions: a strip from an earlier redraw stays when
    // this one finds nobody to suggest, and the screen is then not empty.
    const bool isEmpty = rows.empty() && !_suggestions;
    // Comes after drawSuggestions, which may move the title whose lower edge gives the list its
    // place.
    placeFrame(isEmpty);
    _list->bind(rows);
    _list->remeasure();

    if (TutorialController::instance().isInTutorialMode())
        drawTutorial(hasManyRows || hasSuggestions, isEmpty);
}

bool PvpScreen::drawSuggestions()
{
    auto friends = _presenter->getSuggestedFriends();
    if (friends.empty())
        return false;

    _cloudFrame->removeChild(_suggestions);
    if (_presenter->getIsLoggedInWithFB())
        _suggestions = _cloudFrame->add<SuggestedFriendsView>(std::move(friends), _presenter);
    else
        _suggestions = _cloudFrame->add<SuggestedFriendsZNView>(std::move(friends), _presenter);
    _suggestions->setY(STRIP_Y);
    // Puts the title below the strip, whose upper edge is taken to lie STRIP_TOP from its origin:
    // a strip 180 high gives 265 - 130 + 180 = 315.
    _cloudFrame->textField("currentGames")->setY(STRIP_Y + STRIP_TOP + _suggestions->height());
    return true;
}

// The background is a child of the screen and takes scaled positions, while the frame lies in the
// container and takes unscaled ones. On a screen 2400 high at a scale of 2, screenHeight is 1200.
// An empty screen then has the background at (600 - 170) * 2 = 860 and the frame at 600; otherwise
// they are at 160 and 249.
void PvpScreen::placeFrame(bool isEmpty)
{
    const double screenHeight = UIUtils::currentHeight() / _currentScale;
    _cloudBackground->setY((isEmpty ? screenHeight / 2 + CENTERED_BACKGROUND_Y : BACKGROUND_Y) * _currentScale);
    _cloudFrame->setY(isEmpty ? screenHeight / 2 : FRAME_Y);

    const auto title = _cloudFrame->textField("currentGames");
    title->setVisible(!isEmpty);
    _list->setY(_cloudFrame->y() + title->bounds().bottom() + GAP_BELOW_TITLE);
    // Reaches down to the screen's bottom edge, or to the list's top where that is lower. The
    // height counts from the filler's own top, so both offsets come off: with a filler at 40 in a
    // frame at 249, 1200 - 249 - 40 = 911.
    _filler->setHeight(std::max(screenHeight, _list->y()) - _cloudFrame->y() - _filler->y());
}

void PvpScreen::drawTutorial(bool isShortVersion, bool isCentered)
{
    auto& tutorial = TutorialController::instance();
    // Made once, so later redraws keep the version that the first one chose.
    if (!_tutorialOverlay)
        _tutorialOverlay = make<HomeScreenTutorialOverlay>(isShortVersion, tutorial.hasSkippedTutorial());
    if (isCentered)
        _tutorialOverlay->setY(UIUtils::currentHeight() / 2 + CENTERED_TUTORIAL_Y);
    addChild(_tutorialOverlay);
    tutorial.endTutorial();
}

void PvpScreen::onScrolled()
{
    FrameRateUtil::enterScrolling();
    _icons->pauseForScroll();
}

// redraw finishes the pull too, so finish may be called twice for one refresh.
void PvpScreen::refresh()
{
    // A refresh that fails, or that ends while the menu is open, brings no redraw.
    _presenter->refreshGames().onResult(_pull.get(), &PullToRefreshGesture::finish);
}

void PvpScreen::displayAd()
{
    const auto ads = adManager();
    if (!ads)
        return;
    // Listens before it asks, or a banner that is ready at once would be missed. Closing the menu
    // comes back here, after hideAd has removed the listener of the time before.
    MobileAdManager::BANNER_SHOWN().add(this, &PvpScreen::showBanner);
    ads->showBanner();
}

void PvpScreen::showBanner(const Ref<AdBanner>& banner)
{
    if (std::exchange(_isBannerShown, true))
        return;
    banner->show();
    banner->setAutorefresh(true);
    _bannerHeight = DeviceUtil::isiPad() ? ADS_BANNER_HEIGHT_IPAD : ADS_BANNER_HEIGHT;
    if (_scrollController)
        _scrollController->setContainerViewport(viewport());
}

void PvpScreen::hideAd()
{
    if (const auto ads = adManager())
        ads->hideBanner();
    // Done without an ad manager as well. hideAd may come more than once: leaving by a button
    // calls it at the tap and removedFromStage calls it again.
    MobileAdManager::BANNER_SHOWN().remove(this);
    _isBannerShown = false;
}

Rect PvpScreen::viewport() const
{
    // The banner's height is unscaled: 96 at a scale of 2 takes 192 off a screen 2400 high and
    // leaves 2208.
    return { 0, 0, UIUtils::currentWidth(), UIUtils::currentHeight() - _bannerHeight * _currentScale };
}

void PvpScreen::onHeaderTapped(const TouchEvent& touch)
{
    // The zone is in the header's own units, counted from the middle of the screen's width. At a
    // width of 1280 and a scale of 2, a tap at x 150 becomes (150 - 640) / 2 = -245, which is left
    // of -200 and counts.
    const Point point = _header->globalToLocal(touch.stagePoint());
    if (point.x >= MENU_ZONE_END.x || point.y >= MENU_ZONE_END.y)
        return;
    SoundManager::instance().play(SoundBundler::SoundClick);
    openSideMenu();
    _presenter->track("sidemenu");
}

// The menu is built first, as the frame that would build it may not have come yet. While it is
// open, updates and touches on the list are off, and closeSideMenu, reached by a tap beside the
// menu or the back key, undoes each of these steps.
void PvpScreen::openSideMenu()
{
    buildSideMenu();
    _presenter->stopPvpUpdate();
    _container->setTouchChildren(false);
    _sideMenu->open(slidingObjects(), _scrollController);
    on(TouchEvent::CLICK, this, &PvpScreen::catchTapBesideMenu, { .capture = true });
    hideAd();
    _menuBackUtil.addListener();
}

void PvpScreen::closeSideMenu()
{
    off(TouchEvent::CLICK, this, &PvpScreen::catchTapBesideMenu);
    _sideMenu->close(slidingObjects(), _scrollController);
    _container->setTouchChildren(true);
    displayAd();
    _menuBackUtil.removeListener();
    _presenter->resumePvpUpdate();
}

void PvpScreen::catchTapBesideMenu(TouchEvent& touch)
{
    if (_sideMenu->contains(touch.target()))
        return;
    // The listener works in the capture phase, so the tap stops before it reaches what it hit: it
    // closes the menu and does nothing else.
    touch.stopImmediatePropagation();
    closeSideMenu();
}

PvpScreen::Objects PvpScreen::slidingObjects() const
{
    auto objects = children();
    std::erase(objects, _sideMenu);
    return objects;
}

void PvpScreen::leaveByButton(const Ref<MovieClip>& button, void (PvpListPresenter::*action)())
{
    SoundManager::instance().play(SoundBundler::SoundClick);
    hideAd();
    _transition.completed.addOnce(_presenter.get(), action);
    startExit(button);
}

void PvpScreen::playMatch(int position)
{
    // The position is looked up when the transition has ended, so the presenter's list must keep
    // its order until then. That is why startExit stops the updates.
    _transition.completed.addOnce(this, [this, position] {
        for (const auto& object : Objects { _container, _cloudBackground, _header })
            object->setVisible(false);
        hideAd();
        // A match whose last quiz both have answered opens on its result, once the match has loaded.
        if (_presenter->getPvpModelFromPosition(position)->data()->previousQuiz())
            PreviousResultScreen::preparePictures(*this);
        _presenter->onPvpSelected(position);
    });
    startExit(nullptr);
}

void PvpScreen::startExit(const Ref<MovieClip>& bumpingButton)
{
    // A redraw that is still due would give the positions to other matches.
    off(Event::FRAME, this, &PvpScreen::redraw);
    _presenter->stopPvpUpdate();
    // A second tap would hook another action to the same transition.
    setTouchable(false);
    _scrollController->pauseScrolling();
    // Otherwise a last movement of the list would call enterScrolling again after the transition
    // has called exitScrolling.
    _scrollController->scrollPositionChanged.remove(this);
    // The badge and the bottom shape belong to none of the layers below, and would stay in place
    // while those sink.
    _cloudBackground->child("notifBadge")->setVisible(false);
    _bottomShape->setVisible(false);

    Objects firstGroup { _container };
    for (const auto* name : { "startGameButton", "shopButton", "souvenirButton", "shopBase", "souvenirBase" })
        firstGroup.push_back(_cloudBackground->child(name));
    _transition.start({ .bumpingButton = bumpingButton,
        .firstGroup = std::move(firstGroup),
        .middleCloud = _cloudBackground->child("middleCloud"),
        .lowerCloud = _cloudBackground->child("lowerCloud") });
}

}
