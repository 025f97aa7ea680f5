/*
 * Plays another user's profile page and fills it while its timeline runs: each listed frame calls
 * the step that draws the part due there. The data comes from the presenter that the base class
 * also holds, and its signals draw sections again when that data arrives later. Taps are matched
 * against zones in the page's own frame, and they count once the entrance has ended and the page's
 * scroller exists. The menu's state is kept in the frame of its button, which decides what a tap
 * on the block zone means and what the back callback does.
 */
#include "ui/profile/OpponentProfileScreen.h"

#include "logic/DeviceUtil.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/symbols/MovieClip.h"
#include "ui/profile/OpponentProfilePresenter.h"

namespace ombrix {

namespace {

// The page is placed at this x, so x 0 in its frame is the middle of the screen and zones on the
// left have negative x.
constexpr double CENTER_X = UIUtils::DEFAULT_WIDTH / 2;

// The page's timeline.
constexpr int AVATAR_FRAME = 8;
constexpr int TEXTS_FRAME = 11;
constexpr int CHAT_FRAME = 15;
constexpr int LIKED_FRAME = 19;
constexpr int SOUVENIR_FRAME = 21;
constexpr int LIFETIME_FRAME = 23;
constexpr int WEEKLY_FRAME = 25;
constexpr int LEVELS_FRAME = 26;
constexpr int ENTRANCE_END_FRAME = 46;
constexpr int MENU_OPENING_FRAME = 50;
constexpr int MENU_TEXTS_FRAME = 54;
constexpr int MENU_CLOSING_FRAME = 85;
constexpr int MENU_CLOSED = 1;
constexpr int MENU_SHOWN = 2;

constexpr double CHAT_LABEL_OFFSET = 21.5;

// Tap zones in the page's frame.
constexpr Point BACK_ZONE_END { -250, 70 };
constexpr TapZone CHAT_ZONE { -100, 470, 70, 530 };
// The huge right edge leaves the zone open on that side, whatever the screen's width.
constexpr TapZone MENU_BUTTON_ZONE { 244, 10, 1e9, 70 };
constexpr TapZone BLOCK_ZONE { -150, 100, 100, 230 };
// In the hidden header's own frame.
constexpr double HEADER_BACK_ZONE = 100;
constexpr double HEADER_MENU_X = 540;
constexpr double HEADER_MENU_Y = 90;

void click()
{
    SoundManager::instance().play(SoundBundler::SoundClick);
}

}

OpponentProfileScreen::OpponentProfileScreen()
    : OpponentProfileScreen(make<OpponentProfilePresenter>())
{
}

// The base is initialised first and takes its own reference to the presenter; the move into the
// second field comes after that. Both fields then name one object, this one with the type that has
// the chat and blocking calls.
OpponentProfileScreen::OpponentProfileScreen(Ref<OpponentProfilePresenter> presenter)
    : ProfileScreen(presenter)
    , _opponentPresenter(std::move(presenter))
{
}

// Replaces the base's layout without calling it: no user header is made here, so `_userHeader`
// stays null and the shared steps must cope with that. The avatar and the data sections still use
// the base's steps, at this page's frames.
void OpponentProfileScreen::drawProfile()
{
    // These redraw whatever the page's frame.
    _opponentPresenter->destinationLoaded.add(this, &OpponentProfileScreen::setupDestinations);
    _opponentPresenter->opponentDataLoaded.add(this, &OpponentProfileScreen::redrawOpponentData);
    _opponentPresenter->souvenirLoaded.add(this, &OpponentProfileScreen::setupSouvenirs);

    _page = _container->add<MovieClip>("profile.OpponentProfileBasicView");
    _page->setX(CENTER_X);
    for (const auto& [frame, step] : std::initializer_list<std::pair<int, void (OpponentProfileScreen::*)()>> {
             { AVATAR_FRAME, &OpponentProfileScreen::drawAvatar },
             { TEXTS_FRAME, &OpponentProfileScreen::drawTextsAndMenu },
             { CHAT_FRAME, &OpponentProfileScreen::drawChatLink },
             { LIKED_FRAME, &OpponentProfileScreen::setupLikedImages },
             { SOUVENIR_FRAME, &OpponentProfileScreen::setupSouvenirs },
             { LIFETIME_FRAME, &OpponentProfileScreen::setupHighScores },
             { WEEKLY_FRAME, &OpponentProfileScreen::setupWeeklyHighScores },
             { LEVELS_FRAME, &OpponentProfileScreen::setupDestinations },
             { ENTRANCE_END_FRAME, &OpponentProfileScreen::endEntrance },
             { MENU_TEXTS_FRAME, &OpponentProfileScreen::writeMenuTexts },
         })
        _page->setFrameScript(frame, this, step);

    _page->on(TouchEvent::CLICK, this, &OpponentProfileScreen::onPageTapped);
    if (DeviceUtil::isAndroid()) {
        for (const auto* type : { &TouchEvent::DOWN, &TouchEvent::OVER })
            _page->on(*type, this, &OpponentProfileScreen::onPagePressed);
        for (const auto* type : { &TouchEvent::UP, &TouchEvent::OUT, &TouchEvent::RELEASE_OUTSIDE })
            _page->on(*type, this, &OpponentProfileScreen::releaseLabels);
    }
}

// The base takes this screen off `destinationLoaded` and stops the presenter; the two signals that
// belong to the opponent's presenter are left to this override.
void OpponentProfileScreen::removedFromStage()
{
    ProfileScreen::removedFromStage();
    _opponentPresenter->opponentDataLoaded.remove(this);
    _opponentPresenter->souvenirLoaded.remove(this);
}

void OpponentProfileScreen::drawTextsAndMenu()
{
    drawTexts();
    const auto menu = _page->clip("reportUserButton");
    menu->gotoAndStop(MENU_CLOSED);
    disableClickOnContent(menu);
}

void OpponentProfileScreen::drawChatLink()
{
    const auto icon = _page->child<DisplayObject>("chatIconAnimation");
    const auto label = _page->textField("chatTextAnimation.chatText");
    disableClickOnContent(icon);
    disableClickOnContent(_page->child("chatTextAnimation"));
    TranslationManager::setText(label, "CHAT");
    // The text must be set before this call, which measures the label to place it and the icon.
    centreLink(label, icon, CHAT_LABEL_OFFSET);
}

void OpponentProfileScreen::endEntrance()
{
    // The same timeline goes on to the menu's frames, from 50, so it has to be held at 46 until
    // the menu is asked for.
    _page->stop();
    startScrolling(false);
}

// Runs as the opening passes frame 54, so the wording is chosen afresh at each opening and follows
// a block or unblock made since the last one.
void OpponentProfileScreen::writeMenuTexts()
{
    const bool isBlocking = _opponentPresenter->isUserBlockingOpponent();
    TranslationManager::setText(
        _page->textField("userBlockedAnimation.blockUser"), isBlocking ? "UNBLOCK_USER_LABEL" : "BLOCK_USER_LABEL");
    TranslationManager::setText(
        _page->textField("reportUserAnimation.reportUser"), isBlocking ? "REPORTED_USER_LABEL" : "REPORT_USER_LABEL");
    disableClickOnContent(_page->child("userBlockedAnimation"));
    disableClickOnContent(_page->child("reportUserAnimation"));
}

// Souvenirs are left out because they have a signal of their own. A section that the entrance has
// not brought yet is skipped by its updater and drawn later by its frame's step.
void OpponentProfileScreen::redrawOpponentData()
{
    setupLikedImages();
    setupHighScores();
    setupWeeklyHighScores();
    setupDestinations();
}

void OpponentProfileScreen::onPageTapped(const TouchEvent& touch)
{
    // The scroller is made at the end of the entrance, so having none means that the page is still
    // building itself.
    if (!_scrollController)
        return;

    const Point point = pagePoint(touch);
    if (point.x < BACK_ZONE_END.x && point.y < BACK_ZONE_END.y) {
        click();
        _presenter->goBackToPreviousScreen();
    }
    if (CHAT_ZONE.holds(point)) {
        click();
        _opponentPresenter->goToChat();
    }
    if (MENU_BUTTON_ZONE.holds(point)) {
        click();
        toggleMenu();
    }
    // The menu button's zone ends at y 70 and this one starts at 100, so the tap that has just
    // opened the menu cannot also block the user.
    if (isMenuOpen() && BLOCK_ZONE.holds(point)) {
        click();
        if (_opponentPresenter->isUserBlockingOpponent())
            _opponentPresenter->unblockUser();
        else
            _opponentPresenter->blockUser();
        toggleMenu();
    }
    if (isOn(touch, "likedImageContainer"))
        showLikedImage();
    if (isOn(touch, "souvenirContainer")) {
        click();
        _presenter->goToSouvenirs();
    }
}

void OpponentProfileScreen::onPagePressed(const TouchEvent& touch)
{
    const Point point = pagePoint(touch);
    if (CHAT_ZONE.holds(point))
        pressLabel(_page->textField("chatTextAnimation.chatText"), false);
    if (isMenuOpen() && BLOCK_ZONE.holds(point)) {
        pressLabel(_page->findChild<TextField>("userBlockedAnimation.blockUser"), true);
        pressLabel(_page->findChild<TextField>("reportUserAnimation.reportUser"), true);
    }
}

// The button's frame is the one record of the state: `toggleMenu` writes it, and taps and presses
// read it here.
bool OpponentProfileScreen::isMenuOpen() const
{
    return _page->clip("reportUserButton")->currentFrame() == MENU_SHOWN;
}

// Moves the button's frame, the page's timeline and the back callback together. While the menu is
// open, going back closes it; once it is closed, going back leaves the screen again.
void OpponentProfileScreen::toggleMenu()
{
    const auto menu = _page->clip("reportUserButton");
    if (!isMenuOpen()) {
        menu->gotoAndStop(MENU_SHOWN);
        _page->gotoAndPlay(MENU_OPENING_FRAME);
        _backCallback = [this] { toggleMenu(); };
    } else {
        menu->gotoAndStop(MENU_CLOSED);
        _page->gotoAndPlay(MENU_CLOSING_FRAME);
        _backCallback = [this] { _presenter->goBackToPreviousScreen(); };
    }
}

// Measures in the header's frame, whose x starts at its left edge and not in the middle, hence
// limits other than the page's.
void OpponentProfileScreen::handleHeaderClick(const TouchEvent& touch)
{
    const Point point = _header->globalToLocal(touch.stagePoint());
    if (point.x < HEADER_BACK_ZONE && point.y < HEADER_BACK_ZONE) {
        click();
        _presenter->goBackToPreviousScreen();
    }
    if (point.x > HEADER_MENU_X && point.y < HEADER_MENU_Y) {
        click();
        toggleMenu();
    }
}

}
