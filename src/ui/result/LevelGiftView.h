#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

class ResultPresenter;

/// Announces a new level, and waits with a gift until a tap anywhere opens it.
class LevelGiftView : public MovieClip {
public:
    /// The player is done with the gift.
    Signal<> finished;

protected:
    struct Design {
        std::string_view symbol;
        /// The clip that has a frame for each tier of levels.
        std::string_view tierCircle;
        /// Where the tap leads, and where the gift bursts.
        int tappedFrame;
        int openFrame;
    };

    LevelGiftView(const Design& design, Ref<ResultPresenter> presenter);

    void init() override;

    Ref<ResultPresenter> _presenter;

private:
    void open();

    Design _design;
};

/// The gift of a level that offers no category. Making it claims the coins.
class CoinsLevelUpView final : public LevelGiftView {
public:
    explicit CoinsLevelUpView(Ref<ResultPresenter> presenter);

private:
    void init() override;
    void offerCollect();
};

/// The gift of a category, which the player may buy, get by inviting friends, or leave for later.
class LevelUpView final : public LevelGiftView {
public:
    /// The presenter must have a category on offer.
    explicit LevelUpView(Ref<ResultPresenter> presenter);

    /// Celebrates the category as obtained, and then finishes.
    void playPurchase();
    bool isObtained() const;

    Signal<> friendsChosen;

private:
    void init() override;
    void showName();
    void offerButtons();
    void offerInvitation(int friendCount);
    void purchase();
};

}
