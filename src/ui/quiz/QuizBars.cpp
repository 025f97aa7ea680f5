/*
 * Builds the two bars around the photo from their symbols and fills them from the presenter. The
 * header's players are set once, while showStanding() refreshes round, scores and streak. The
 * answer bar gets its question and answers in its constructor and keeps them; after that it
 * changes through highlight() and the two timer calls, and reports a tapped button by its index.
 */
#include "ui/quiz/QuizBars.h"

#include "logic/presentation/FontManager.h"
#include "logic/presentation/TranslationManager.h"
#include "platform/display/TextField.h"
#include "ui/quiz/QuizPresenter.h"
#include "ui/toolkit/MockupMaskedPicture.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr double PICTURE_RADIUS = 38;

constexpr int FIRST_PULSE_LEVEL = 2;
constexpr std::array PULSES = { "quiz.Pulse2", "quiz.Pulse3", "quiz.Pulse4", "quiz.Pulse5", "quiz.PulseMax" };

constexpr int RESTING_FRAME = 1;
constexpr int HIGHLIGHTED_FRAME = 2;

constexpr double WIDEST_BUTTON = 320;
constexpr double FIRST_SHRINK = 4;
constexpr double SECOND_SHRINK = 16;
constexpr double SECOND_SHIFT = 5;

/// Keeps the middle of its height in place.
void shrink(TextField& label, double points)
{
    label.restyle({ .size = label.defaultFormat().size - points });
    label.moveBy(0, points * TextField::LINE_HEIGHT / 2);
}

}

QuizHeader::QuizHeader(const QuizPresenter& quiz)
    : MovieClip("quiz.QuizHeaderView")
{
    child("userPicture")->add<MockupRoundedMaskedPicture>(quiz.getUserPictureUrl(), PICTURE_RADIUS);
    TranslationManager::setText(textField("UserName"), "ME_LABEL");

    child("opponentPicture")->add<MockupRoundedMaskedPicture>(quiz.getCurrentOpponentPictureUrl(), PICTURE_RADIUS);
    textField("OpponentName")->setAutoSize(AutoSize::Left);
    FontManager::setFormatedText(textField("OpponentName"), quiz.getCurrentOpponentName());
    setCacheAsBitmap(true);
}

void QuizHeader::showStanding(const QuizPresenter& quiz)
{
    TranslationManager::setText(textField("Round"), "QUIZ_QUESTION_STATUS_LABEL",
        { { "roundNb", quiz.getDisplayedRound() }, { "totalRound", quiz.getTotalRound() } });
    textField("UserScore")->setText(std::to_string(quiz.getCurrentUserScore()));
    textField("OpponentScore")
        ->setText(quiz.hasOpponentPlayed() ? std::to_string(quiz.getCurrentOpponentScore()) : "?");
    showStreak(quiz.getAnswerData().comboLevel());
}

// Level 2 gives index 0 and level 6 index 4. Below that range the pulse goes away; from level 7 on
// the method returns early and the last pulse stays.
void QuizHeader::showStreak(int comboLevel)
{
    const int index = comboLevel - FIRST_PULSE_LEVEL;
    // std::ssize is signed, so the negative index of level 0 or 1 compares as it should; against
    // size() it would turn into a huge number.
    if (index >= std::ssize(PULSES))
        return;
    removeChild(std::exchange(_pulse, nullptr));
    if (index >= 0)
        _pulse = add<MovieClip>(PULSES[static_cast<std::size_t>(index)]);
}

// The buttons stand in the order of NO and YES, which index them. The presenter has to give at
// least two answers, as both are read unchecked.
AnswerBar::AnswerBar(const QuizPresenter& quiz)
    : MovieClip("quiz.QuizGameplayView")
    , _buttons { clip("noButton"), clip("yesButton") }
    , _timer(add<MovieClip>("quiz.TimerAnimation"))
{
    setQuestion(quiz.getDisplayedQuestion());
    const auto answers = quiz.getDisplayedAnswers();
    setAnswer(NO, "noText", answers[NO]);
    setAnswer(YES, "yesText", answers[YES]);
}

void AnswerBar::setQuestion(const std::string& question)
{
    const auto field = textField("question.GameQuestion");
    FontManager::setFormatedText(field, question);
    // Centres the text in its field: 40 of text in a height of 60 moves down by 10, less the
    // gutter. The move is relative, so a second call would add to it.
    field->moveBy(0, (field->height() - field->textHeight()) / 2 - TextField::GUTTER);
    child("question")->setCacheAsBitmap(true);
}

void AnswerBar::setAnswer(int index, std::string_view field, const std::string& answer)
{
    const auto button = _buttons[static_cast<std::size_t>(index)];
    const auto label = button->textField(field);
    const double outwards = index == NO ? -1 : 1;
    label->setAutoSize(index == NO ? AutoSize::Left : AutoSize::Right);
    FontManager::setFormatedText(label, answer);
    // The width is read again after this first shrink, so the second is left to a button still
    // wider than 320. The label first moves towards its outer side, then 5 back.
    if (button->width() > WIDEST_BUTTON) {
        shrink(*label, FIRST_SHRINK);
        label->moveBy(outwards * label->defaultFormat().size / 2, 0);
    }
    if (button->width() > WIDEST_BUTTON) {
        shrink(*label, SECOND_SHRINK);
        label->moveBy(-outwards * SECOND_SHIFT, 0);
    }

    button->setCacheAsBitmap(true);
    UIButtonUtils::registerButton(button);
    button->on(TouchEvent::CLICK, this, [this, index] { tapped.dispatch(index); });
}

void AnswerBar::highlight(std::optional<int> answerIndex)
{
    // An empty optional equals no index, so std::nullopt rests both buttons.
    _buttons[NO]->gotoAndStop(answerIndex == NO ? HIGHLIGHTED_FRAME : RESTING_FRAME);
    _buttons[YES]->gotoAndStop(answerIndex == YES ? HIGHLIGHTED_FRAME : RESTING_FRAME);
}

void AnswerBar::restartTimer()
{
    // Frames count from 1. stopTimer() hides the spark, so it has to be shown again.
    _timer->gotoAndPlay(1);
    _timer->child("spark")->setVisible(true);
}

void AnswerBar::stopTimer()
{
    _timer->stop();
    _timer->child("spark")->setVisible(false);
}

}
