/*
 * Shows a chat as a scrolling list of bubbles between a header and a footer with the text field.
 * The presenter calls drawMessages() when rows may have changed; placeRows() reuses the views it
 * can, and synchroniseScrolling() restores the reader's place. The keyboard, the sticker panel and
 * a growing text all move the footer, so those paths remember the distance from the list's bottom
 * and then synchronise. Screen sizes and the footer's y are in stage units, while lengths inside
 * the list, header and footer are in their own units, smaller by _currentScale.
 */
#include "ui/chat/ChatScreen.h"

#include "base/Text.h"
#include "logic/DeviceUtil.h"
#include "logic/presentation/FrameRateUtil.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "managers/KeyboardManager.h"
#include "managers/MobileAppsUtil.h"
#include "platform/Application.h"
#include "platform/Timer.h"
#include "platform/display/Stage.h"
#include "platform/native/SoftKeyboard.h"
#include "ui/chat/ChatPresenter.h"
#include "ui/chat/TextChatBubble.h"
#include "ui/toolkit/MockupStageTextfield.h"
#include "ui/toolkit/PicturesAhead.h"
#include "ui/toolkit/UIButtonUtils.h"

#include <algorithm>
#include <cmath>

namespace ombrix {

namespace {

// The header's zones, in its own units.
constexpr double BACK_ZONE_RIGHT = 100;
constexpr double BACK_ZONE_BOTTOM = 80;
// Everything to the right of this opens the profile, at any height of the header.
constexpr double PROFILE_ZONE_LEFT = 400;

constexpr double FADE_BELOW_BACKGROUND = 65;
constexpr double LIST_BELOW_BACKGROUND = 80;
constexpr Color WHITE = 0xFFFFFF;

// In the list's own units, like the other places and gaps of the rows.
constexpr double ROW_GAP = 10;
constexpr double LIST_BOTTOM_ROOM = 14;
/// Centres the delimiter, which is 562.1 wide.
constexpr double DELIMITER_X = 38.95;
constexpr Point BOT_NOTICE_PLACE { 40, 70 };
constexpr Point DISABLED_NOTICE_PLACE { 30, 80 };
constexpr Point STARTER_PLACE { 20, 70 };
/// So near the top, the page before is fetched.
constexpr double FETCH_ZONE = 100;
/// Above and below the view, in views, rows keep their pictures: so a row is pictured before it scrolls in, and its
/// picture serves from its first frame in view.
constexpr double PICTURED_MARGIN = 0.5;

constexpr double INPUT_WIDTH = 340;
constexpr Color INPUT_COLOR = 0x4F5656;
constexpr double MIN_TEXT_HEIGHT = 40;
/// Between the text and the footer's edges, together.
constexpr double FOOTER_AROUND_TEXT = 60;
constexpr double INPUT_ABOVE_BOTTOM = 25;
constexpr double SEND_ABOVE_BOTTOM = 16;

// Frames of the footer's "altKeyboard" clip. The current frame doubles as the record of whether
// the panel is open.
constexpr int STICKERS_CLOSED = 1;
constexpr int STICKERS_OPEN = 2;
// Used when the stickers are too tall to be centred above the invitation.
constexpr double STICKERS_LOWEST_Y = 20;

// On Android the keyboard is measured once it is fully up.
constexpr double FIRST_MEASURE_DELAY = 1000;
// Shorter than the first, for a keyboard that comes up again before its size has been saved.
constexpr double NEXT_MEASURE_DELAY = 500;
constexpr double ANDROID_REDRAW_DELAY = 200;

constexpr auto BOT_NOTICE_ID = "CAPTAIN_CHAT_DISABLE_LABEL";
constexpr auto BOT_FOOTER_ID = "CAPTAIN_CHAT_FOOTER_LABEL";
constexpr auto PARLENDO_CHAT_PATH = "/chat/contact/";

/// The white of the list beneath a row, across the list, so that the row's picture is opaque: it is then copied onto
/// the screen as the list scrolls, instead of being blended over the same white, which costs several times as much.
/// Touches pass through it.
class RowGround final : public Shape {
public:
    explicit RowGround(const Rect& rect)
        : Shape(rect, WHITE)
    {
    }

