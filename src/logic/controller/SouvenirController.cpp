/*
 * Keeps the player's souvenir counters, turns them into won tiers and holds what the souvenir
 * screens need. Each update changes the held progress model; an award pass then compares every
 * tier with its completion, records the new ones and dispatches a signal, to which the controller
 * itself also listens. The model starts as a cached or empty copy and is replaced once the
 * server's copy has been fetched; until then counting and awarding work, but nothing is saved. An
 * opponent's progress is held apart from the player's and is only read.
 */
#include "logic/controller/SouvenirController.h"

#include "base/Lists.h"
#include "kivsdk/services/account/KivMe.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/controller/GameShortcuts.h"
#include "logic/controller/SouvenirRules.h"
#include "logic/model/Category.h"
#include "logic/model/SouvenirProgress.h"
#include "logic/proxy/OpponentInfoProxy.h"
#include "logic/proxy/SelectionDBProxy.h"

namespace ombrix {

namespace {

// Only one id is asked for, so the first model is the wanted one. This relies on the store
// answering with at least one model when it succeeds.
Future<Ref<SouvenirProgress>> fetchProgressOf(const Ref<KivUser>& user)
{
    if (!user)
        return Future<Ref<SouvenirProgress>>::failed();
    return Kiv::store()
        .getCustomModels<SouvenirProgress>({ user->id() }, SouvenirController::FIELD_NAME)
        .map([](const std::vector<Ref<SouvenirProgress>>& models) { return models.front(); });
}

std::vector<std::string> tiersOf(const Ref<SouvenirProgress>& progress)
{
    return progress ? progress->souvenirObtained : std::vector<std::string>();
}

}

// The controller hears of its own awards through the same signal as outside listeners, so awarding
// needs no separate call for the ping and the unseen list.
void SouvenirController::init()
{
    _updatedSouvenir.add(this, &SouvenirController::onNewSouvenir);
}

Future<Unit> SouvenirController::fetchUserProgression()
{
    auto& catalogue = SelectionDBProxy::instance();
    const auto me = Kiv::me();
    const auto progress = fetchProgressOf(me);
    const auto categories = catalogue.checkCategoriesLoaded();
    const auto destinations = catalogue.checkDestinationLoaded();
    return progress.join(categories).join(destinations).map(this, [this, me, progress] {
        // The player may have logged out or changed while the three loads ran. The result is then
        // dropped, though the returned future still completes.
        if (Kiv::me() != me)
            return;
        _model = progress.result().getRight();
        _hasFetchedData = true;
    });
}

// The flag has to fall together with the model. If it stayed set, the next player's cached or
// empty copy could be saved before their own progress was fetched.
void SouvenirController::clean()
{
    _model = nullptr;
    _hasFetchedData = false;
    _souvenirToSee.clear();
}

// Creates the model on first use. One that is already held is returned without looking at who is
// logged in, so clean() must run between two players.
Ref<SouvenirProgress> SouvenirController::getCachedModel()
{
    if (const auto me = Kiv::me(); me && !_model)
        _model = CustomModel::cachedOrEmpty<SouvenirProgress>(
            me->id(), "couldn't find cached version of SouvenirProgress");
    return _model;
}

void SouvenirController::updateUserProgression(
    int nbRight, const std::string& userId, const std::string& categoryId, bool shouldSave)
{
    const auto progress = getCachedModel();
    if (!progress)
        return;
    // guessCounter gives a pointer to the member that counts this number of right answers, or null
    // if there is none, in which case the quiz still counts below.
    if (const auto counter = SouvenirProgress::guessCounter(nbRight))
        ++(*progress.*counter);
    const auto category = SelectionDBProxy::instance().getCategory(categoryId);
    // Plays are tallied by icon, not by category id, so categories that share an icon add up. An
    // unknown category goes under the empty icon.
    ++progress->categoryPlay[category ? category->icon() : ""];
    // Holds each opponent once: three quizzes against the same one add a single entry, and the
    // number of entries is what a Play souvenir measures.
    appendUnique(progress->people, userId);
    if (shouldSave)
        awardAndSave();
}

void SouvenirController::updateUserProgressAfterPreviousQuiz(bool hasWon)
{
    if (const auto progress = getCachedModel()) {
        ++(hasWon ? progress->win : progress->loss);
        awardAndSave();
    }
}

// The first call leaves shouldSave off, so both updates end in a single award pass and a single
// save.
void SouvenirController::updateUserProgressionAfterQuiz(
    int nbRight, const std::string& userId, const std::string& categoryId, bool hasWon)
{
    updateUserProgression(nbRight, userId, categoryId);
    updateUserProgressAfterPreviousQuiz(hasWon);
}

void SouvenirController::updateUserProgressionAfterPurchase(int coinAmount)
{
    if (const auto progress = getCachedModel()) {
        progress->coinsSpent += coinAmount;
        awardAndSave();
    }
}

void SouvenirController::checkUserProgress()
{
    if (computeUserProgression())
        saveModel();
}

// Saves even when no tier was won, since the counters have changed. Callers make sure first that
// there is a model, because saveModel uses it unchecked.
void SouvenirController::awardAndSave()
{
    computeUserProgression();
    saveModel();
}

bool SouvenirController::computeUserProgression()
{
    const auto progress = getCachedModel();
    if (!progress)
        return false;

    bool hasWonTier = false;
    for (const auto& souvenir : SouvenirConstants::getData()) {
        for (int tier = 0; tier < souvenir.tierCount(); ++tier) {
            // A tier stays won once its key is listed, even if its completion falls again later.
            // One pass can win several: with targets 10 and 20, a counter that stands at 25 wins
            // both, in ascending order.
            const auto key = souvenir.tierKey(tier);
            if (includes(progress->souvenirObtained, key) || getCompletion(souvenir, tier) < SouvenirRules::COMPLETE)
                continue;
            // Recorded before the dispatch, so a listener that reads the obtained tiers finds this
            // one, and a nested award pass would not win it again.
            progress->souvenirObtained.push_back(key);
            hasWonTier = true;
            _updatedSouvenir.dispatch(souvenir);
        }
    }
    return hasWonTier;
}

void SouvenirController::saveModel()
{
    if (_hasFetchedData)
        _model->save(FIELD_NAME);
}

// The souvenir is set before the ping is shown, so getObtainedSouvenir() already returns it then.
// Its id is appended once per tier, so two tiers of one souvenir count as two unseen awards.
void SouvenirController::onNewSouvenir(const Souvenir& souvenir)
{
    _obtainedSouvenir = souvenir;
    screens().showSouvenirPing();
    _souvenirToSee.push_back(souvenir.id);
}

int SouvenirController::getCompletion(const Souvenir& souvenir, int tierNumber, bool useOpponentData)
{
    const auto progress = useOpponentData ? _opponentSouvenirProgress : getCachedModel();
    if (!progress)
        return 0;
    // The opponent's case stays with the counters, because the full rules read the wallet and game
    // record of the player on this device.
    return useOpponentData ? SouvenirRules::completionByCounters(souvenir, tierNumber, *progress)
                           : SouvenirRules::playerCompletion(souvenir, tierNumber, *progress);
}

std::vector<std::string> SouvenirController::getSouvenirsObtained() const
{
    return tiersOf(_model);
}

bool SouvenirController::getIsSouvenirNew(const std::string& id) const
{
    return includes(_souvenirToSee, id);
}

void SouvenirController::showSouvenirs(bool keep)
{
    OpponentInfoProxy::instance().setCurrentUser(keep ? Kiv::me() : nullptr);
    screens().showSouvenirsScreen();
    natives().tracker->logEvent(AnalyticsConstants::OPEN_SOUVENIR_SCREEN);
}

Future<Ref<SouvenirProgress>> SouvenirController::getOpponentProgression(const Ref<KivUser>& user)
{
    return fetchProgressOf(user);
}

void SouvenirController::showOpponentSouvenirs(Ref<SouvenirProgress> progress)
{
    // Must be set before the screen opens, as the opponent's completion and tier list are read
    // from here. Null is allowed and reads as 0 percent and no tiers.
    _opponentSouvenirProgress = std::move(progress);
    screens().showOpponentSouvenirsScreen();
    natives().tracker->logEvent(AnalyticsConstants::OPEN_SOUVENIR_SCREEN);
}

std::vector<std::string> SouvenirController::getOpponentSouvenirsObtained() const
{
    return tiersOf(_opponentSouvenirProgress);
}

}
