#pragma once

#include "platform/display/Sprite.h"

#include <string>
#include <vector>

namespace ombrix {

class BitmapData;
class MovieClip;
class OpponentProfileDataModel;
class WeeklyCategoryViewModel;
class WeeklyDestinationViewModel;
class WeeklyOpponentSummaryView;
class WeeklyResultSummaryScreen;

/// Sums up the tracking week: the games won and lost against each opponent, the destinations and the category played
/// most, the coins earned and the photos guessed. The games and opponents are counted once, when it is made.
class WeeklyResultPresenter : public Owner {
public:
    using Opponents = std::vector<Ref<OpponentProfileDataModel>>;

    // The titles of a week, by the games played.
    static constexpr auto JETSETTER_TITLE = "JETSETTER_LABEL";
    static constexpr auto COLLECTOR_TITLE = "SOUVENIR_COLLECTOR_LABEL";
    static constexpr auto TRIPPER_TITLE = "ROAD_TRIPPER_LABEL";
    static constexpr auto BACKPACK_TITLE = "BACKPACKER_LABEL";

    /// The views go into `container`.
    explicit WeeklyResultPresenter(const Ref<Sprite>& container);

    virtual void showWeeklyResultView() { }
    virtual void showOpponentView() { }

    const char* getTitle() const;
    /// A tie counts once as a win and once as a loss.
    int getTotalPlayed() const { return _totalWins + _totalLosses; }
    int getTotalWin() const { return _totalWins; }
    int getTotalLoss() const { return _totalLosses; }

    /// Each with the most games first.
    const Opponents& getFriendsWin() const { return _won; }
    const Opponents& getFriendsTie() const { return _tied; }
    const Opponents& getFriendsLoss() const { return _lost; }

    /// At most three, the most played first.
    std::vector<Ref<WeeklyDestinationViewModel>> getTopCountries() const;
    /// Among equals the first in the catalogue; null when no category was played.
    Ref<WeeklyCategoryViewModel> getTopCategory() const;
    int getTotalCoins() const;
    int getTotalImages() const;

    /// Lets the win fill, the first child of a bar drawn around its origin, show on the right-hand share of the games
    /// won. A share near either end keeps a little of the other side in view.
    void maskWinBar(MovieClip& bar) const;
    double winRatio() const;

    /// `ref` says which panel shares.
    void shareImage(const Ref<BitmapData>& image, const std::string& ref) const;
    /// Home; the tracking moves on to this week if the results were of an earlier one.
    void goToPvpList() const;

protected:
    Ref<Sprite> container() const { return _container.lock(); }

private:
    WeakRef<Sprite> _container;
    int _totalWins = 0;
    int _totalLosses = 0;
    Opponents _won;
    Opponents _tied;
    Opponents _lost;
};

/// Shows the summary or the opponents in the weekly screen, one at a time. Each view is made at its first showing.
class MobileWeeklyResultPresenter final : public WeeklyResultPresenter {
public:
    using WeeklyResultPresenter::WeeklyResultPresenter;

    void showWeeklyResultView() override;
    void showOpponentView() override;

private:
    void show(const Ref<DisplayObject>& view);

    Ref<WeeklyResultSummaryScreen> _summary;
    Ref<WeeklyOpponentSummaryView> _opponents;
};

}