    bool hitsOwn(Point) const override { return false; }
};

}

ChatScreen::ChatScreen()
    : _currentTextHeight(MIN_TEXT_HEIGHT)
{
    // Reads the presenter when it is called, since init() makes it only after construction.
    _backCallback = [this] { _presenter->back(); };
}

void ChatScreen::init()
{
    _presenter = make<ChatPresenter>(this, &ChatScreen::drawMessages);
    // While the app is in the background, onTextChange() does nothing; coming back switches it on
    // again.
    if (DeviceUtil::isAndroid()) {
        Application::instance().deactivated.add(this, &ChatScreen::onDeactivated);
        Application::instance().activated.add(this, [this] { _activeKeyboardChange = true; });
    }
}

void ChatScreen::createHeader()
{
    _header = make<MovieClip>("chat.ChatHeader");
    _header->setScale(_currentScale);
    // The header takes touches as a whole, and onHeaderTapped() tells its zones apart by position.
    _header->setTouchChildren(false);
    _header->textField("headerTitle")->setText(_presenter->getOpponentName());
    TranslationManager::setText(_header->textField("profileText"), "PROFILE_TITLE");
    _header->on(TouchEvent::CLICK, this, &ChatScreen::onHeaderTapped);
    if (DeviceUtil::isAndroid()) {
        _header->on(TouchEvent::DOWN, this, [this](const TouchEvent& touch) {
            pressProfile(_header->globalToLocal(touch.stagePoint()).x > PROFILE_ZONE_LEFT);
        });
        // A touch can end in any of these ways, and missing one would leave the label in its
        // pressed colour.
        for (const auto* release : { &TouchEvent::UP, &TouchEvent::OUT, &TouchEvent::RELEASE_OUTSIDE })
            _header->on(*release, this, [this] { pressProfile(false); });
    }
}

void ChatScreen::pressProfile(bool isPressed)
{
    const auto label = _header->textField("profileText");
    if (isPressed)
        UIButtonUtils::applyOverColor(label, true);
    else
        UIButtonUtils::applyOutColor(label, true);
}

void ChatScreen::onHeaderTapped(const TouchEvent& touch)
{
    // In the header's own units the zones hold at any scale: with a scale of 2 and the header at
    // the left edge, a tap at 150 on the stage is at 75 and goes back.
    const Point point = _header->globalToLocal(touch.stagePoint());
    // The middle, from 100 to 400, does nothing, and neither does the left part below the back
    // zone.
    if (point.x < BACK_ZONE_RIGHT && point.y < BACK_ZONE_BOTTOM) {
        SoundManager::instance().play(SoundBundler::SoundClick);
        _presenter->back();
    } else if (point.x > PROFILE_ZONE_LEFT) {
        SoundManager::instance().play(SoundBundler::SoundClick);
        _presenter->goToProfile();
    }
}

void ChatScreen::drawContent()
{
    _background = add<MovieClip>("chat.DefaultBackground");
    _background->setScale(_currentScale);
    // The list scrolls under its edge, and its curve would be drawn anew in every frame.
    _background->setCacheAsBitmap(true);
    _background->setY(headerBottom());
    // White fills the screen from the lower edge of the background down, beneath the list.
    const double whiteTop = _background->bounds().bottom();
    add<Shape>(Rect { 0, 0, UIUtils::currentWidth(), UIUtils::currentHeight() - whiteTop }, WHITE)->setY(whiteTop);

    BaseScreen::drawContent();
    _messageContainer = _container->add<Sprite>();
    _messageContainer->setName("messageList");
    // listTop() reads this position for the scroll viewport and for telling taps on the list.
    _container->setY(_background->y() + LIST_BELOW_BACKGROUND * _currentScale);
    drawMessages();

    // Added after the list, so that rows scroll away beneath it.
    const auto fade = add<MovieClip>("chat.ScrollFade");
    fade->setScale(_currentScale);
    fade->setCacheAsBitmap(true);
    fade->setY(_background->y() + FADE_BELOW_BACKGROUND * _currentScale);
}

double ChatScreen::listTop() const
{
    return _container->y();
}

// Decides between a notice and the rows. The bot comes first, so its own notice shows even when
// chat with strangers is off. While the first page is still on its way an empty list is drawn,
// since hasMessageToShow() is true until then.
void ChatScreen::drawMessages()
{
    if (_presenter->isChattingAgainstBot())
        return showBotNotice();
    if (_presenter->hasDisabledChat())
        return showDisabledNotice();
    if (!_presenter->hasMessageToShow()) {
        showNotice("chat.ConversationStarter", STARTER_PLACE);
        return;
    }

    const auto rows = _presenter->getMessages();
    // Updates often bring nothing new. The check for a notice is needed because a notice leaves
    // _drawnRows empty, and an empty chat would then pass for drawn with the notice still up.
    if (!_isNoticeShown && isDrawnAlready(rows))
        return;

    // Delimiters are passed over because they bear the start of the day: if the first message goes
    // from 15:00 back to 9:00 of one day, the delimiter's time does not change, but the message's
    // does.
    const auto firstMessage = std::ranges::find_if(rows, [](const auto& row) { return !row.isTimeDelimiter(); });
    const std::optional<double> firstTime
        = firstMessage == rows.end() ? std::nullopt : std::optional(firstMessage->dateTimeTimestamp());
    const bool isOlderPage = _firstMessageTime && firstTime && *firstTime < *_firstMessageTime;
    // A row that takes the place of another, such as a sent text that the chat now holds, arrives only once.
    const bool isAnimated = !_drawnRows.empty() && !isOlderPage && rows.size() > _drawnRows.size();
    _firstMessageTime = firstTime;
    // Must come before placeRows(), so that the distance is taken from the list as the reader last
    // saw it.
    if (_scrollController)
        rememberDistanceFromBottom();

    placeRows(rows, isAnimated);
    // Set before the scrolling is synchronised, which takes an empty _drawnRows for a notice and
    // goes to the top.
    _drawnRows = rows;
    _isNoticeShown = false;
    // An older page keeps the reader's place; any other change goes to the newest row.
    synchroniseScrolling(!isOlderPage);
}

// Lists of different lengths are never equal. Delimiters all have a null message, so the time
// tells them apart.
bool ChatScreen::isDrawnAlready(const std::vector<ChatMessageViewModel>& rows) const
{
    return std::ranges::equal(rows, _drawnRows, [](const auto& row, const auto& drawn) {
        return row.message() == drawn.message() && row.dateTimeTimestamp() == drawn.dateTimeTimestamp();
    });
}

// Brings the container's children in line with `rows` in four steps: work out each row's key, keep
// the views whose keys recur, remove the others, then make what is lacking and stack everything
// from the top. The key includes whether the row is stacked, so a bubble is rebuilt when a message
// from the same side follows it.
void ChatScreen::placeRows(const std::vector<ChatMessageViewModel>& rows, bool isAnimated)
{
    struct Placed {
        RowKey key;
        bool isArriving;
    };
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows[i];
        const bool isLast = i + 1 == rows.size();
        // Stacked means that the very next row is a message from the same side. Of two messages by
        // the player and one by the opponent, only the first is stacked.
        const bool isStacked = !row.isTimeDelimiter() && !isLast && !rows[i + 1].isTimeDelimiter()
            && rows[i + 1].isUserMessage() == row.isUserMessage();
        placed.push_back(
            { { row.message(), row.dateTimeTimestamp(), isStacked }, isAnimated && isLast && !row.isTimeDelimiter() });
    }

