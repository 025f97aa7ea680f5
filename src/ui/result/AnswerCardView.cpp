/*
 * Draws the card of one answered question: question, answers, photo, information and the panel
 * behind them. init() attaches the clicks once; setModel() then redraws the card for a new model.
 * Parts are placed by the measured ends of others, so their order in draw() matters. The photo
 * arrives through a callback, which checks that the card still has the same model. The click
 * handlers read _model unchecked, so touch stays off without one.
 */
#include "ui/result/AnswerCardView.h"

#include "base/Text.h"
#include "logic/DeviceUtil.h"
#include "logic/presentation/FontManager.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "ui/result/AnswerCardPresenter.h"
#include "ui/result/ResultDataViewModel.h"
#include "ui/toolkit/MockupMaskedPicture.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

// The panel spans x from -22 to 578; with a strip of 20 on either side, the card spans -42 to 598.
constexpr double PANEL_LEFT = -22;
constexpr double PANEL_TOP = 100;
constexpr double PANEL_WIDTH = 600;
constexpr double PANEL_BOTTOM_MARGIN = 50;
constexpr Color PANEL_COLOR = 0xEEF7FA;
constexpr double STRIP_WIDTH = 20;
constexpr Color STRIP_COLOR = 0xFFFFFF;

constexpr double PICTURE_RADIUS = 36;
constexpr double PHOTO_OVERLAP = 21;
constexpr double DESCRIPTION_GAP = 12;
constexpr double LINK_GAP = 16;
constexpr std::size_t DESCRIPTION_LENGTH = 197;
constexpr double PRESSED_ALPHA = 0.8;

constexpr int RIGHT_FRAME = 1;
constexpr int WRONG_FRAME = 2;
constexpr int NOT_LIKED_FRAME = 1;
constexpr int LIKED_FRAME = 2;

/// One player's children of the answers row.
struct Side {
    const char* picture;
    const char* mark;
    const char* time;
    const char* points;
};

// These have to match the symbol's children letter by letter: the points fields have an s that the
// others lack.
constexpr Side USER = { "userPicture", "userAnswer", "userTime", "usersPoints" };
constexpr Side OPPONENT = { "opponentPicture", "opponentAnswer", "opponentTime", "opponentsPoints" };

void addPicture(const Sprite& row, const Side& side, const std::string& url)
{
    row.child(side.picture)->add<MockupRoundedMaskedPicture>(url, PICTURE_RADIUS);
}

void showAnswer(const MovieClip& row, const Side& side, const std::string& time, int points)
{
    TranslationManager::setText(row.textField(side.time), "ANSWER_CARD_SECOND_LABEL", { { "answerTime", time } });
    TranslationManager::setText(row.textField(side.points), "ANSWER_CARD_POINTS_LABEL", { { "answerPoints", points } });
    // The mark follows from the points alone: 0 shows the wrong frame.
    row.clip(side.mark)->gotoAndStop(points == 0 ? WRONG_FRAME : RIGHT_FRAME);
}

void hideAnswer(const Sprite& row, const Side& side)
{
    for (const auto* name : { side.mark, side.time, side.points })
        row.child<DisplayObject>(name)->setVisible(false);
}

/// Returns the y at which the text ends.
double writeParagraph(const Ref<TextField>& field, std::string_view text, double y)
{
    // With automatic size the field's bounds follow the text, so the bottom returned is where the
    // next paragraph can start.
    field->setAutoSize(AutoSize::Left);
    FontManager::setFormatedText(field, text);
    field->setY(y);
    return field->bounds().bottom();
}

}

AnswerCardView::AnswerCardView()
    : MovieClip("details.CardAnswer")
{
}

void AnswerCardView::init()
{
    MovieClip::init();
    _photo = child("photo")->add<Bitmap>();

    const auto info = child("info");
    // The pressed look is added on Android alone; the clicks below are attached on every platform.
    for (const auto* name : { "shareButton", "likeButton", "wikiIcon" }) {
        if (!DeviceUtil::isAndroid())
            continue;
        UIButtonUtils::registerSpriteWithCallbacks(
            info->child(name), this, [](TouchEvent& touch) { touch.currentTarget().setAlpha(PRESSED_ALPHA); },
            [](TouchEvent& touch) { touch.currentTarget().setAlpha(1); });
    }
    info->child("likeButton")->on(TouchEvent::CLICK, this, &AnswerCardView::toggleLike);
    info->child("wikiIcon")->on(TouchEvent::CLICK, this, &AnswerCardView::openArticle);
    info->textField("wikiLink")->on(TouchEvent::CLICK, this, &AnswerCardView::openArticle);
    info->textField("photoCopyright")->on(TouchEvent::CLICK, this, &AnswerCardView::openPhotographer);
    setTouchable(false);
}

void AnswerCardView::setModel(Ref<const ResultDataViewModel> model)
{
    // The same model again changes nothing. A null one leaves the old drawing in place but turns
    // touch off, and a photo still on its way is then dropped.
    if (model == _model)
        return;
    _model = std::move(model);
    setTouchable(_model != nullptr);
    if (_model)
        draw();
}

void AnswerCardView::draw()
{
    // The players' pictures come from the first model and stay, since a second call would add them
    // again. Later models therefore have to be of the same players.
    if (!std::exchange(_hasPictures, true))
        addPictures();
    drawQuestion();
    drawAnswers();
    drawPhoto();
    drawInfo();
    drawBackground();
}

void AnswerCardView::addPictures()
{
    const auto row = child("answer");
    if (_model->shouldShowOpponentInformation())
        addPicture(*row, OPPONENT, _model->opponentPictureUrl());
    addPicture(*row, USER, _model->userPictureUrl());
}

