#pragma once

#include "base/Future.h"
#include "base/Scope.h"
#include "logic/controller/AnswerTally.h"
#include "logic/controller/QuizPreloaderController.h"
#include "logic/model/PhotoDefinition.h"
#include "logic/model/QuizViewData.h"
#include "platform/Timer.h"

#include <set>

namespace ombrix {

class Category;
class KivProfile;
class MatchData;
class Pvp;
class Quiz;

/// Runs the quiz of the current match, from the loading veil to the upload of the turn. A start that fails ends in an
/// error pop-up and then the home list.
class QuizController : public Singleton<QuizController> {
public:
    /// Answers are timed in steps of this many milliseconds.
    static constexpr int TIMER_TICK = 100;

    /// Opens a match that has been made current. Without a current quiz, the player chooses the next one.
    void startQuizFromPvp(const Ref<Pvp>& match, bool isRetry = false);

    /// Leads to the countdown of the match's current quiz, or first to the result of its previous one. Without a
    /// current quiz, or without a match, it creates one against the selected opponent.
    void loadQuiz(
        const std::string& destinationId, const Ref<Category>& category, const ImageDB& images, const Ref<Pvp>& match);

    // The quiz screen calls these for each question, in this order.

    void startTimer();
    void answerQuestion(int answerIndex);
    /// Moves on to the next question. Returns true after the last, when showResult() must follow.
    bool answerAnimationFinished();

    /// Hands out coins and souvenirs, shows the result and uploads the turn.
    void showResult();

    // The quiz being played.

    const Ref<QuizPreloaderController>& getPreloader() const { return _preloader; }
    Ref<const QuizViewData> getQuizViewData() const { return _viewData; }
    const Question& getCurrentQuestion() const { return _viewData->questions().at(_questionIndex); }
    Ref<PhotoLoader> getCurrentLoader() const { return _preloader->getCurrentLoader(_questionIndex); }
    bool isAtLastQuestion() const { return _questionIndex + 1 >= _viewData->questions().size(); }
    PhotoLoaders getLoaders() const { return _preloader->getLoaders(); }
    /// That of the selected opponent, or else of the current match's; null with neither.
    Ref<KivProfile> getOpponentProfile() const;

    // The previous quiz whose result was replayed last.

    Ref<const QuizViewData> getPreviousQuizViewData() const { return _previousViewData; }
    PhotoLoaders getPreviousLoaders() const { return _previousPreloader->getLoaders(); }

    /// Traces a quiz that is about to be stored without its destination.
    void checkQuizGameData(MatchData gameData) const;

private:
    void onCatalogueReady(bool isRetry);
    void createQuiz(
        const std::string& destinationId, const Category& category, const ImageDB& images, const Ref<Pvp>& match);
    void onMatchStored(const Ref<Pvp>& match);
    void resumeQuiz(const Ref<Pvp>& match);
    void onQuizLoaded(const Ref<Pvp>& match);
    void preloadPreviousQuiz(const Quiz& quiz);
    void replayPreviousQuiz(const Quiz& quiz);
    void recordProgress() const;
    /// Adds the reward to the balance on show. Only the first time for a quiz does it also count the result, and
    /// return true.
    bool registerResult(const QuizViewData& result);

    Ref<Pvp> _match;
    Ref<Quiz> _quiz;
    Ref<QuizViewData> _viewData;
    Ref<QuizPreloaderController> _preloader;
    QuizAnswerData _answers;
    AnswerTally _tally;
    std::size_t _questionIndex = 0;
    Timer _answerTimer { TIMER_TICK };
    Future<Unit> _upload = Future<Unit>::completed();

    Ref<QuizViewData> _previousViewData;
    Ref<QuizPreloaderController> _previousPreloader;
    /// The results that have gone into the player's tallies since the app started.
    std::set<std::string> _countedResults;
};

}