    // A row drawn before keeps its view if it is drawn alike, since a page of older messages joins hundreds.
    auto drawn = std::exchange(_rowViews, {});
    // The notice is a child that _rowViews does not know, so the loops below would leave it in
    // place.
    if (_isNoticeShown) {
        _messageContainer->removeChildren();
        drawn.clear();
    }
    for (const auto& [key, isArriving] : placed) {
        // Extracting moves the entry across, so what stays in `drawn` is exactly what no longer
        // belongs to the list. An arriving row is left out, because it needs a new view that plays
        // its entrance.
        if (const auto found = drawn.find(key); found != drawn.end() && !isArriving)
            _rowViews.insert(drawn.extract(found));
    }
    for (const auto& view : drawn | std::views::values)
        view->removeFromParent();
    // Taken out before the rows are placed, so that child i is row i; it is added anew at the end.
    if (_listEnd)
        _listEnd->removeFromParent();

    double y = 0;
    _rowsInOrder.clear();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [key, isArriving] = placed[i];
        // Creates an empty entry for a key without a view, and that emptiness marks the row as
        // new.
        auto& view = _rowViews[key];
        const bool isNew = !view;
        if (isNew)
            view = makeRowView(rows[i], std::get<bool>(key), isArriving);
        _messageContainer->addChildAt(view, static_cast<int>(i));
        // A row has its size once it is on the stage; one that arrives grows into it, and keeps the list's own white.
        if (const auto sprite = as<Sprite>(view); sprite && isNew && !isArriving) {
            // Measured before the ground goes in. The ground starts at minus the view's x to reach
            // the list's left edge: for a delimiter at 38.95 it starts at -38.95.
            const auto own = view->contentBounds();
            sprite->addChildAt(
                make<RowGround>(Rect { -view->x(), own.y, UIUtils::currentWidth() / _currentScale, own.height }), 0);
        }
        view->setY(y);
        // Rows 50 and 70 high stand at 0 and 60, and the next one at 140. pictureRowsNearView()
        // relies on this rising order.
        y += view->height() + ROW_GAP;
        _rowsInOrder.push_back(view);
    }
    // Keeps the last footer off the edge of the list.
    _listEnd = _messageContainer->add<Shape>(Rect { 0, y, 1, LIST_BOTTOM_ROOM }, Paint(0x000000, 0));
}

