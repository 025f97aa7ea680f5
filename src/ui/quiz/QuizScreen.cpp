/*
 * Runs the loop of a quiz: showQuestion() opens the screen to one answer, answer() closes it and
 * shows the verdict, and the presenter's nextQuestion leads back to showQuestion(). A tapped
 * button and a swipe past the threshold meet in answer(). The swipe flag and the screen's
 * touchability keep a second answer out, and _drag is set while a finger holds the photo.
 */
#include "ui/quiz/QuizScreen.h"

#include "logic/controller/QuizPreloaderController.h"
#include "logic/controller/TutorialController.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/Stage.h"
#include "ui/quiz/AnswerResultView.h"
#include "ui/quiz/QuizBars.h"
#include "ui/quiz/QuizPhoto.h"
#include "ui/quiz/QuizPresenter.h"
#include "ui/result/ResultScreen.h"
#include "ui/tutorial/QuizTutorialOverlays.h"

#include <cmath>

namespace ombrix {

namespace {

enum TutorialStep { SWIPE_STEP, TAP_STEP, END_STEP };

}

QuizScreen::QuizScreen()
    : _presenter(make<QuizPresenter>())
{
    _enableScrollCreation = false;
}

void QuizScreen::draw()
{
    // The bars are made and scaled first, as their heights set the photo's area: with a screen 960
    // high, a header of 120 and a bar of 200, it runs from 120 to 760.
    _scores = make<QuizHeader>(*_presenter);
    _scores->setScale(_currentScale);
    _answerBar = make<AnswerBar>(*_presenter);
    _answerBar->setScale(_currentScale);
    _answerBar->setY(UIUtils::currentHeight() - _answerBar->height());

    const auto area = Rect::fromEdges(0, _scores->height(), UIUtils::currentWidth(), _answerBar->y());
    _photo = add<QuizPhoto>(area);
    _correctView = add<CorrectView>(area.height);
    _correctView->setY(area.y);
    _incorrectView = add<IncorrectView>(area.height);
    _incorrectView->setY(area.y);
    // Added last, so that the bars lie over the photo and the verdicts.
    addChild(_scores);
    addChild(_answerBar);

    _answerBar->tapped.add(this, &QuizScreen::answer);
    stage()->on(TouchEvent::DOWN, this, &QuizScreen::startDrag);
    stage()->on(TouchEvent::MOVE, this, &QuizScreen::followDrag);
    stage()->on(TouchEvent::UP, this, &QuizScreen::endDrag);
    _presenter->nextQuestion.add(this, &QuizScreen::showQuestion);

    showQuestion();
    _presenter->startTimer();
}

void QuizScreen::removedFromStage()
{
    BaseScreen::removedFromStage();
    // The stage outlives the screen, so the listeners from draw() have to go.
    Stage::instance().off(this);
    _photo->stopEffect();
    stopChildren(*this);
    _presenter->endMusic();
}

void QuizScreen::showQuestion()
{
    _correctView->hide();
    _incorrectView->hide();
    // The photo has to be loaded by now, as show() reads its size.
    _photo->show(_presenter->getCurrentLoader()->content);
    _scores->showStanding(*_presenter);
    _answerBar->highlight(std::nullopt);
    _answerBar->restartTimer();

    setTouchable(true);
    _isSwipeEnabled = true;
    if (TutorialController::instance().isInTutorialMode())
        showTutorialStep();
}

void QuizScreen::answer(int index)
{
    // This also cancels the click of a swipe that ends on the button where it began.
    setTouchable(false);
    _isSwipeEnabled = false;
    hideTutorialHand();

    _photo->stopEffect();
    _photo->setVisible(false);
    _answerBar->highlight(index);
    _answerBar->stopTimer();

    // The result follows the last verdict, and its pictures are made while that plays.
    if (_presenter->isAtLastQuestion())
        ResultScreen::preparePictures(*this);
    _presenter->hasAnsweredQuestion(index);
    const auto& verdict = index == _presenter->getCurrentRightAnswerIndex() ? _correctView : _incorrectView;
    verdict->setModel(_presenter->getAnswerData());
    verdict->play();
}

void QuizScreen::startDrag(const TouchEvent& touch)
{
    if (!_isSwipeEnabled)
        return;
    _drag = Drag { .startX = touch.stagePoint().x };
    _photo->grab();
    hideTutorialHand();
}

void QuizScreen::followDrag(const TouchEvent& touch)
{
    if (!_drag)
        return;
    const double distance = touch.stagePoint().x - _drag->startX;
    _photo->dragBy(distance);

    _drag->answer.reset();
    // On a screen 640 wide, a photo that can pan needs more than 160, another more than 80. The
    // answer is worked out anew at each move, so dragging back withdraws it.
    if (std::abs(distance) > _photo->swipeThreshold())
        _drag->answer = distance > 0 ? AnswerBar::YES : AnswerBar::NO;
    _answerBar->highlight(_drag->answer);
}

void QuizScreen::endDrag()
{
    // A plain tap on a button starts a drag too; that ends here without an answer, and the click
    // gives it.
    const auto drag = std::exchange(_drag, std::nullopt);
    if (!drag)
        return;
    // This resumes the effect, so it comes before answer(), which stops it.
    _photo->release();
    if (drag->answer)
        answer(*drag->answer);
}

void QuizScreen::showTutorialStep()
{
    const int score = _presenter->getCurrentUserScore();
    // An unchanged score counts as a wrong answer: 0 after 0 is wrong, 50 after 0 is not. The
    // first step has no answer behind it and ignores the value.
    const bool wasAnswerWrong = std::exchange(_scoreAtLastStep, score) == score;

    // Counts on past the last step, so later questions add no overlay.
    switch (_tutorialStep++) {
    case SWIPE_STEP:
        _tutorialOverlay = add<SwipeTutorialOverlay>();
        break;
    case TAP_STEP:
        _tutorialOverlay = add<TapTutorialOverlay>(wasAnswerWrong);
        break;
    case END_STEP:
        // The callback holds the presenter rather than the screen, which may be gone when the
        // overlay ends.
        add<EndTutorialOverlay>(wasAnswerWrong)->play().onSuccess([presenter = _presenter] {
            TutorialController::instance().endForcedTutorial();
            presenter->endMusic();
        });
        break;
    default:
        break;
    }
}

void QuizScreen::hideTutorialHand()
{
    if (_tutorialOverlay)
        _tutorialOverlay->stopAnimation();
}

}
