#pragma once

#include "base/Signal.h"
#include "logic/presentation/AnswerDataViewModel.h"
#include "logic/presentation/QuizViewDataModel.h"

namespace ombrix {

struct PhotoLoader;

/// Leads the quiz screen from photo to photo, and then to the result.
class QuizPresenter : public Owner {
public:
    /// How long the verdict on an answer shows, in milliseconds.
    static constexpr double ANSWER_PAUSE = 1000;

    /// Starts the quiz's music.
    QuizPresenter();

    /// The pause after an answer is over, and the next photo is due.
    Signal<> nextQuestion;

    void startTimer() const;
    void hasAnsweredQuestion(int answerIndex);
    bool isAtLastQuestion() const;
    /// Goes back to the music of the menus, unless that plays already.
    void endMusic();

    Ref<PhotoLoader> getCurrentLoader() const;
    int getCurrentRightAnswerIndex() const;
    std::string getDisplayedQuestion() const;
    /// The left answer, then the right one.
    std::vector<std::string> getDisplayedAnswers() const;
    std::string getDisplayedRound() const { return std::to_string(_questionIndex + 1); }
    std::string getTotalRound() const { return "10"; }

    int getCurrentUserScore() const { return _quiz->userScore(); }
    int getCurrentOpponentScore() const { return _quiz->opponentScore(); }
    bool hasOpponentPlayed() const { return _quiz->hasOpponentPlayed(); }
    AnswerDataViewModel getAnswerData() const;

    std::string getCurrentOpponentName() const;
    std::string getCurrentOpponentPictureUrl() const;
    std::string getUserPictureUrl() const;

private:
    void onAnswerAnimationFinished();

    Ref<QuizViewDataModel> _quiz;
    int _questionIndex = 0;
    bool _playsQuizMusic = true;
};

}