Ref<DisplayObject> ChatScreen::makeRowView(const ChatMessageViewModel& row, bool isStacked, bool isArriving)
{
    if (row.isTimeDelimiter()) {
        const auto delimiter = make<TimeChatBubble>(row);
        delimiter->setX(DELIMITER_X);
        return delimiter;
    }
    // The two branches make different classes, so each is converted to the common base for the
    // conditional to have one type.
    const auto bubble = row.isUserMessage() ? Ref<TextChatBubble>(make<UserChatBubble>(row, isStacked, isArriving))
                                            : Ref<TextChatBubble>(make<OpponentChatBubble>(row, isStacked, isArriving));
    bubble->on(TextChatBubble::KIV_CARD_CLICKED, this, &ChatScreen::goToParlendo);
    return bubble;
}

Ref<MovieClip> ChatScreen::showNotice(const char* symbol, Point place)
{
    // Rows drawn after a notice are drawn in full.
    _isNoticeShown = true;
    // Everything that describes drawn rows is dropped together. The empty _drawnRows also makes
    // synchroniseScrolling() go to the top, and keeps the next rows from being animated as if they
    // had just arrived.
    _drawnRows.clear();
    _firstMessageTime.reset();
    _rowViews.clear();
    _rowsInOrder.clear();
    _picturedRows.clear();
    _listEnd = nullptr;
    _messageContainer->removeChildren();
    const auto notice = _messageContainer->add<MovieClip>(symbol);
    notice->setPosition(place);
    synchroniseScrolling();
    return notice;
}

void ChatScreen::showBotNotice()
{
    const auto notice = showNotice("chat.ConversationStarter", BOT_NOTICE_PLACE);
    const auto words = notice->textField("saySomething");
    // The translation spells its line break as a backslash and an "n"; the first such pair becomes
    // a real one.
    words->setText(replaceFirst(TranslationManager::getText(BOT_NOTICE_ID), "\\n", "\n"));
}

void ChatScreen::showDisabledNotice()
{
    const auto notice = showNotice("chat.ChatFeatureDisabled", DISABLED_NOTICE_PLACE);
    const auto button = notice->clip("enableChatButton");
    UIButtonUtils::registerButton(button);
    button->on(TouchEvent::CLICK, this, [this] {
        SoundManager::instance().play(SoundBundler::SoundClick);
        _presenter->enableChatWithRandom();
        // Drawn from here because the presenter sends no signal for a changed setting. With chat
        // now allowed, the rows or the starter take the notice's place.
        drawMessages();
    });
}

void ChatScreen::enableScrollController()
{
    // Needs the list and the footer in place, as the viewport reaches from the one's top to the
    // other's upper edge.
    _scrollController = make<ScrollController>();
    _scrollController->horizontalScrollingEnabled = false;
    _scrollController->displayVerticalScrollbar = true;
    _scrollController->addScrollControll(
        _container, retain(stage()), Rect::fromEdges(0, listTop(), UIUtils::currentWidth(), _footer->y()));
    _scrollController->scrollPositionChanged.add(this, &ChatScreen::onScrolled);
    // Rows drawn before the controller existed could not be scrolled, so the list is brought to
    // its newest message now. Without messages there is nothing to go down to.
    if (_firstMessageTime)
        synchroniseScrolling(true);
    FrameRateUtil::enterScrolling();
}

void ChatScreen::onScrolled()
{
    // Near the top this runs at every step; the presenter turns down repeats while a page is
    // loading.
    if (_scrollController->scrollPosition().y < FETCH_ZONE)
        _presenter->fetchOldMessage();
    pictureRowsNearView();
}

// Keeps bitmaps for the rows in and around the view and frees those of the rest. With a view of
// 800 scrolled to 1000, `top` is 600 and `bottom` 2200, half a view beyond each edge. Without an
// attached controller `near` stays empty, and all pictures are given up.
void ChatScreen::pictureRowsNearView()
{
    std::vector<Ref<DisplayObject>> near;
    if (_scrollController && _scrollController->isAttached()) {
        const double height = _scrollController->containerViewport().height / _currentScale;
        const double top = _scrollController->scrollPosition().y - PICTURED_MARGIN * height;
        const double bottom = top + (1 + 2 * PICTURED_MARGIN) * height;
        // Binary searches, which need the rows ordered from top to bottom. The first finds the row
        // whose lower edge reaches `top`, the second the first row that starts below `bottom`,
        // which is not included.
        const auto first = std::ranges::partition_point(
            _rowsInOrder, [&](const Ref<DisplayObject>& row) { return row->y() + row->height() < top; });
        const auto end = std::ranges::partition_point(
            first, _rowsInOrder.end(), [&](const Ref<DisplayObject>& row) { return row->y() <= bottom; });
        near.assign(first, end);
    }
    // Only rows that have left the zone are switched off, so a row that stays keeps its picture.
    for (const auto& row : _picturedRows) {
        if (std::ranges::find(near, row) == near.end())
            row->setCacheAsBitmap(false);
    }
    for (const auto& row : near)
        row->setCacheAsBitmap(true);
    _picturedRows = std::move(near);
    // The pictures are prepared frame by frame, until the handler finds nothing more to do and
    // takes itself off.
    on(Event::FRAME, this, &ChatScreen::pictureRowsAhead);
}

