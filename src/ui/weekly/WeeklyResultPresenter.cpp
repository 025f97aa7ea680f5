/*
 * Counts the games of the tracked week once, in the constructor, and splits the opponents into
 * won, tied and lost groups; the title, the win ratio and the bar mask derive from those totals.
 * Destinations, categories, coins and photos are instead read from UserProxy at each call, so they
 * follow what it holds at that moment. The mobile subclass swaps two cached views in a container
 * that it holds weakly.
 */
#include "ui/weekly/WeeklyResultPresenter.h"

#include "base/Lists.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SelectionController.h"
#include "logic/controller/ShareController.h"
#include "logic/controller/WeeklyResultController.h"
#include "logic/model/Category.h"
#include "logic/model/Destination.h"
#include "logic/model/Pvp.h"
#include "logic/proxy/PvpProxy.h"
#include "logic/proxy/UserProxy.h"
#include "platform/display/Shape.h"
#include "platform/symbols/MovieClip.h"
#include "ui/common/PlayPageLink.h"
#include "ui/weekly/WeeklyOpponentSummaryView.h"
#include "ui/weekly/WeeklyResultSummaryScreen.h"
#include "ui/weekly/WeeklyViewModels.h"

namespace ombrix {

namespace {

constexpr std::size_t TOP_COUNTRIES = 3;

struct Title {
    int moreThan;
    const char* id;
};

// Must stay in falling order, because getTitle takes the first limit that is passed. The limits
// are exclusive: 50 games still give the backpacker title, 51 the tripper, 500 the collector and
// 501 the jetsetter.
constexpr Title TITLES[] = {
    { 500, WeeklyResultPresenter::JETSETTER_TITLE },
    { 100, WeeklyResultPresenter::COLLECTOR_TITLE },
    { 50, WeeklyResultPresenter::TRIPPER_TITLE },
};

// A bar that is almost full or almost empty still shows a little of its other side.
constexpr double NEARLY_FULL = 0.88;
constexpr double NEARLY_EMPTY = 0.12;
constexpr double NO_GAME_RATIO = 0.5;

constexpr auto SUMMARY_TEXT = "Check out my #Ombrix Summary! Guess world's iconic photos with me!";

// The current week stands in only while no tracked week is stored, so the results of an earlier
// week can still be shown.
std::string trackingWeek()
{
    const auto stored = UserProxy::instance().getTrackingWeekId();
    return stored.empty() ? WeeklyResultController::instance().getCurrentWeekId() : stored;
}

// Email and text messages get the bare sentence; every other type gets it through
// withPlayPageLink.
void summaryWording(SharedImageData& share)
{
    const bool isLong = share.type() == SharedImageData::EMAIL_TYPE || share.type() == SharedImageData::TEXT_TYPE;
    share.body = isLong ? SUMMARY_TEXT : withPlayPageLink(SUMMARY_TEXT);
}

void sortByGames(WeeklyResultPresenter::Opponents& opponents)
{
    // The key is negated to put the most games first.
    sortBy(opponents, [](const Ref<OpponentProfileDataModel>& opponent) { return -opponent->totalGamePlayed(); });
}

}

WeeklyResultPresenter::WeeklyResultPresenter(const Ref<Sprite>& container)
    : _container(container)
{
    const auto week = trackingWeek();
    for (const auto& pvp : PvpProxy::instance().getPvpList()) {
        const int user = pvp->getUserWeekCounter(week);
        const int opponent = pvp->getOpponentWeekCounter(week);
        _totalWins += user;
        _totalLosses += opponent;
        // Both totals are unchanged by a 0-0 opponent, who belongs to none of the three groups.
        if (user == 0 && opponent == 0)
            continue;
        // The player's 3 to 1 goes to won, 2 to 2 to tied and 0 to 1 to lost.
        auto& group = user > opponent ? _won : user == opponent ? _tied : _lost;
        group.push_back(make<OpponentProfileDataModel>(pvp->opponent(), opponent, user));
    }
    for (auto* group : { &_won, &_tied, &_lost })
        sortByGames(*group);
}

const char* WeeklyResultPresenter::getTitle() const
{
    for (const auto& [moreThan, id] : TITLES) {
        if (getTotalPlayed() > moreThan)
            return id;
    }
    return BACKPACK_TITLE;
}

std::vector<Ref<WeeklyDestinationViewModel>> WeeklyResultPresenter::getTopCountries() const
{
    const auto tracked = UserProxy::instance().getTrackedDestinations();
    std::vector<Ref<WeeklyDestinationViewModel>> top;
    // Walking the catalogue rather than the tracked ids leaves out an id that the catalogue
    // doesn't have.
    for (const auto& destination : SelectionController::instance().getDestinations()) {
        if (tracked.contains(destination->id()))
            top.push_back(make<WeeklyDestinationViewModel>(destination, tracked.at(destination->id())));
    }
    sortBy(top, [](const Ref<WeeklyDestinationViewModel>& destination) { return -destination->occurence(); });
    // Taking the smaller size keeps a list of one or two from being padded with null entries.
    top.resize(std::min(top.size(), TOP_COUNTRIES));
    return top;
}

Ref<WeeklyCategoryViewModel> WeeklyResultPresenter::getTopCategory() const
{
    const auto tracked = UserProxy::instance().getTrackedCategories();
    const auto destinations = SelectionController::instance().getDestinations();
    Ref<WeeklyCategoryViewModel> best;
    for (const auto& category : SelectionController::instance().getCategories()) {
        if (!tracked.contains(category->id()))
            continue;
        const int count = tracked.at(category->id());
        // A later category must have strictly more games to replace the best, so an equal one
        // changes nothing.
        if (best && count <= best->occurence())
            continue;
        // The search runs backwards and so picks the last destination that has the category. A
        // category that no destination has is passed over, however often it was played.
        const auto holder = std::find_if(destinations.rbegin(), destinations.rend(),
            [&](const Ref<Destination>& destination) { return includes(destination->categories(), category->id()); });
        if (holder != destinations.rend())
            best = make<WeeklyCategoryViewModel>(category, (*holder)->id(), count);
    }
    return best;
}

int WeeklyResultPresenter::getTotalCoins() const
{
    return UserProxy::instance().getTrackedEarnedCoins();
}

int WeeklyResultPresenter::getTotalImages() const
{
    return UserProxy::instance().getTrackedImageGuessed();
}

double WeeklyResultPresenter::winRatio() const
{
    if (getTotalPlayed() == 0)
        return NO_GAME_RATIO;
    // With games on both sides the result stays within 0.12 and 0.88: 19 wins of 20 give 0.95 and
    // become 0.88, 1 of 20 gives 0.05 and becomes 0.12. A clean 0 or 1 is left as it is.
    const double ratio = static_cast<double>(_totalWins) / getTotalPlayed();
    if (ratio >= NEARLY_FULL && ratio < 1)
        return NEARLY_FULL;
    if (ratio > 0 && ratio < NEARLY_EMPTY)
        return NEARLY_EMPTY;
    return ratio;
}

void WeeklyResultPresenter::maskWinBar(MovieClip& bar) const
{
    const double ratio = winRatio();
    // The mask lives inside the bar, so its size is needed in the bar's own units, before scaling.
    const double width = bar.width() / bar.scaleX();
    const double height = bar.height() / bar.scaleY();
    // For a width of 400 and a ratio of 0.75 the mask starts at -200 + 100 = -100 and is 300 wide,
    // ending at the right edge, 200.
    const auto mask
        = bar.add<Shape>(Rect { -width / 2 + (1 - ratio) * width, -height / 2, ratio * width, height }, 0x000000);
    bar.childAt(0)->setMask(mask);
}

void WeeklyResultPresenter::shareImage(const Ref<BitmapData>& image, const std::string& ref) const
{
    ShareController::instance().showShareScorePopUp(image, "", "", &summaryWording, ref);
}

void WeeklyResultPresenter::goToPvpList() const
{
    WeeklyResultController::instance().resetTracking();
    PvpController::instance().showPvpList();
}

void MobileWeeklyResultPresenter::showWeeklyResultView()
{
    // The view is kept here, so it survives being taken off the container and comes back as it was
    // left.
    if (!_summary)
        _summary = make<WeeklyResultSummaryScreen>(retain(this));
    show(_summary);
}

void MobileWeeklyResultPresenter::showOpponentView()
{
    if (!_opponents)
        _opponents = make<WeeklyOpponentSummaryView>(retain(this));
    show(_opponents);
}

void MobileWeeklyResultPresenter::show(const Ref<DisplayObject>& view)
{
    // The container may be gone by now, and then nothing is shown.
    if (const auto screen = container()) {
        screen->removeChildren();
        screen->addChild(view);
    }
}

}
