/*
 * Builds a chat message in two stages. First init makes the background, one kind of content and,
 * unless stacked, the footer; then arrive, on the first arrival on the stage, fits the text, sizes
 * the background to the content and hangs the footer below it. Plain text ends as a picture drawn
 * from a native field, while text with smileys keeps its field and gets pictures laid over widened
 * placeholders. An animated bubble finally saves its finished layout, moves its parts to their
 * starting places and lets a frame counter bring them in.
 */
#include "ui/chat/TextChatBubble.h"

#include "base/Text.h"
#include "logic/controller/ChatController.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/PictureLoader.h"
#include "ui/chat/SmileyManager.h"
#include "ui/chat/SmileyTags.h"
#include "ui/toolkit/MockupMaskedPicture.h"
#include "ui/toolkit/MockupStageTextfield.h"

#include <cmath>
#include <limits>

namespace ombrix {

namespace {

// The text starts 25 units inside the bubble and spans 450 at a width scale of 1, which leaves 25
// on the right: 25 + 450 + 25 = 500.
constexpr double BUBBLE_WIDTH = 500;
constexpr double FONT_SIZE = 35;
constexpr double TEXT_WIDTH = 450;
constexpr Point TEXT_OFFSET { 25, 30 };
constexpr Point TEXT_PICTURE_OFFSET { 35, 20 };
constexpr Point CONTENT_OFFSET { 30, 20 };
constexpr double TEXT_HEIGHT_MARGIN = 5;
constexpr double SMILEY_TEXT_MARGIN = 10;
// Equal to TEXT_OFFSET.y, where the field stands: character bounds count from the field, so this
// turns them into the bubble's coordinates. Change both together.
constexpr double SMILEY_Y = 30;
constexpr double BACKGROUND_AROUND_TEXT = 60;
constexpr double BACKGROUND_AROUND_CONTENT = 50;
/// The room that an unstacked bubble leaves for its tip.
constexpr double TIP_ROOM = 15;
constexpr double FOOTER_OVERLAP = 10;
constexpr double PICTURE_RADIUS = 24;

/// What replaces a smiley's tag, so that the text leaves room for the picture.
constexpr auto SMILEY_PLACEHOLDER = "'*' ";
/// Between a smiley and the blank that follows its placeholder.
constexpr double SMILEY_ROOM = 2;

constexpr double CARD_PICTURE_WIDTH = 220;
constexpr double CARD_PICTURE_HEIGHT = 230;

// The entrance, by frame counter.
constexpr int PICTURE_DASH_FROM = 11;
// The background grows during frames 13 to 16 and shrinks during 17 to 19. The growth is divided
// by 4 in enterFrame, which is the number of growing frames, so moving either bound means changing
// that divisor.
constexpr int BACKGROUND_GROWS_FROM = 13;
constexpr int PICTURE_SETTLES_FROM = 15;
constexpr int BACKGROUND_SHRINKS_FROM = 17;
constexpr int TIME_DASH_FROM = 18;
constexpr int TIME_SETTLES_FROM = 22;
constexpr int LANDING = 24;
constexpr int ANIMATION_END = 25;
// For four frames the picture moves 22.5 units, then goes back 3, 3 and 4: a net 80, which takes
// it from pictureStartX to pictureX on both sides (-80 to 0, and 30 to -50).
constexpr double PICTURE_DASH = 22.5;
constexpr double SETTLE_STEP = 3;
constexpr double LAST_SETTLE_STEP = 4;
constexpr double OVERSHOOT = 0.16;
constexpr double SHRINK_STEPS[] = { 0.05, 0.05, 0.06 };

constexpr auto KIV_CARD = "chat.ChatKivCard";
constexpr auto KIV_CARD_UNAVAILABLE = "chat.ChatKivCardUnavailable";
constexpr auto NOTICE = "chat.ChatFeatureInParlendo";

// Marks a missing resting place. It equals nothing, itself included, so it has to be tested with
// std::isnan.
constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

const TextChatBubble::Side USER_SIDE {
    .bubble = "chat.DefaultUserBubble",
    .stackedBubble = "chat.StackedUserBubble",
    .x = 115,
    .fill = 0x1389A5,
    .textColor = 0xFFFFFF,
    .footer = "chat.DefaultUserFooter",
    .footerX = 630,
    .sentFrom = "userSentFrom",
    .timeStamp = "userTimeStamp",
    .pictureX = -50,
    .isRightAligned = true,
    .direction = -1,
    .pictureStartX = 30,
    .sentFromStartX = 40,
    .timeStartX = 40,
    .timeDash = -59,
    .sentFromRestX = NOT_A_NUMBER,
};

const TextChatBubble::Side OPPONENT_SIDE {
    .bubble = "chat.DefaultOpponentBubble",
    .stackedBubble = "chat.StackedOpponentBubble",
    .x = 25,
    .fill = 0xEEF7FA,
    .textColor = 0x4F5656,
    .footer = "chat.DefaultOpponentFooter",
    .footerX = 10,
    .sentFrom = "opponentSentFrom",
    .timeStamp = "opponentTimeStamp",
    .pictureX = 0,
    .isRightAligned = false,
    .direction = 1,
    .pictureStartX = -80,
    .sentFromStartX = -240,
    .timeStartX = -40,
    .timeDash = 36,
    .sentFromRestX = 195.85,
};

}

// Keeps a reference to `side`, not a copy, so a Side passed in must outlive the bubble; the two
// constants above last as long as the program.
TextChatBubble::TextChatBubble(ChatMessageViewModel row, bool isStacked, bool isAnimated, const Side& side)
    : _row(std::move(row))
    , _isStacked(isStacked)
    , _isAnimated(isAnimated)
    , _side(side)
{
}

UserChatBubble::UserChatBubble(ChatMessageViewModel row, bool isStacked, bool isAnimated)
    : TextChatBubble(std::move(row), isStacked, isAnimated, USER_SIDE)
{
}

OpponentChatBubble::OpponentChatBubble(ChatMessageViewModel row, bool isStacked, bool isAnimated)
    : TextChatBubble(std::move(row), isStacked, isAnimated, OPPONENT_SIDE)
{
}

TimeChatBubble::TimeChatBubble(const ChatMessageViewModel& row)
    : MovieClip("chat.TimeDelimiter")
{
    textField("dateText")->setText(row.text());
}

void TextChatBubble::init()
{
    createBubble();
    createContent();
    setupTextfield();
    if (!_isStacked)
        createFooter();

    for (const auto& part : std::vector<Ref<DisplayObject>> { _background, _textField, _kivCard, _notice, _footer }) {
        if (part)
            addChild(part);
    }
    setTouchChildren(false);
    on(TouchEvent::CLICK, this, &TextChatBubble::onCardClicked);
    on(Event::ADDED_TO_STAGE, this, &TextChatBubble::arrive);
}

void TextChatBubble::createBubble()
{
    _background = make<MovieClip>(_isStacked ? _side.stackedBubble : _side.bubble);
    _background->setX(_side.x);
    _background->setWidth(BUBBLE_WIDTH);
}

// The first branch that fits decides: a row with smileys is shown as text even if it also has a
// card. Only the two text branches set _textField, and only the last sets _nativeText, by which
// arrive tells them apart.
void TextChatBubble::createContent()
{
    const Point contentPlace = Point { _side.x, 0 } + CONTENT_OFFSET;
    if (_row.hasSmileys()) {
        _textField = make<MockupTextfield>(FONT_SIZE);
        as<MockupTextfield>(_textField)->setTextAlign(Align::Left);
        _textField->setMultiline(true);
        _textField->setWordWrap(true);
    } else if (_row.hasKivCard()) {
        _kivCard = make<MovieClip>(KIV_CARD);
        _kivCard->setName("kivCard");
        _kivCard->setVisible(false);
        _kivCard->setPosition(contentPlace);
        ChatController::instance().getKivCardInfo(_row.kivCardId()).onSuccess(this, &TextChatBubble::fillKivCard);
    } else if (_row.hasRichData()) {
        _notice = make<MovieClip>(NOTICE);
        _notice->setName("notice");
        _notice->setPosition(contentPlace);
        _notice->textField("opponentSent")->setText(_row.text());
        const auto icon = _notice->clip("icon");
        if (icon->frameOf(_row.richIcon()))
            icon->gotoAndStop(_row.richIcon());
        else
            icon->gotoAndStop(1);
    } else {
        _nativeText = make<MockupBitmapStageTextfield>(true);
        _nativeText->setCurrentScale(UIUtils::widthScale());
        _textField = _nativeText;
    }
}

void TextChatBubble::setupTextfield()
{
    if (_textField) {
        _textField->setTextColor(_side.textColor);
        _textField->setPosition(Point { _side.x, 0 } + TEXT_OFFSET);
        _textField->setWidth(TEXT_WIDTH / UIUtils::widthScale());
        _textField->setAutoSize(AutoSize::Left);
        _textField->setText(_row.text());
    }
    if (_notice) {
        for (const auto* label : { "opponentSent", "openParlendo" })
            _notice->textField(label)->setTextColor(_side.textColor);
    }
}

void TextChatBubble::createFooter()
{
    _footer = make<MovieClip>(_side.footer);
    _footer->setX(_side.footerX);

    const auto sentFrom = _footer->textField(_side.sentFrom);
    const auto app = _row.app();
    sentFrom->setVisible(!app.empty());
    if (!app.empty()) {
        // Chosen before the text is set, so that the label grows away from the edge it must keep.
        sentFrom->setAutoSize(_side.isRightAligned ? AutoSize::Right : AutoSize::Left);
        TranslationManager::setText(sentFrom, "SENT_FROM_LABEL", { { "app", app } });
    }
    _footer->textField(_side.timeStamp)->setText(_row.time());

    _senderPicture = _footer->add<MockupRoundedMaskedPicture>(_row.senderPictureUrl(), PICTURE_RADIUS);
    _senderPicture->setX(_side.pictureX);
}

// The stage can be reached more than once, but a second pass would start the entrance again, so
// the flag lets only the first through. Heights follow from the content: a plain text 40 units
// tall gives a field of 45, a background of 105, 120 with the tip, and a footer at 110.
void TextChatBubble::arrive()
{
    if (std::exchange(_isMeasured, true))
        return;

    if (_textField) {
        if (_nativeText) {
            fitTextHeight(TEXT_HEIGHT_MARGIN);
            drawTextAsPicture();
        } else {
            placeSmileys();
        }
        _background->setHeight(_textField->height() + BACKGROUND_AROUND_TEXT);
    } else if (const auto content = _kivCard ? _kivCard : _notice) {
        _background->setHeight(content->height() + BACKGROUND_AROUND_CONTENT);
    }
    if (!_isStacked)
        _background->setHeight(_background->height() + TIP_ROOM);
    if (_footer)
        _footer->setY(_background->height() - FOOTER_OVERLAP);

    // Last, because the entrance saves the scale that the heights above have given the background
    // and then sets it to zero.
    if (_isAnimated) {
        initForAnimation();
        on(Event::FRAME, this, &TextChatBubble::enterFrame);
    }
}

void TextChatBubble::fitTextHeight(double margin)
{
    // Sized by its text, the field would take back its own fitted height.
    _textField->setAutoSize(AutoSize::None);
    _textField->setHeight(_textField->textHeight() + margin);
}

// Puts a bitmap of the text right above the field, which stays for its height. If the field is 100
// units high and its stage bounds 200 pixels, there are 2 pixels per unit, so 200 pixel rows are
// kept and a scale of 0.5 brings them back to 100 units. The height must be fitted beforehand,
// since it sets that cut.
void TextChatBubble::drawTextAsPicture()
{
    _nativeText->draw();
    // A last line break keeps the viewport from cutting the last line short.
    _nativeText->stageText().setText(_row.text() + "\n");
    _nativeText->refreshViewport();
    _nativeText->freeze();
    const auto picture = _nativeText->convertToBitmapData();
    _nativeText->clear();

    const double pixelsPerUnit = _nativeText->stageBounds().height / _nativeText->height();
    _textPicture = make<Bitmap>(picture);
    // The viewport reaches down from the top of the stage, and only its top holds the text.
    _textPicture->setScrollRect(Rect { 0, 0, picture->rect().width, _textField->height() * pixelsPerUnit });
    _textPicture->setScale(1 / pixelsPerUnit);
    _textPicture->setPosition(Point { _side.x, 0 } + TEXT_PICTURE_OFFSET);
    addChildAt(_textPicture, childIndex(*_textField) + 1);
}

// Swaps each tag for a placeholder, widens the placeholders, and only then lays the pictures over
// them. Pictures and tags are paired by order: the first placeholder found takes the first tag's
// smiley.
void TextChatBubble::placeSmileys()
{
    const auto tags = findSmileyTags(_textField->text());
    auto text = _textField->text();
    // Tags go in text order, so when two are identical the first replacement takes the first and
    // the next finds the second.
    for (const auto& tag : tags)
        text = replaceFirst(text, tag.text, SMILEY_PLACEHOLDER);
    _textField->setText(text);

    std::vector<int> places;
    std::size_t searchFrom = 0;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const auto position = text.find(SMILEY_PLACEHOLDER, searchFrom);
        if (position == std::string::npos)
            break;
        searchFrom = position + 1;
        // The search counts bytes and the field counts UTF-16 units: after "é " the placeholder
        // starts at byte 3 but at index 2.
        const auto index = static_cast<int>(utf16Length(text.substr(0, position)));
        hidePlaceholder(index);
        places.emplace_back(index);
    }
    // The placeholders were widened, which may have wrapped the lines anew.
    fitTextHeight(SMILEY_TEXT_MARGIN);