void ChatScreen::pictureRowsAhead()
{
    // The rows are in order, and those nearest to the view's middle are the first to scroll into it.
    const auto middle = _picturedRows.begin() + static_cast<std::ptrdiff_t>(_picturedRows.size() / 2);
    std::vector<const DisplayObject*> byNearness;
    // Steps outwards from the middle, one row down and one row up in turn: of A B C D E it lists
    // C, B, D, A, E. The two ends may run out at different times, so each is checked on its own.
    for (auto below = middle, above = middle; below != _picturedRows.end() || above != _picturedRows.begin();) {
        if (below != _picturedRows.end())
            byNearness.push_back((below++)->get());
        if (above != _picturedRows.begin())
            byNearness.push_back((--above)->get());
    }
    // The qualified name calls the shared function, not this method.
    if (!ombrix::pictureRowsAhead(byNearness))
        off(Event::FRAME, this, &ChatScreen::pictureRowsAhead);
}

// Measures from the list's end to the top of the view, since older pages grow the list at its
// start. With the end at 1000 and the view at 200 the distance is 800; when 500 more come in
// above, 1500 - 800 = 700 shows the same rows.
void ChatScreen::rememberDistanceFromBottom()
{
    if (_scrollController)
        _distanceFromBottom = _scrollController->contentRect().bottom() - _scrollController->scrollPosition().y;
}

void ChatScreen::synchroniseScrolling(bool toBottom)
{
    // Before the controller is attached there is nothing to move; enableScrollController() catches
    // up later.
    if (!_scrollController || !_scrollController->isAttached())
        return;
    // The rows may have changed since the content was last measured, and contentRect() is read
    // right below.
    _scrollController->invalidateContentCache();
    _scrollController->setContainerViewport(Rect::fromEdges(0, listTop(), UIUtils::currentWidth(), _footer->y()));
    // A notice, or a list that fits, reads from its top, whatever the footer does.
    const bool fits
        = _scrollController->contentRect().bottom() * _currentScale <= _scrollController->containerViewport().height;
    if (_drawnRows.empty() || fits)
        _scrollController->scrollToTop();
    else if (toBottom || _distanceFromBottom == 0.0)
        _scrollController->scrollToBottom();
    else if (_distanceFromBottom) {
        // A list that only just outgrows its view, as the keyboard comes up, moves no further than its end.
        const double bottom = _scrollController->contentRect().bottom();
        // The furthest the view may go: an end at 1500 and a view of 600 give 900. It is above 0
        // here, because a list that fits was dealt with first, so the clamp's bounds are in order.
        const double lowest = bottom - _scrollController->containerViewport().height / _currentScale;
        _scrollController->scrollTo({ 0, std::clamp(bottom - *_distanceFromBottom, 0.0, lowest) });
    }
    pictureRowsNearView();
}