void AnswerCardView::drawQuestion()
{
    const auto answer = textField("yourAnswer");
    TranslationManager::setText(answer, "CORRECT_ANSWER_LABEL", { { "answer", _model->questionAnswer() } });

    const auto question = textField("resultQuestion");
    question->setAutoSize(AutoSize::Center);
    FontManager::setFormatedText(question, _model->questionText());
    // The text is set before, since its height counts: with the answer at 80 and a question 50
    // high, y is 30, so a longer question grows upwards.
    question->setY(answer->y() - question->height());
}

void AnswerCardView::drawAnswers()
{
    const auto row = clip("answer");
    if (_model->shouldShowOpponentInformation())
        showAnswer(*row, OPPONENT, _model->opponentTime(), _model->opponentScore());
    else
        hideAnswer(*row, OPPONENT);
    showAnswer(*row, USER, _model->userTime(), _model->userScore());
    // The position counts from 0, so 0 shows as round 1.
    TranslationManager::setText(row->textField("roundRatio"), "QUIZ_QUESTION_STATUS_LABEL",
        { { "roundNb", _model->currentPosition() + 1 }, { "totalRound", "10" } });
}

void AnswerCardView::drawPhoto()
{
    // The card takes the photo's place at once, and the photo as soon as it is decoded, with the pixels that the card
    // shows.
    const auto size = _model->imageSize();
    // A photo of 1200 by 800 gets 0.5 and takes up 600 by 400. A width of 0 cannot be divided by,
    // so the scale is then 1.
    const double scale = size.width > 0 ? PANEL_WIDTH / size.width : 1;
    // Takes the previous model's photo away while the new one is decoded.
    _photo->setBitmapData(nullptr);
    // Rounded up to whole pixels: a width scale of 0.75 and a resolution of 1.25 give 562.5, so
    // 563 are asked for.
    const int pixels
        = static_cast<int>(std::ceil(PANEL_WIDTH * UIUtils::widthScale() * Stage::instance().resolution()));
    // The callback keeps the model it was asked for; if the card has moved on to another, the late
    // picture is ignored.
    _model->cardImageBitmap(pixels).onSuccess(this, [this, model = _model, scale](const Ref<BitmapData>& picture) {
        if (_model != model)
            return;
        _photo->setBitmapData(picture);
        _photo->setScale(scale);
    });

    const double top = child("answer")->bounds().bottom() - PHOTO_OVERLAP;
    child("photo")->setPosition(PANEL_LEFT, top);
    // Placed by the size the model gives, as the bitmap may still be empty: a photo at 279 that
    // takes up 400 puts the information at 679.
    child("info")->setY(top + size.height * scale);
}

void AnswerCardView::drawInfo()
{
    const auto info = child("info");
    const auto title = info->textField("imageTitle");
    const auto description = utf16Substring(_model->description(), 0, DESCRIPTION_LENGTH) + "...";

    // y runs down the column, from the end of one text to the start of the next. The title is put
    // back at its own y, so a redraw does not shift it.
    double y = writeParagraph(title, _model->name(), title->y());
    y = writeParagraph(info->textField("photoCopyright"), "photo © " + _model->copyright(), y);
    y = writeParagraph(info->textField("imageDescription"), description, y + DESCRIPTION_GAP);

    const auto icon = info->child("wikiIcon");
    const auto link = info->textField("wikiLink");
    TranslationManager::setText(link, "VIEW_ON_WIKIPEDIA_LABEL");
    // The icon has to move first, as the link is centred on its new position.
    icon->setY(y + LINK_GAP);
    link->setY(icon->bounds().center().y - link->height() / 2);

    showLike(AnswerCardPresenter::isLikingImage(_model->imageId()));
}

void AnswerCardView::drawBackground()
{
    // The information has to be laid out by now, as its bottom sets the panel's: an end at 900
    // gives 950, and so a height of 850.
    const Rect panel = Rect::fromEdges(
        PANEL_LEFT, PANEL_TOP, PANEL_LEFT + PANEL_WIDTH, child("info")->bounds().bottom() + PANEL_BOTTOM_MARGIN);
    // Cleared first, or the panel of a longer card would still show below that of a shorter one.
    graphics()
        .clear()
        .fillRect({ panel.x - STRIP_WIDTH, panel.y, STRIP_WIDTH, panel.height }, STRIP_COLOR)
        .fillRect({ panel.right(), panel.y, STRIP_WIDTH, panel.height }, STRIP_COLOR)
        .fillRect(panel, PANEL_COLOR);
}

void AnswerCardView::showLike(bool isLiked)
{
    clip("info.likeButton")->gotoAndStop(isLiked ? LIKED_FRAME : NOT_LIKED_FRAME);
}

void AnswerCardView::toggleLike()
{
    SoundManager::instance().play(SoundBundler::SoundClick);
    // The button's frame is the state: a click on the first frame likes the photo, and one on the
    // second takes that back.
    const bool likes = clip("info.likeButton")->currentFrame() == NOT_LIKED_FRAME;
    showLike(likes);
    if (likes)
        AnswerCardPresenter::likeImage(_model->imageId());
    else
        AnswerCardPresenter::unlikeImage(_model->imageId());
}

void AnswerCardView::openArticle()
{
    SoundManager::instance().play(SoundBundler::SoundClick);
    AnswerCardPresenter::goToWikipedia(_model->name());
}

void AnswerCardView::openPhotographer()
{
    SoundManager::instance().play(SoundBundler::SoundClick);
    AnswerCardPresenter::goToFlickr(_model->copyrightId());
}

}