    // Bounds are read in a second loop, since widening a placeholder moves what follows it. A
    // placeholder without bounds gets no picture.
    for (std::size_t i = 0; i < places.size(); ++i) {
        const auto bounds = _textField->charBounds(places[i]);
        if (!bounds)
            continue;
        const auto smiley = add<Bitmap>();
        smiley->setBitmapData(SmileyManager::instance().getSmiley(tags[i].name)->bitmapData());
        smiley->setSize(SmileyManager::SMILEY_SIZE, SmileyManager::SMILEY_SIZE);
        smiley->setPosition(std::round(_textField->x() + bounds->x), std::round(bounds->y + SMILEY_Y));
    }
}

// The placeholder has four characters: three marks and a blank. If the marks measure 20 units, 45
// + 2 - 20 = 27 are missing and each of the three gets 9 of letter spacing. Marks already wide
// enough keep their spacing.
void TextChatBubble::hidePlaceholder(int index)
{
    const int length = static_cast<int>(utf16Length(SMILEY_PLACEHOLDER));
    _textField->setFormat({ .color = _side.fill }, index, index + length);
    // Its marks are narrower than a smiley, which would cover the next word; the blank after them stays a blank.
    const int marks = length - 1;
    const auto first = _textField->charBounds(index);
    const auto last = _textField->charBounds(index + marks - 1);
    // With the marks split over two lines, or without bounds, there is no single width to measure,
    // so they get the colour alone.
    if (!first || !last || last->y != first->y)
        return;
    const double missing = SmileyManager::SMILEY_SIZE + SMILEY_ROOM - (last->right() - first->x);
    if (missing > 0)
        _textField->setFormat({ .letterSpacing = missing / marks }, index, index + marks);
}