// Builds the footer, the text field and their handlers. The field must exist before placeFooter()
// is called, which sets its place and height.
void ChatScreen::drawFooter()
{
    _footer = add<MovieClip>("chat.ChatFooter");
    _footer->setScale(_currentScale);
    // Nothing can be typed to the bot, so its footer does not ask for a message.
    TranslationManager::setText(
        _footer->textField("placeholder"), _presenter->isChattingAgainstBot() ? BOT_FOOTER_ID : "ENTER_MESSAGE_LABEL");
    TranslationManager::setText(_footer->textField("sendButton.sendText"), "SEND_LABEL");

    _input = make<MockupStageTextfield>(true);
    _input->setName("chatInput");
    _input->setWidth(INPUT_WIDTH);
    _input->setTextColor(INPUT_COLOR);
    _input->setCurrentScale(_currentScale);
    _input->setPlaceHolder(_footer->textField("placeholder"));
    // Each change of the typed text may alter the footer's height and the send button.
    _input->setChangeFunction([this] { onTextChange(); });
    auto& native = _input->stageText();
    native.keyboardActivating.add(this, &ChatScreen::onKeyboardActivating);
    native.keyboardActivated.add(this, [this] { onKeyboardShown(true); });
    native.keyboardDeactivated.add(this, &ChatScreen::onKeyboardHidden);

    const auto sendButton = _footer->child("sendButton");
    if (DeviceUtil::isAndroid())
        sendButton->textField("sendText")->setTouchEnabled(false);
    else
        sendButton->setTouchChildren(false);
    sendButton->on(TouchEvent::CLICK, this, &ChatScreen::send);
    // The lit button stays hidden until onTextChange() finds something to send.
    _footer->clip("sendButton.activeSend")->setVisible(false);

    const auto stickers = _footer->clip("altKeyboard");
    stickers->gotoAndStop(STICKERS_CLOSED);
    stickers->on(TouchEvent::CLICK, this, &ChatScreen::toggleStickers);

    placeFooter();
    // Added last, so that the field lies above the footer's own parts.
    _footer->addChild(_input);
    if (_presenter->isChattingAgainstBot())
        _input->freeze();
}

// In the footer's own units, so it has to be multiplied by _currentScale wherever the stage is
// concerned. A single line gives 40 + 60 = 100.
double ChatScreen::footerHeight() const
{
    return _currentTextHeight + FOOTER_AROUND_TEXT;
}

// In stage units. On Android, with the keyboard's rectangle reported below the top edge, the saved
// size is used instead, or 0 as long as none has been saved.
double ChatScreen::keyboardHeight() const
{
    const auto rect = SoftKeyboard::instance().rect();
    if (DeviceUtil::isAndroid() && rect.y > 0) {
        auto& keyboard = KeyboardManager::instance();
        return keyboard.hasSavedKeyboardSize() ? keyboard.getKeyboardRect().height : 0;
    }
    return rect.height;
}

bool ChatScreen::isFooterAtBottom() const
{
    // Allows for less than one unit of rounding. A footer that stands higher has been raised by a
    // keyboard or the sticker panel.
    return std::abs(_footer->y() - (UIUtils::currentHeight() - footerHeight() * _currentScale)) < 1;
}

void ChatScreen::placeFooter()
{
    const double height = footerHeight();
    _footer->child("background")->setHeight(height);
    // On a stage 1000 high with a scale of 2, a footer of 100 and a keyboard of 300, this gives
    // 1000 - 200 - 300 = 500.
    _footer->setY(UIUtils::currentHeight() - height * _currentScale - keyboardHeight());

    const auto sendButton = _footer->child("sendButton");
    // The parts hang from the lower edge, so the footer grows upwards with the text and the
    // buttons stay by the last line.
    sendButton->setY(height - SEND_ABOVE_BOTTOM - sendButton->height());
    const auto stickers = _footer->child("altKeyboard");
    stickers->setY(height - stickers->height());

    // The text ends 25 above the lower edge: in a footer of 100 it runs from 35 to 75.
    _input->setY(height - (_currentTextHeight + INPUT_ABOVE_BOTTOM));
    _input->setHeight(_currentTextHeight);
    _input->refreshViewport();
}

void ChatScreen::send()
{
    const auto text = _input->typedText();
    if (isBlank(text))
        return;
    SoundManager::instance().play(SoundBundler::SoundGiftTap);
    // For the bot nothing goes out, but the field is emptied all the same.
    if (!_presenter->isChattingAgainstBot())
        _presenter->sendMessage(text);
    // The keyboard stays up for the next message, though the tap on the button would take the focus.
    const bool isTyping = _input->stageText().hasFocus();
    _input->stageText().setText("");
    // Called directly so that the footer shrinks to one line and the lit send button disappears.
    onTextChange();
    if (isTyping)
        _input->stageText().assignFocus();
}

void ChatScreen::onTextChange()
{
    // Off while an Android app is in the background, so that changes then do not move the footer.
    if (!_activeKeyboardChange)
        return;
    _input->setText(_input->typedText());
    const double measured = _input->textHeight();

    if (measured != _currentTextHeight) {
        // An empty field measures 0 and gets the height of one line, 40.
        _currentTextHeight = measured == 0 ? MIN_TEXT_HEIGHT : measured;
        placeFooter();
        // The view now has a new height, so the list is fitted to the moved footer with its
        // distance from the bottom kept.
        rememberDistanceFromBottom();
        synchroniseScrolling();
    } else if (DeviceUtil::isAndroid() && _footer->y() != UIUtils::currentHeight() - footerHeight() * _currentScale) {
        // With the height unchanged, a raised footer is still placed again, so that it follows the
        // keyboard's present size.
        placeFooter();
    }

    const auto activeSend = _footer->clip("sendButton.activeSend");
    // Blanks alone are no message.
    const bool canSend = !isBlank(_input->typedText());
    // Registered just as it appears, not at every keystroke.
    if (canSend && !activeSend->isVisible())
        UIButtonUtils::registerButton(activeSend);
    activeSend->setVisible(canSend);
}

