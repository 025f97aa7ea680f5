/*
 * Plays the built-in opponent's turns on the player's device. A reply loads the catalogue, picks a
 * destination and a category, generates a quiz, lets BotPlay answer both the player's last quiz
 * and the new one, and posts the result. These steps form a chain of futures, in which the later
 * ones need the data loaded by the earlier. The posted match then becomes the current one in
 * PvpProxy.
 */
#include "logic/controller/BotController.h"

#include "base/Lists.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"
#include "kivsdk/services/multiplayergame/MultiplayerGameService.h"
#include "kivsdk/services/user/UserService.h"
#include "logic/Game.h"
#include "logic/IScreenManager.h"
#include "logic/constant/PopUpErrorConstants.h"
#include "logic/controller/BotPlay.h"
#include "logic/controller/ErrorHandlerController.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/controller/QuizController.h"
#include "logic/controller/QuizGenerationController.h"
#include "logic/controller/SelectionController.h"
#include "logic/controller/WeeklyResultController.h"
#include "logic/model/Category.h"
#include "logic/model/Destination.h"
#include "logic/model/MatchData.h"
#include "logic/model/Pvp.h"
#include "logic/model/Quiz.h"
#include "logic/proxy/PvpProxy.h"
#include "logic/proxy/SelectionDBProxy.h"
#include "logic/proxy/UserProxy.h"
#include "platform/Clock.h"
#include "platform/Random.h"

