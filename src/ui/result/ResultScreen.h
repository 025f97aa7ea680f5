#pragma once

#include "ui/toolkit/BaseScreen.h"

namespace ombrix {

class DetailedResultsView;
class ResultPresenter;
class ResultRecapView;
class ScoreRecapView;
class XpSummaryView;

/// Celebrates a finished quiz: the XP summary, the gift of a new level, the coins, and at last the buttons. From there
/// the player looks at the details, shares, chats or goes on.
class ResultScreen : public BaseScreen {
public:
    /// Has the backdrop and the clouds pictured ahead, which would cost the first frame more than all the rest to draw,
    /// for as long as the asker lives, and the art of the cards and the coins drawn ahead.
    static void preparePictures(const Owner& asker);

protected:
    virtual Ref<ResultPresenter> createPresenter() const;
    /// The first step of the sequence. It has to lead to playRewardAnimation().
    virtual void showXpSummary();
    /// Has what the screen that follows shows made while this one slides out: most often the home.
    virtual void prepareNextScreen() const;
    void playRewardAnimation();

    Ref<ResultRecapView> _footer;

private:
    enum class Mode { Result, Continuing, OpeningDetails, Details, ClosingDetails };

    void init() override;
    void drawContent() override;
    void addFooter();
    double scoreRecapBottom() const;
    void buildDetailsOnceShown();
    DetailedResultsView& details();

    // The sequence.

    void showLevelUp();
    void onLevelUpClosed();
    void dismissXpSummary();
    void onPopUpDisappear();
    void dropCoins(int coins);
    void showInformation();
    void endSequence();

    // The player's choices.

    void onContinue();
    void openDetails();
    void onFooterSlidOut();
    void closeDetails();
    void onDetailsClosed();
    void onBackKey();

    Ref<ResultPresenter> _presenter;
    Ref<ScoreRecapView> _scoreRecap;
    Ref<XpSummaryView> _xpSummary;
    Ref<Owner> _dismissal;
    /// Null until built.
    Ref<DetailedResultsView> _details;
    /// The stage's damage count when the screen was made.
    unsigned _madeAt = 0;
    Mode _mode = Mode::Result;
};

}