void ChatScreen::onKeyboardActivating()
{
    // Until a size has been saved the panning stays on; measureKeyboard() switches it off once it
    // has one.
    if (DeviceUtil::isAndroid() && KeyboardManager::instance().hasSavedKeyboardSize())
        KeyboardManager::instance().disableKeyboardPan();
}

// Raises the footer above the keyboard, or above the sticker panel when openStickers() calls it
// with false. The footer's old position is read first, because it tells whether the space is being
// taken now or was taken before.
void ChatScreen::onKeyboardShown(bool isKeyboardEvent)
{
    bool isNew = isFooterAtBottom();
    if (isKeyboardEvent) {
        _hasAltKeyboard = false;
        const auto platformRect = SoftKeyboard::instance().rect();
        // A different height counts as a new keyboard, even if the footer was already raised.
        if (!_keyboardRect || _keyboardRect->height != platformRect.height) {
            isNew = true;
            auto& keyboard = KeyboardManager::instance();
            if (!DeviceUtil::isAndroid()) {
                _keyboardRect = platformRect;
            } else if (keyboard.hasSavedKeyboardSize()) {
                _keyboardRect = keyboard.getKeyboardRect();
            } else {
                // No size is known yet. The empty rectangle leaves the footer down until the
                // measurement, and also marks that a first one was begun, which shortens the next
                // delay; so the delay has to be chosen before it is set.
                callLater(this, _keyboardRect ? NEXT_MEASURE_DELAY : FIRST_MEASURE_DELAY, &ChatScreen::measureKeyboard);
                _keyboardRect = Rect {};
            }
        }
        if (_footer->clip("altKeyboard")->currentFrame() == STICKERS_OPEN)
            closeStickers();
    }

    const double keyboard = _keyboardRect ? _keyboardRect->height : 0;
    _footer->setY(UIUtils::currentHeight() - footerHeight() * _currentScale - keyboard);
    if (DeviceUtil::isAndroid()) {
        callLater(this, ANDROID_REDRAW_DELAY, [this] {
            // The screen may have left during the delay.
            if (isOnStage() && !_input->typedText().empty())
                _input->refreshViewport();
        });
    } else {
        _input->refreshViewport();
    }

    rememberDistanceFromBottom();
    // Takes off the height that is now covered, so that the same last row stays in view. With a
    // view of 800 at the end of a list of 2000, the distance is 800; a keyboard of 600 at scale 2
    // covers 300, and 500 puts the top at 1500. Done for a new keyboard only, or the list would
    // move twice.
    if (isNew && _distanceFromBottom)
        *_distanceFromBottom -= keyboard / _currentScale;
    synchroniseScrolling();
}

void ChatScreen::measureKeyboard()
{
    auto& keyboard = KeyboardManager::instance();
    // The delay gives time for the screen to leave or for a size to be saved by an earlier call.
    if (!isOnStage() || keyboard.hasSavedKeyboardSize())
        return;
    // Saved before it is read back, so that this and later openings use the same size.
    keyboard.saveKeyboardRectToMemory();
    _keyboardRect = keyboard.getKeyboardRect();
    _footer->setY(UIUtils::currentHeight() - footerHeight() * _currentScale - _keyboardRect->height);
    _input->refreshViewport();
    rememberDistanceFromBottom();
    // Makes up for onKeyboardShown(), which had an empty rectangle and so took nothing off.
    if (_distanceFromBottom)
        *_distanceFromBottom -= _keyboardRect->height / _currentScale;
    synchroniseScrolling();
    keyboard.disableKeyboardPan();
}

void ChatScreen::onKeyboardHidden()
{
    // With the sticker panel open the keyboard's going changes nothing: the footer stays up on the
    // panel.
    if (_hasAltKeyboard || !isOnStage())
        return;
    const double raisedTop = _footer->y();
    rememberDistanceFromBottom();
    _footer->setY(UIUtils::currentHeight() - footerHeight() * _currentScale);
    _input->refreshViewport();
    // Gives back what onKeyboardShown() took off, measured by how far the footer came down: a fall
    // of 600 at scale 2 turns a distance of 500 into 800 again.
    if (_distanceFromBottom)
        *_distanceFromBottom += (_footer->y() - raisedTop) / _currentScale;
    synchroniseScrolling();
}

