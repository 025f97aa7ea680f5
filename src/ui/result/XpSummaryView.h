#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

class ResultPresenter;

/// The card that tells what a quiz has earned: the right answers, the XP, the category's stars and the destination's
/// level. It plays once, and ends with one of its two signals.
class XpSummaryView final : public MovieClip {
public:
    explicit XpSummaryView(Ref<ResultPresenter> presenter);

    Signal<> leveledUp;
    Signal<> ended;

private:
    void init() override;
    void showTitle();
    void markWrongAnswers();
    void showXpWon(std::string_view field);

    // The category.

    void showStarsBefore();
    void showStarsAfter();
    /// Adds gold to a star, between two shares of its width.
    void addGold(int index, double from, double to);
    void showUnlockedPhotos();
    Ref<MovieClip> star(int index) const;

    // The destination.

    void showDestinationBefore();
    void showLevel(int xp);
    void showCounter(int xp, int level);
    void startCounting();
    void countTo(int meterFrame, int xp, void (XpSummaryView::*onArrival)());
    void followMeter();
    void endWithinLevel();
    void endOnNewLevel();
    Ref<MovieClip> meter() const;

    /// A run of the meter, which the counter follows.
    struct Count {
        int firstFrame = 0;
        int lastFrame = 0;
        int xp = 0;
    };

    Ref<ResultPresenter> _presenter;
    int _categoryXpBefore;
    int _destinationXpBefore;
    int _xpWon;
    bool _hasNewStar = false;
    Count _count;
};

}
