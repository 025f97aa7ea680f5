/*
 * Takes a match from loading to the uploaded turn. startQuizFromPvp gathers destinations,
 * categories, photo definitions and the opponent, and onCatalogueReady passes them to loadQuiz,
 * which resumes the waiting quiz or creates a new one. onQuizLoaded then resets the state of the
 * round, which startTimer, answerQuestion and answerAnimationFinished work through question by
 * question. showResult closes the round and starts the upload, and loadQuiz holds back the next
 * quiz of the same match until that upload is complete.
 */
#include "logic/controller/QuizController.h"

#include "base/Text.h"
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/connection/duo/DuoService.h"
#include "logic/Game.h"
#include "logic/Logger.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/constant/PopUpErrorConstants.h"
#include "logic/controller/ErrorHandlerController.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/controller/InterstitialController.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/QuizGenerationController.h"
#include "logic/controller/ScoreController.h"
#include "logic/controller/SelectionController.h"
#include "logic/controller/SouvenirController.h"
#include "logic/controller/TurnUpload.h"
#include "logic/controller/WeeklyResultController.h"
#include "logic/model/MatchData.h"
#include "logic/model/Pvp.h"
#include "logic/model/Quiz.h"
#include "logic/proxy/PvpProxy.h"
#include "logic/proxy/UserProxy.h"
#include "platform/Clock.h"
#include "platform/DebugOutput.h"

#include <fmt/ranges.h>

