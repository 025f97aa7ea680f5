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
    /// Has the backdrop and the clouds pictured ahead, which would cost the first frame more than all the rest to draw.
    static void preparePictures();

protected:
    virtual Ref<ResultPresenter> createPresenter() const;
    /// The first step of the sequence. It has to lead to playRewardAnimation().
    virtual void showXpSummary();
    void playRewardAnimation();

    Ref<ResultRecapView> _footer;

private:
    enum class Mode { Result, Continuing, OpeningDetails, Details, ClosingDetails };

    void init() override;
    void drawContent() override;
    void addFooter();
    double scoreRecapBottom() const;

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
    Ref<DetailedResultsView> _details;
    Mode _mode = Mode::Result;
};

}