void ChatScreen::onDeactivated()
{
    // Switched off first, so that nothing the lost focus sets off counts as typing.
    _activeKeyboardChange = false;
    _input->stageText().clearFocus();
    // Lowers the footer right away instead of waiting for the keyboard's own event. An open
    // sticker panel keeps it where it is.
    onKeyboardHidden();
}

void ChatScreen::toggleStickers()
{
    if (_footer->clip("altKeyboard")->currentFrame() == STICKERS_CLOSED) {
        openStickers();
    } else {
        // The keyboard is called up to take the panel's place, so the footer is not lowered in
        // between.
        _input->stageText().assignFocus();
        closeStickers();
    }
}

void ChatScreen::openStickers()
{
    // Set before anything else, because onKeyboardHidden() checks it to leave the footer raised
    // while the panel replaces the keyboard.
    _hasAltKeyboard = true;
    _footer->clip("altKeyboard")->gotoAndStop(STICKERS_OPEN);
    // Made on first use and kept; closing only takes it off the stage.
    if (!_altKeyboard) {
        _altKeyboard = make<MovieClip>("chat.AltKeyboardFooter");
        _altKeyboard->setScale(_currentScale);
        _altKeyboard->setTouchChildren(false);
        _altKeyboard->on(TouchEvent::CLICK, this, &ChatScreen::goToParlendo);
        TranslationManager::setText(_altKeyboard->textField("parlendoBackground.expressText"), "KIV_FOOTER_LABEL");
    }
    addChild(_altKeyboard);
    // The panel takes the height of the last known keyboard, so that switching between them does
    // not move the footer. Without one, its own height serves.
    if (!_keyboardRect)
        _keyboardRect = _altKeyboard->bounds();

    const double keyboard = _keyboardRect->height;
    _altKeyboard->setY(UIUtils::currentHeight() - keyboard);
    // The keyboard's height is in stage units, while the panel's children are in its own: 600 at
    // scale 2 is 300.
    _altKeyboard->child("background")->setHeight(keyboard / _currentScale);
    const auto invitation = _altKeyboard->child("parlendoBackground");
    invitation->setY(keyboard / _currentScale - invitation->height());
    const auto stickers = _altKeyboard->child("stickers");
    // Centres the stickers above the invitation: with that at 200 and stickers 120 high they stand
    // at 40. At 250 high the result would be negative, so it becomes 0 and the fixed place of 20
    // is used.
    const double stickersY = std::max(0.0, (invitation->y() - stickers->height()) / 2);
    stickers->setY(stickersY == 0 ? STICKERS_LOWEST_Y : stickersY);

    onKeyboardShown(false);
    // Listens on the whole screen, but only until closeStickers() takes the handler off.
    on(TouchEvent::CLICK, this, &ChatScreen::onListTapped);
}

void ChatScreen::closeStickers()
{
    _hasAltKeyboard = false;
    off(TouchEvent::CLICK, this, &ChatScreen::onListTapped);
    _footer->clip("altKeyboard")->gotoAndStop(STICKERS_CLOSED);
    removeChild(_altKeyboard);
}

void ChatScreen::onListTapped(const TouchEvent& touch)
{
    const double y = touch.stagePoint().y;
    // Taps on the header, the footer and the panel have their own handlers and must not close the
    // panel from here.
    if (y < listTop() || y >= _footer->y())
        return;
    closeStickers();
    // Comes after closeStickers(), which clears _hasAltKeyboard; otherwise this would return early
    // and leave the footer hanging.
    onKeyboardHidden();
}

void ChatScreen::goToParlendo()
{
    SoundManager::instance().play(SoundBundler::SoundClick);
    // Copied into the callback, so that opening the app does not need the screen any more.
    const auto opponentId = _presenter->getOpponentId();
    // With the bot the field is frozen from the start and has to stay so after the pop-up.
    const bool isInputShown = !_presenter->isChattingAgainstBot();
    _input->freeze();
    _presenter
        ->confirmGoingToParlendo(
            [opponentId] { MobileAppsUtil::launchParlendo(std::string(PARLENDO_CHAT_PATH) + opponentId); })
        .onResult(this, [this, isInputShown] {
            if (isInputShown && isOnStage())
                _input->unfreeze();
        });
}

void ChatScreen::removedFromStage()
{
    BaseScreen::removedFromStage();
    // A screen replaced while it drew may have no footer.
    if (_input)
        _input->clear();
    // Ends the presenter's listening to the chat service, so that later updates no longer draw on
    // a screen that has gone.
    _presenter->stopUpdate();
    Application::instance().deactivated.remove(this);
    Application::instance().activated.remove(this);
}

}