namespace ombrix {

namespace {

using PvpFuture = Future<Ref<Pvp>>;

struct BotSelection {
    Ref<Destination> destination;
    Ref<Category> category;
};

void giveUp(const Error& error)
{
    ErrorHandlerController::instance().handleErrorThenShowPvpList(error);
}

// Shows the error as well as failing the future, because replyToUser adds no error handler to its
// chain.
PvpFuture giveUpOnCatalogue()
{
    giveUp(PopUpErrorConstants::NO_CATEGORY_FOUND);
    return PvpFuture::failed(PopUpErrorConstants::NO_CATEGORY_FOUND);
}

template<class T>
T drawFrom(const std::vector<T>& list)
{
    // The list must not be empty. The result is a copy, so a temporary list may be passed.
    return list[Random::instance().below(list.size())];
}

SelectionDBProxy::Categories categoriesOf(const Ref<Destination>& destination)
{
    return SelectionController::instance().getCategoriesInfo(destination->categories());
}

/// The bot follows the player to a place visited this week. It pays no heed to what the player has unlocked.
std::optional<BotSelection> selectCategory()
{
    // Leaves out destinations without a category, so that the category draw below has at least one
    // entry.
    const auto playable = filtered(SelectionDBProxy::instance().getDestinations(),
        [](const Ref<Destination>& destination) { return !categoriesOf(destination).empty(); });
    if (playable.empty())
        return std::nullopt;

    const auto tracked = UserProxy::instance().getTrackedDestinations();
    const auto visited
        = filtered(playable, [&](const Ref<Destination>& destination) { return tracked.contains(destination->id()); });
    const auto destination = visited.empty() ? drawFrom(playable) : visited.back();
    return BotSelection { destination, drawFrom(categoriesOf(destination)) };
}

/// Completes the data of a new quiz into the bot's whole turn, which changes no win counter.
MatchUpdate playTurn(const Pvp& match, MatchUpdate gameData)
{
    const auto& botId = Game::config().BOT_ID;
    const auto& clock = WeeklyResultController::instance();
    const auto week = clock.getCurrentWeekId();
    const int playerWins = match.getUserWeekCounter(week);
    const int botWins = match.getOpponentWeekCounter(week);

    // Null when the match has no quiz yet; BotPlay then gets no answers and keeps its initial
    // figures. The lead is this week's: 3 wins of the player against 1 give 2, which BotPlay
    // treats as being behind.
    const auto played = match.currentQuiz();
    const BotPlay bot(playerWins - botWins, played ? played->questions() : Questions(),
        played ? played->userAnswers() : std::nullopt);
    if (played) {
        Json previous = played->toObject();
        // Sets the bot's own key only, so the player's answers in the object stay.
        previous["answers"][botId] = mapped(bot.playSecondTurn(played->questions()), &Answer::toObject);
        gameData.setPreviousQuiz(std::move(previous));
    }

    Json next = gameData.read().currentQuiz();
    // A short-lived Quiz reads the questions out of the raw data. The whole "answers" entry is
    // then assigned, not extended, so the new quiz starts with the bot's answers alone.
    const auto questions = make<Quiz>(next, nullptr)->questions();
    next["answers"] = { { botId, mapped(bot.playFirstTurn(questions), &Answer::toObject) } };
    gameData.setCurrentQuiz(std::move(next));
    gameData.setGlobalWins(match.byPlayer(match.userGlobalCounter(), match.opponentGlobalCounter()));
    gameData.setWeekWins(week, match.byPlayer(playerWins, botWins));
    gameData.setCreator(botId);
    gameData.setOrigin(Pvp::ORIGIN_BOT);
    gameData.setCreatedAt(clock.getCurrentTimestamp());
    return gameData;
}

// Posts with the state MY_TURN, since the player is to move next. The handler at the end covers
// this request alone; a quiz that cannot be generated is reported before it.
PvpFuture postTurn(const Pvp& match, const BotSelection& selection)
{
    const auto quizData = QuizGenerationController::instance().generateQuizData(selection.destination->id(),
        *selection.category, SelectionDBProxy::instance().getImageDB(),
        SelectionController::instance().getXpForCategory(selection.category->id()));
    if (!quizData)
        return giveUpOnCatalogue();

    const auto gameData = playTurn(match, *quizData);
    QuizController::instance().checkQuizGameData(gameData.read());
    return Kiv::multiplayerGameService()
        .createOrUpdateGame(match.opponent()->defaultDuo(), KivMultiplayerGame::MY_TURN, gameData.json())
        .constrainedTo<KivMultiplayerGame>()
        .map([](const Ref<KivMultiplayerGame>& game) {
            // The server's answer becomes a new Pvp, so callers must go on with the returned match
            // and not with the one they passed in.
            const auto replied = make<Pvp>(game);
            PvpProxy::instance().setCurrentPvp(replied);
            return replied;
        })
        .onError(&giveUp);
}

}

void BotController::selectBotForFirstChallenge()
{
    Kiv::userService()
        .getUser(Game::config().BOT_ID)
        .constrainedTo<KivUser>()
        .onSuccess([](const Ref<KivUser>& bot) {
            // Set before the call that leads on to the destination, so that the opponent's type is
            // known by then.
            PvpProxy::instance().setOpponentChosenType(PvpProxy::OPPONENT_TYPE_BOT);
            UserProxy::instance().setHasSeenBot();
            SelectionController::instance().registerOpponentAndSelectDestination(bot);
        })
        .onError(&giveUp);
}

PvpFuture BotController::replyToUser(const Ref<Pvp>& match)
{
    if (match->state() == KivMultiplayerGame::MY_TURN)
        return PvpFuture::completed(match);

    // The catalogue shows its own failures.
    screens().showLoadingScreen();
    return SelectionDBProxy::instance()
        .checkDestinationLoaded()
        .chain([] { return SelectionDBProxy::instance().checkCategoriesLoaded(); })
        .chain([match] {
            // Waits for both checks, as it reads destinations and categories. Images are then
            // loaded just for the chosen destination, before postTurn passes them to the quiz
            // generation.
            const auto selection = selectCategory();
            if (!selection)
                return giveUpOnCatalogue();
            return SelectionDBProxy::instance()
                .checkImagesDefinitionsLoadedForDestination(selection->destination->id())
                .chain([match, selection] { return postTurn(*match, *selection); });
        });
}

double BotController::getNextGameTimestamp() const
{
    // Matches in which the player is to move. With 3 of them the delay is 60 to 359 minutes,
    // whatever the wins.
    const auto waiting
        = std::ranges::count(PvpProxy::instance().getPvpList(), KivMultiplayerGame::MY_TURN, &Pvp::state);
    const auto match = PvpProxy::instance().getCurrentPvp();
    // Wins of both sides in the current match; 0 without one, which counts as a young match.
    const int wins = match ? match->userGlobalCounter() + match->opponentGlobalCounter() : 0;
    return Clock::instance().nowInSeconds() + BotPlay::drawReplyDelay(static_cast<int>(waiting), wins);
}

}