// An empty answer leaves the card hidden. The texts are set before fitAnswer, which measures them;
// a flagged card stays hidden and another clip takes its place.
void TextChatBubble::fillKivCard(const std::vector<PollData>& cards)
{
    if (cards.empty())
        return;
    const auto& card = cards.front();
    _kivCard->textField("znQuestion")->setText(card.question());
    _kivCard->textField("choiceOne")->setText(card.firstAnswer());
    _kivCard->textField("choiceTwo")->setText(card.secondAnswer());
    fitAnswer("choiceOne", "choiceOneButton");
    fitAnswer("choiceTwo", "choiceTwoButton");

    if (card.isFlagged()) {
        addChild(make<MovieClip>(KIV_CARD_UNAVAILABLE))->setPosition(_kivCard->position());
        return;
    }
    _kivCard->setVisible(true);
    if (card.hasTwoImages()) {
        loadCardPicture("choiceOneImage", card.firstImageUrl(), { CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT }, true);
        loadCardPicture("choiceTwoImage", card.secondImageUrl(), { CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT }, true);
    } else {
        loadCardPicture("choiceOneImage", card.firstImageUrl(), { 2 * CARD_PICTURE_WIDTH, CARD_PICTURE_HEIGHT }, false);
    }
}

// Lets a long answer grow upward. With a field 40 high and a text of 70, the overflow is 30: the
// field becomes 75 high and moves up 30, and its button moves up and grows by the same 30, so the
// button's lower edge stays where it was.
void TextChatBubble::fitAnswer(const char* answer, const char* button)
{
    const auto field = _kivCard->textField(answer);
    const double overflow = field->textHeight() - field->height();
    if (overflow <= 0)
        return;
    field->setHeight(field->textHeight() + TEXT_HEIGHT_MARGIN);
    field->moveBy(0, -overflow);
    const auto frame = _kivCard->child<DisplayObject>(button);
    frame->moveBy(0, -overflow);
    frame->setHeight(frame->height() + overflow);
}

