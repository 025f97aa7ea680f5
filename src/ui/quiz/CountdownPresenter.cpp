/*
 * Supplies the countdown with its texts, pictures and levels, and opens the quiz when the count is
 * over. The quiz data is fetched once, on construction, and the getters read from that object,
 * while the photos' loading is followed through the quiz controller's preloader. The screen waits
 * on onQuizReady(), then calls preparePhotos() during the count and startQuiz() at its end.
 */
#include "ui/quiz/CountdownPresenter.h"

#include "ui/quiz/ImageEffects.h"

#include "logic/Game.h"
#include "logic/IScreenManager.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/controller/SelectionController.h"
#include "logic/controller/WeeklyResultController.h"
#include "logic/manager/ITracker.h"
#include "logic/model/Category.h"
#include "logic/model/Destination.h"
#include "logic/model/LevelThresholds.h"

namespace ombrix {

CountdownPresenter::CountdownPresenter()
    : _quiz(make<QuizViewDataModel>(QuizController::instance().getQuizViewData()))
{
}

std::string CountdownPresenter::getCategoryIcon() const
{
    return _quiz->category() ? _quiz->category()->icon() : "";
}

std::string CountdownPresenter::getDestinationIcon() const
{
    // A destination's flag is looked up by its name, whereas a category carries a separate icon
    // key.
    return _quiz->destination() ? _quiz->destination()->name() : "";
}

std::string CountdownPresenter::getQuestion() const
{
    return _quiz->category() ? _quiz->category()->title() : "";
}

int CountdownPresenter::getOpponentLevel() const
{
    // Both players' levels come from experience in the same destination and through the same
    // thresholds, so they can be compared.
    return LevelThresholds::getLvlFromXp(
        _quiz->opponentViewModel()->getOpponentXpForDestination(_quiz->destinationId()));
}

int CountdownPresenter::getUserLevel() const
{
    return LevelThresholds::getLvlFromXp(SelectionController::instance().getXpForDestination(_quiz->destinationId()));
}

void CountdownPresenter::preparePhotos() const
{
    QuizController::instance().getPreloader()->readyEach(&BlurEffect::prepare);
}

void CountdownPresenter::startQuiz() const
{
    auto& game = Game::instance();
    // Any connection other than Wi-Fi is reported under the 3G event.
    const auto event = game.natives().networkInfo->isOnWifi() ? AnalyticsConstants::LOADING_TIME_WIFI
                                                              : AnalyticsConstants::LOADING_TIME_3G;
    const Json properties = { { "time", QuizController::instance().getPreloader()->getLoadTime() } };
    // The same event and properties go to two trackers; only the second is given a timestamp,
    // taken from the weekly results' clock.
    game.natives().tracker->logEvent(event, properties);
    game.tracker().queueEvent(event, properties, WeeklyResultController::instance().getCurrentTimestamp());
    game.screenManager().showQuizScreen();
}

}
