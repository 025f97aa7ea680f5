/*
 * Stands between the quiz screen and the controller. Scores, names and pictures are read from the
 * quiz's view data, while an answer goes to the controller, which tells after a pause whether the
 * quiz is over. Then either the result is shown, or nextQuestion and the timer begin another
 * round.
 */
#include "ui/quiz/QuizPresenter.h"

#include "logic/controller/QuizController.h"
#include "logic/model/Category.h"
#include "logic/presentation/SoundBundler.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"

namespace ombrix {

QuizPresenter::QuizPresenter()
    : _quiz(make<QuizViewDataModel>(QuizController::instance().getQuizViewData()))
{
    SoundManager::instance().playBackgroundMusic(SoundBundler::SoundQuizBackground);
}

void QuizPresenter::startTimer() const
{
    QuizController::instance().startTimer();
}

// Each call schedules its own move to the next question, so the caller must let one answer through
// per question.
void QuizPresenter::hasAnsweredQuestion(int answerIndex)
{
    QuizController::instance().answerQuestion(answerIndex);
    callLater(this, ANSWER_PAUSE, &QuizPresenter::onAnswerAnimationFinished);
}

bool QuizPresenter::isAtLastQuestion() const
{
    return QuizController::instance().isAtLastQuestion();
}

void QuizPresenter::onAnswerAnimationFinished()
{
    // Counted before the dispatch, whose listeners read the round: after the first answer it shows
    // 2.
    ++_questionIndex;
    if (QuizController::instance().answerAnimationFinished()) {
        QuizController::instance().showResult();
        endMusic();
    } else {
        nextQuestion.dispatch();
        startTimer();
    }
}

void QuizPresenter::endMusic()
{
    // The result, the end of the tutorial and the screen's removal can each lead here. The first
    // call switches the music and clears the flag, so the later ones do not start it over.
    if (std::exchange(_playsQuizMusic, false))
        SoundManager::instance().playBackgroundMusic(SoundBundler::SoundBackground);
}

Ref<PhotoLoader> QuizPresenter::getCurrentLoader() const
{
    return QuizController::instance().getCurrentLoader();
}

int QuizPresenter::getCurrentRightAnswerIndex() const
{
    return QuizController::instance().getCurrentQuestion().rightAnswerIndex();
}

std::string QuizPresenter::getDisplayedQuestion() const
{
    return _quiz->category() ? _quiz->category()->title() : "";
}

// The order has to match AnswerBar's NO and YES. Without a category these are the translated
// labels, and the question is empty.
std::vector<std::string> QuizPresenter::getDisplayedAnswers() const
{
    if (const auto category = _quiz->category())
        return category->possibleAnswers();
    return { TranslationManager::getText("NO_LABEL"), TranslationManager::getText("YES_LABEL") };
}

AnswerDataViewModel QuizPresenter::getAnswerData() const
{
    AnswerDataViewModel answer;
    answer.init(_quiz->userComboLevel());
    return answer;
}

std::string QuizPresenter::getCurrentOpponentName() const
{
    return _quiz->opponentViewModel()->displayName();
}

std::string QuizPresenter::getCurrentOpponentPictureUrl() const
{
    return _quiz->opponentViewModel()->highResProfilePicture();
}

std::string QuizPresenter::getUserPictureUrl() const
{
    return _quiz->userViewModel()->highResProfilePicture();
}

}