// Covering takes the larger ratio and cuts off what sticks out; otherwise the smaller one shows
// the whole picture. A 440 by 230 picture covering 220 by 230 has ratios 0.5 and 1, keeps scale 1
// and starts at x = -110, so its middle 220 units show. The position uses the scaled width and so
// comes after the scale.
void TextChatBubble::loadCardPicture(const char* holder, const std::string& url, Size area, bool isCovering)
{
    if (url.empty())
        return;
    const auto place = _kivCard->child(holder);
    loadPicture(url).onSuccess(this, [place, area, isCovering](const Ref<BitmapData>& data) {
        const auto picture = place->add<Bitmap>(data);
        const double widthRatio = area.width / data->rect().width;
        const double heightRatio = area.height / data->rect().height;
        picture->setScale(isCovering ? std::max(widthRatio, heightRatio) : std::min(widthRatio, heightRatio));
        picture->setX(isCovering ? (area.width - picture->width()) / 2 : area.width / 2 - picture->width() / 2);
        place->setScrollRect(Rect { 0, 0, area.width, area.height });
    });
}

void TextChatBubble::initForAnimation()
{
    _bubbleScale = { _background->scaleX(), _background->scaleY() };
    _background->setScale(0);
    if (_textPicture)
        _textPicture->setVisible(false);
    _frameCounter = 0;
    if (!_footer)
        return;
    _senderPicture->setX(_side.pictureStartX);
    const auto sentFrom = _footer->textField(_side.sentFrom);
    // The right-aligned label's left edge depends on its text, so its place is saved here rather
    // than fixed in Side.
    _sentFromX = sentFrom->x();
    sentFrom->setX(_side.sentFromStartX);
    // Where it waits, it would peek in at the edge of the screen.
    const auto time = _footer->textField(_side.timeStamp);
    time->setX(_side.timeStartX);
    time->setVisible(false);
}