namespace ombrix {

namespace {

// The right column is stored with the match, and other code counts matches by it, as the limit for
// Facebook matches does. Changing a value would separate new matches from those already stored.
constexpr std::pair<std::string_view, std::string_view> ORIGIN_BY_OPPONENT_TYPE[] = {
    { PvpProxy::OPPONENT_TYPE_RANDOM, Pvp::ORIGIN_RANDOM },
    { PvpProxy::OPPONENT_TYPE_EMAIL, "Email" },
    { PvpProxy::OPPONENT_TYPE_FACEBOOK, Pvp::ORIGIN_FACEBOOK },
    { PvpProxy::OPPONENT_TYPE_SUGGESTED, "Suggested" },
    { PvpProxy::OPPONENT_TYPE_IOSCONNECT, "IOSConnect" },
    { PvpProxy::OPPONENT_TYPE_BOT, Pvp::ORIGIN_BOT },
    { PvpProxy::OPPONENT_TYPE_KIV, "Parlendo" },
};

void giveUp(const Error& error)
{
    ErrorHandlerController::instance().handleErrorThenShowPvpList(error);
}

void giveUpOnPhotos()
{
    ErrorHandlerController::instance().handlePreloaderError();
}

void writeOrigin(MatchUpdate& gameData)
{
    const std::string type = PvpProxy::instance().getOpponentChosenType();
    // A type that is not in the table gives an empty origin. It is then left out of the match,
    // which the daily statistics count as "Unknown", but the event is still logged.
    const auto origin = firstWhere(ORIGIN_BY_OPPONENT_TYPE, [&](const auto& row) { return row.first == type; }).second;
    if (!origin.empty())
        gameData.setOrigin(origin);
    natives().tracker->logEvent(AnalyticsConstants::CREATE_PVP_STATUS, { { "kind", origin } });
}

/// Old quizzes name only their category. One that no destination lists stays without a destination.
void resolveDestination(Quiz& quiz)
{
    if (!quiz.destinationId().empty())
        return;
    // The first destination that lists the category wins, so the result depends on the catalogue's
    // order.
    const auto destination = firstWhere(SelectionDBProxy::instance().getDestinations(),
        [&](const Ref<Destination>& candidate) { return includes(candidate->categories(), quiz.categoryId()); });
    // Changes the match's own quiz, where onCatalogueReady looks for the destination afterwards.
    if (destination)
        quiz.updateDestinationId(destination->id());
}

Future<Unit> loadPhotoDefinitions(Quiz& quiz)
{
    resolveDestination(quiz);
    // Completes instead of failing, so that the loading goes on to onCatalogueReady, which handles
    // the missing destination with a retry.
    if (quiz.destinationId().empty())
        return Future<Unit>::completed();
    return SelectionDBProxy::instance().checkImagesDefinitionsLoadedForDestination(quiz.destinationId());
}

/// Waits only for the quiz that shows first.
Future<Unit> loadPhotoDefinitions(const Ref<Quiz>& previous, const Ref<Quiz>& current)
{
    const auto first = loadPhotoDefinitions(previous ? *previous : *current);
    // Its result is not awaited, but the call also fills in the destination of the current quiz,
    // which onCatalogueReady needs.
    if (previous)
        loadPhotoDefinitions(*current);
    return first;
}

Ref<QuizViewData> makeViewData(const Quiz& quiz)
{
    return make<QuizViewData>(quiz.destinationId(), quiz.categoryId(), quiz.questions());
}

/// A quiz has no id, and its objects are rebuilt with every fetch of the match list.
std::string fingerprintOf(const QuizViewData& result)
{
    // Made of what stays the same between fetches: the questions and the time both players took
    // for each. The player's id keeps two accounts apart.
    return fmt::format(
        "{} {} {} {}", Kiv::me()->id(), result.questionIds, result.userTimePerQuestion, result.opponentTimePerQuestion);
}

}

void QuizController::startQuizFromPvp(const Ref<Pvp>& match, bool isRetry)
{
    const auto current = match->currentQuiz();
    // No quiz waits, so it is the player's turn to create one, and that begins with a destination.
    if (!current)
        return SelectionController::instance().registerOpponentAndSelectDestination(match->opponent());
    screens().showLoadingScreen();

    auto& catalogue = SelectionDBProxy::instance();
    const auto destinations = catalogue.checkDestinationLoaded();
    // Started before the chain below, so it runs beside the other loads and is only awaited there.
    // It reports its own failure.
    const auto opponent = PvpController::instance().checkOpponentLevelData(match->opponent()).onError(&giveUp);
    // The reload of the destinations has made the whole catalogue count as fresh.
    if (isRetry)
        catalogue.clean();
    const auto categories = catalogue.checkCategoriesLoaded();

    const auto previous = match->previousQuiz();
    // The previous result shows first, so its photos start loading before the catalogue is
    // complete.
    if (previous)
        preloadPreviousQuiz(*previous);
    // The photo definitions can't start earlier, because finding a missing destination needs the
    // loaded destinations.
    destinations.chain([previous, current] { return loadPhotoDefinitions(previous, current); })
        .chain([categories] { return categories; })
        .chain([opponent] { return opponent; })
        .onSuccess(this, [this, isRetry] { onCatalogueReady(isRetry); });
    Logger::info("start loading quiz", "starting time:" + numberToText(Clock::instance().elapsed()));
}

void QuizController::onCatalogueReady(bool isRetry)
{
    // Asked again instead of being carried through the loading: if the player has gone home
    // meanwhile, there is no current match and nothing opens.
    const auto match = PvpProxy::instance().getCurrentPvp();
    if (!match)
        return;
    const auto quiz = match->currentQuiz();
    // Without a quiz this leads straight to the choice of a destination.
    if (!quiz)
        return startQuizFromPvp(match);

    auto& catalogue = SelectionDBProxy::instance();
    const auto category = catalogue.getCategory(quiz->categoryId());
    if (category && !quiz->destinationId().empty())
        return loadQuiz(quiz->destinationId(), category, catalogue.getImageDB(), match);

    // The quiz names something the catalogue lacks, so the catalogue is loaded anew. The first
    // pass restarts with `isRetry` set and the second gives up, which limits this to one repeat.
    // Cleaning before giving up lets the next attempt start fresh as well.
    catalogue.clean();
    if (isRetry)
        giveUp(PopUpErrorConstants::NO_CATEGORY_FOUND);
    else
        startQuizFromPvp(match, true);
}

void QuizController::loadQuiz(
    const std::string& destinationId, const Ref<Category>& category, const ImageDB& images, const Ref<Pvp>& match)
{
    screens().showLoadingScreen();
    // A new match has no earlier turn to wait for, and neither has a match other than the one just
    // played.
    if (match && !_upload.isComplete() && match->game() == _match->game()) {
        // Until the server has the last turn, the match still offers the quiz that has just been played.
        _upload.onSuccess(this, [this, destinationId, category, images, match] {
            // With a quiz still waiting, or with no opponent selected any more, there is nothing
            // to create, so the player goes home. Otherwise the second call finds the upload
            // complete and passes the check above.
            if (match->currentQuiz() || !SelectionController::instance().getOpponent())
                PvpController::instance().showPvpList();
            else
                loadQuiz(destinationId, category, images, match);
        });
        return;
    }

    if (match && match->currentQuiz())
        resumeQuiz(match);
    else
        createQuiz(destinationId, *category, images, match);
    if (const auto& ads = natives().adManager)
        ads->cacheInterstitialIfNecessary();
}

void QuizController::createQuiz(
    const std::string& destinationId, const Category& category, const ImageDB& images, const Ref<Pvp>& match)
{
    const auto& selection = SelectionController::instance();
    auto gameData = QuizGenerationController::instance().generateQuizData(
        destinationId, category, images, selection.getXpForCategory(category.id()));
    // No quiz could be made from this category and its photos.
    if (!gameData)
        return giveUp(PopUpErrorConstants::NO_CATEGORY_FOUND);

    // An existing match keeps its earlier data, added only where the new quiz sets nothing itself.
    // Its origin was settled when it began, so only a new match gets one here.
    if (match)
        gameData->addMissing(match->carriedOver());
    else
        writeOrigin(*gameData);
    // startNewPvp reports a failure itself. On success the match that comes back is a new object
    // and not `match`.
    PvpController::instance()
        .startNewPvp(selection.getOpponent(), std::move(*gameData))
        .onSuccess(this, &QuizController::onMatchStored);
}

void QuizController::onMatchStored(const Ref<Pvp>& match)
{
    // The quiz is played from the stored record, so a record that comes back without one can't be
    // started.
    if (!match->currentQuiz())
        return giveUp(KivSdkErrors::SERVER_ERROR);
    // Has to exist before onQuizLoaded, which uses it at once.
    _preloader = make<QuizPreloaderController>(match->currentQuiz()->questions());
    onQuizLoaded(match);
    natives().tracker->logEvent(AnalyticsConstants::CHALLENGE_CREATED);

    const auto& contacts = Kiv::duoService();
    // This contact now has a match, so the suggestions are out of date.
    if (contacts.suggestedContactsCount() > 0 && contacts.isUserSuggested(match->opponent()))
        PvpController::instance().fetchSuggestedFriendIfNeeded(true);
}

void QuizController::resumeQuiz(const Ref<Pvp>& match)
{
    const auto& questions = match->currentQuiz()->questions();
    // Prepared even when a previous result shows first. When the player returns from that result,
    // the same questions are found here and the photos loaded meanwhile are kept. After a failure
    // they are loaded again.
    if (!_preloader || _preloader->hasFailed() || _preloader->questions() != questions)
        _preloader = make<QuizPreloaderController>(questions);

    const auto previous = match->previousQuiz();
    if (!previous)
        return onQuizLoaded(match);
    // startQuizFromPvp has normally started this already, and comparing the questions catches a
    // preloader left from another match.
    if (!_previousPreloader || _previousPreloader->questions() != previous->questions())
        preloadPreviousQuiz(*previous);
    // The current quiz does not start from here. It follows when the player leaves the result and
    // showScreenAfterPreviousQuizEnd has removed the previous quiz.
    _previousPreloader->onSuccess(this, [this, previous] { replayPreviousQuiz(*previous); })
        .onError(this, &giveUpOnPhotos);
}

void QuizController::onQuizLoaded(const Ref<Pvp>& match)
{
    _match = match;
    _quiz = match->currentQuiz();
    _questionIndex = 0;
    _preloader->showFrom(0);
    _answers.clear();
    _tally = {};
    // The upload of the last round no longer matters, and this round has nothing to send yet.
    _upload = Future<Unit>::completed();

    _viewData = makeViewData(*_quiz);
    _viewData->hasOpponentPlayed = _quiz->opponentAnswers().has_value();
    // Both values are read before the first answer, because recordProgress adds the XP won before
    // the result screen compares them.
    _viewData->initialCategoryXp = UserProxy::instance().getXpForCategory(_quiz->categoryId());
    _viewData->initialDestinationXp = SelectionController::instance().getXpForDestination(_quiz->destinationId());

    // Without questions there is no answer to wait for, so the result follows directly.
    if (_quiz->questions().empty())
        return showResult();
    screens().showCountdownScreen();
    _preloader->onError(this, &giveUpOnPhotos);
}

void QuizController::preloadPreviousQuiz(const Quiz& quiz)
{
    _previousPreloader = make<QuizPreloaderController>(quiz.questions(), "previous", 0);
}

void QuizController::replayPreviousQuiz(const Quiz& quiz)
{
    const auto userAnswers = quiz.userAnswers();
    const auto opponentAnswers = quiz.opponentAnswers();
    _previousViewData = makeViewData(quiz);
    _previousViewData->hasOpponentPlayed = true;
    // Rebuilds the result by pairing both players' answers by position, the way answerQuestion
    // does during play.
    for (std::size_t i = 0; i < quiz.questions().size(); ++i)
        _previousViewData->recordAnswer(quiz.questions()[i], answerAt(userAnswers, i), answerAt(opponentAnswers, i));

    // Leaving and reopening the match replays the same result, and the progress must count only
    // once. The screen shows either way.
    if (registerResult(*_previousViewData))
        SouvenirController::instance().updateUserProgressAfterPreviousQuiz(_previousViewData->isUserWinning());
    screens().showPreviousResultScreen();
}

void QuizController::startTimer()
{
    // Each question is timed from zero.
    _answerTimer.reset();
    _answerTimer.start();
}

void QuizController::answerQuestion(int answerIndex)
{
    // Stopped first, so that the work below does not count as the player's time.
    _answerTimer.stop();
    const Question& question = getCurrentQuestion();
    const Answer answer(answerIndex, _answerTimer.currentCount() * TIMER_TICK, question.id());
    const bool isRight = answer.isRightFor(question);

    _answers.push_back(answer);
    _viewData->recordAnswer(question, answer, answerAt(_quiz->opponentAnswers(), _questionIndex));
    // One XP for each right answer: 4 right out of 5 give 4.
    _viewData->xpWon += isRight;
    _tally.count(question, answer);
    // The photos ahead are decoded while the verdict plays.
    _preloader->showFrom(_questionIndex + 1);
    // Recorded with the last answer and not on the result screen, so a player who leaves during
    // the last verdict keeps the progress.
    if (isAtLastQuestion())
        recordProgress();

    const Json event = {
        { "categoryId", _viewData->categoryId() },
        { "questionId", question.id() },
        { "imageId", question.imageUrl().substr(question.imageUrl().rfind('/') + 1) },
        { "guessedRight", isRight },
    };
    Game::instance().tracker().queueEvent(
        AnalyticsConstants::QUESTION_ANSWERED, event, WeeklyResultController::instance().getCurrentTimestamp());
}

bool QuizController::answerAnimationFinished()
{
    // True means that the round is over. The index then stays on the last question, so
    // getCurrentQuestion remains valid.
    if (isAtLastQuestion())
        return true;
    ++_questionIndex;
    return false;
}

// Relies on being called once in a round, with the last answer, because it has no check for
// repeats as registerResult has.
void QuizController::recordProgress() const
{
    const QuizViewData& result = *_viewData;
    auto& player = UserProxy::instance();
    player.updateXpForCategory(result.xpWon, result.categoryId());
    player.trackPlay(result.destinationId(), result.categoryId(), result.rightAnswersCount);
    player.setHighScore(result.userScore, result.destinationId(), result.categoryId());
    player.updateXpForDestination(result.xpWon, result.destinationId(), true);
}

void QuizController::showResult()
{
    const QuizViewData& result = *_viewData;
    auto& souvenirs = SouvenirController::instance();
    const auto opponentId = _match->opponent()->id();
    // Coins and a winner need both scores. If the opponent is still to play, only the right
    // answers count now, and the outcome is registered later, when the quiz returns as the
    // previous one.
    if (result.hasOpponentPlayed) {
        registerResult(result);
        souvenirs.updateUserProgressionAfterQuiz(
            result.rightAnswersCount, opponentId, result.categoryId(), result.isUserWinning());
    } else {
        souvenirs.updateUserProgression(result.rightAnswersCount, opponentId, result.categoryId(), true);
    }

    screens().showResultScreen();
    // A match without a stored game, such as the tutorial's, has nothing to upload. Otherwise
    // loadQuiz waits for this future before the next quiz of the match.
    if (_match->game())
        _upload = make<TurnUpload>(*_match, *_quiz, _answers, result)->start();
    _tally.report(result.xpWon);
}

// Pays the coins the first time a result is seen and returns true. A repeat only shows the same
// amount again, with no payment and no second victory, and returns false.
bool QuizController::registerResult(const QuizViewData& result)
{
    const int coins = ScoreController::instance().computeCoinsReward(result.userScore, result.opponentScore);
    if (!_countedResults.insert(fingerprintOf(result)).second) {
        UserProxy::instance().showCoinsWon(coins);
        return false;
    }
    UserProxy::instance().addCoinsWon(coins);
    if (result.isUserWinning())
        InterstitialController::instance().registerUserVictory();
    return true;
}

Ref<KivProfile> QuizController::getOpponentProfile() const
{
    // The selected opponent goes before that of the current match. With neither, or without a
    // profile, the result is null.
    auto opponent = SelectionController::instance().getOpponent();
    if (const auto match = PvpProxy::instance().getCurrentPvp(); match && !opponent)
        opponent = match->opponent();
    return opponent ? opponent->profile() : nullptr;
}

// Only a diagnostic: it writes a message and stops nothing, so startNewPvp stores the quiz either
// way. A quiz that is absent is passed over.
void QuizController::checkQuizGameData(MatchData gameData) const
{
    for (const Json* quiz : { &gameData.currentQuiz(), &gameData.previousQuiz() }) {
        if (isTruthy(*quiz) && !flagAt(*quiz, "destinationId"))
            DebugOutput::write("error destinationId is null");
    }
}

}
