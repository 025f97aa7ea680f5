#pragma once

#include "platform/display/Sprite.h"
#include "ui/toolkit/ElementTransitionAnimation.h"

namespace ombrix {

class MovieClip;
class ResultHeaderView;
class ResultPresenter;

/// The upper part of the result screen: the title, the coin counter, both players, and the chat and share button.
class ScoreRecapView final : public Sprite {
public:
    ScoreRecapView(std::string headerType, Ref<ResultPresenter> presenter);

    /// Shows the balance without the coins that this quiz has won.
    void refreshUserCoinsBeforeAnimation();
    /// Shows each player's coins, and the whole balance.
    void convertToCoinsEarned();
    void showShareScoreButton();

    /// Slides out for good.
    void animate();

    /// Leaves only the title of the details and their back button, and then sends `detailShown`.
    void convertToDetail();
    Signal<> detailShown;
    void convertToResult();
    /// Hidden outside the detail layout.
    const Ref<MovieClip>& resultsBackButton() const { return _resultsBackButton; }

private:
    void init() override;
    void addPlayers();
    void addCoinClips();
    void showCoins(int amount);
    void setScoresVisible(bool isVisible);
    void endDetailEntry();

    std::string _headerType;
    Ref<ResultPresenter> _presenter;
    Ref<ResultHeaderView> _header;
    Ref<MovieClip> _coinCounter;
    Ref<Sprite> _userBlock;
    Ref<Sprite> _opponentBlock;
    /// Null until the opponent has played.
    Ref<MovieClip> _userCoins;
    Ref<MovieClip> _opponentCoins;
    /// Null before showShareScoreButton().
    Ref<Sprite> _chatShareButton;
    Ref<MovieClip> _resultsBackButton;
    ElementTransitionAnimation _transition;
};

}