// Runs once per frame, with the counter starting at 0. With a full scale of 1, frames 13 to 16
// each add 0.29 up to 1.16, and frames 17 to 19 bring it down to 1.11, 1.06 and 1.
void TextChatBubble::enterFrame()
{
    const int counter = _frameCounter++;
    const double direction = _side.direction;

    if (counter >= BACKGROUND_GROWS_FROM && counter < BACKGROUND_SHRINKS_FROM) {
        _background->setScale(_background->scaleX() + (_bubbleScale.x + OVERSHOOT) / 4,
            _background->scaleY() + (_bubbleScale.y + OVERSHOOT) / 4);
    } else if (counter >= BACKGROUND_SHRINKS_FROM && counter < BACKGROUND_SHRINKS_FROM + std::ssize(SHRINK_STEPS)) {
        const double step = SHRINK_STEPS[counter - BACKGROUND_SHRINKS_FROM];
        _background->setScale(_background->scaleX() - step, _background->scaleY() - step);
    }
    if (counter == BACKGROUND_SHRINKS_FROM && _textPicture)
        _textPicture->setVisible(true);
    if (counter == ANIMATION_END) {
        // The steps add up to the scale it had; this only takes the rounding away.
        _background->setScale(_bubbleScale.x, _bubbleScale.y);
        off(Event::FRAME, this, &TextChatBubble::enterFrame);
    }
    if (!_footer)
        return;

    double pictureStep = 0;
    if (counter >= PICTURE_DASH_FROM && counter < PICTURE_SETTLES_FROM)
        pictureStep = PICTURE_DASH * direction;
    else if (counter >= PICTURE_SETTLES_FROM && counter < BACKGROUND_SHRINKS_FROM)
        pictureStep = -SETTLE_STEP * direction;
    else if (counter == BACKGROUND_SHRINKS_FROM)
        pictureStep = -LAST_SETTLE_STEP * direction;
    _senderPicture->moveBy(pictureStep, 0);

    double timeStep = 0;
    // Unlike the picture's dash, timeDash carries its own sign and is not multiplied by the
    // direction.
    if (counter >= TIME_DASH_FROM && counter < TIME_SETTLES_FROM)
        timeStep = _side.timeDash;
    else if (counter >= TIME_SETTLES_FROM && counter < LANDING)
        timeStep = -SETTLE_STEP * direction;
    else if (counter == LANDING)
        timeStep = -LAST_SETTLE_STEP * direction;
    const auto time = _footer->textField(_side.timeStamp);
    time->moveBy(timeStep, 0);
    if (counter == TIME_DASH_FROM)
        time->setVisible(true);

    if (counter == LANDING) {
        const auto sentFrom = _footer->textField(_side.sentFrom);
        if (sentFrom->isVisible())
            sentFrom->setX(std::isnan(_side.sentFromRestX) ? _sentFromX : _side.sentFromRestX);
    }
}

void TextChatBubble::onCardClicked()
{
    if (_kivCard || _notice)
        dispatch(KIV_CARD_CLICKED);
}

}
