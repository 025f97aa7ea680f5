/*
 * Shows the upper part of the result screen: the title, the coin counter, the two players with
 * their coins, and the button to chat and share. The presenter supplies the numbers, and the owner
 * calls the steps in turn: the counter starts without the coins won, convertToCoinsEarned() adds
 * them, and showShareScoreButton() completes the view. convertToDetail() and convertToResult()
 * form a pair that moves the scores up and down by the same distance, while animate() clears the
 * view for good.
 */
#include "ui/result/ScoreRecapView.h"

#include "logic/presentation/SoundBundler.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "platform/display/TextField.h"
#include "ui/result/ChatShareButton.h"
#include "ui/result/ResultLayout.h"
#include "ui/result/ResultPresenter.h"
#include "ui/result/ResultProfileView.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr double USER_X = 481;
constexpr double OPPONENT_X = 171;
constexpr double BLOCK_Y = 237;
constexpr double LOW_HEIGHT_BLOCK_Y = 207;
constexpr double DETAIL_BACK_X = 30;
constexpr Point COUNTER_MARGIN { 20, -15 };

// Of a coin clip, from its player's block. The winner's row of three starts further left.
constexpr Point LOSING_COINS_OFFSET { 0, 14 };
constexpr Point WINNING_COINS_OFFSET { -70, 14 };

/// What the chat and share button leaves free above the bottom of the screen.
constexpr double FOOTER_ROOM = 500;
constexpr double LOW_HEIGHT_EXTRA_ROOM = 50;

constexpr double HEADER_RISE = 480;
constexpr double SCORES_RISE = 388;
constexpr int EXIT_FRAMES = 12;
constexpr int SWITCH_FRAMES = 10;
/// Between result and details, the header and the scores move one after the other.
constexpr int SWITCH_DELAY = 12;
constexpr bool BUMP = true;
constexpr bool NO_CORRECTION = false;

// For parts that may not exist: the header's back button, the coin clips, and the chat and share
// button before it is shown.
void showIfPresent(const Ref<DisplayObject>& object, bool isVisible)
{
    if (object)
        object->setVisible(isVisible);
}

}

/// The title. That of a previous match comes with a back button.
class ResultHeaderView final : public Sprite {
public:
    explicit ResultHeaderView(const std::string& headerType)
    {
        _title->setName("title");
        _title->setAutoSize(AutoSize::Left);
        _title->setY(TITLE_Y);
        if (headerType == ResultPresenter::HEADER_PREVIOUS_MATCH) {
            _backButton = add<MovieClip>("result.BackButton");
            _backButton->setName("backButton");
            _backButton->setPosition(BACK_POSITION);
            UIButtonUtils::registerButton(_backButton);
        }
        // Has to follow the creation of the back button, whose presence decides the words and the
        // place of the title.
        convertToResult();
    }

    // Does nothing for a header without a back button, so the caller need not ask which kind it
    // has.
    void registerBackButtonClick(auto* owner, auto listener)
    {
        if (_backButton)
            _backButton->on(TouchEvent::CLICK, owner, listener);
    }

    void convertToDetails()
    {
        TranslationManager::setText(_title, "DETAILED_RESULTS_TITLE");
        _title->setX(_backButton ? PREVIOUS_DETAILS_X : 0);
        showIfPresent(_backButton, false);
    }

    void convertToResult()
    {
        TranslationManager::setText(_title, _backButton ? "RESULT_PREVIOUS_MATCH_LABEL" : "RESULT_MATCH_RESULT_LABEL");
        // The width is that of the text just set. A title up to 440 wide starts at 0; one of 500
        // starts at -60, which keeps its right edge at 440.
        _title->setX(_backButton ? PREVIOUS_TITLE_X : std::min(0.0, TITLE_RIGHT_LIMIT - _title->width()));
        showIfPresent(_backButton, true);
    }

private:
    static constexpr Point BACK_POSITION { -45, 5 };
    static constexpr double TITLE_Y = -6;
    static constexpr double PREVIOUS_TITLE_X = 50;
    static constexpr double PREVIOUS_DETAILS_X = 100;
    static constexpr double TITLE_RIGHT_LIMIT = 440;

    Ref<TextField> _title = add<TextField>(TextFormat { .font = "FreightSans Bold", .size = 40, .color = 0xFFFFFF });
    Ref<MovieClip> _backButton;
};

ScoreRecapView::ScoreRecapView(std::string headerType, Ref<ResultPresenter> presenter)
    : _headerType(std::move(headerType))
    , _presenter(std::move(presenter))
{
}

void ScoreRecapView::init()
{
    _header = add<ResultHeaderView>(_headerType);
    // The header's x is settled here once; later changes of title only shift the text within it.
    _header->setX((UIUtils::DEFAULT_WIDTH - _header->width()) / 2);
    _header->registerBackButtonClick(this, [this] {
        SoundManager::instance().play(SoundBundler::SoundClick);
        _presenter->back();
    });

    _coinCounter = add<MovieClip>("result.CoinArea");
    // A counter 160 wide and 60 high is put 80 + 20 = 100 from the right edge and 30 - 15 = 15
    // down.
    _coinCounter->setPosition(UIUtils::DEFAULT_WIDTH - _coinCounter->width() / 2 - COUNTER_MARGIN.x,
        _coinCounter->height() / 2 + COUNTER_MARGIN.y);
    _coinCounter->setCacheAsBitmap(true);
    refreshUserCoinsBeforeAnimation();

    _resultsBackButton = add<MovieClip>("result.DetailBackButton");
    _resultsBackButton->setName("resultsBackButton");
    _resultsBackButton->setX(DETAIL_BACK_X);
    _resultsBackButton->setVisible(false);
    UIButtonUtils::registerButton(_resultsBackButton->clip("arrow"));

    // The blocks come first because the coin clips take their positions from them.
    addPlayers();
    if (_presenter->getHasOpponentPlayed())
        addCoinClips();
    // Needs both blocks, and hides the counter when no coins were won.
    setScoresVisible(true);
}

void ScoreRecapView::addPlayers()
{
    const auto addBlock = [this](const char* name, const ResultProfileViewModel& player, double x) {
        auto block = add<ResultProfileView>(player);
        block->setName(name);
        block->setPosition(x, ResultLayout::isLowHeight() ? LOW_HEIGHT_BLOCK_Y : BLOCK_Y);
        return block;
    };
    _userBlock = addBlock("user", *_presenter->getUserResultViewModel(), USER_X);
    _opponentBlock = addBlock("opponent", *_presenter->getOpponentResultViewModel(), OPPONENT_X);
}

void ScoreRecapView::addCoinClips()
{
    const auto addCoins = [this](const Sprite& block, bool isWinner) {
        auto coins = add<MovieClip>(isWinner ? "result.WinningCoins" : "result.LosingCoins");
        coins->setPosition(block.position() + (isWinner ? WINNING_COINS_OFFSET : LOSING_COINS_OFFSET));
        return coins;
    };
    // Both calls use the same flag, once negated, so exactly one player gets the winner's row.
    _userCoins = addCoins(*_userBlock, _presenter->getIsUserWinning());
    _opponentCoins = addCoins(*_opponentBlock, !_presenter->getIsUserWinning());
}

void ScoreRecapView::showCoins(int amount)
{
    _coinCounter->textField("coinAmount")->setText(std::to_string(amount));
}

// Leaves out the coins won, so that convertToCoinsEarned() can add them in view: a balance of 120
// with 20 won shows as 100. ResultScreen calls this again after the level overlay has closed, as
// the balance may have changed by then.
void ScoreRecapView::refreshUserCoinsBeforeAnimation()
{
    showCoins(_presenter->getUserCoins() - _presenter->getCoinsWon());
}

void ScoreRecapView::convertToCoinsEarned()
{
    for (const auto& coins : { _userCoins, _opponentCoins }) {
        // Null when the opponent has not played yet.
        if (coins)
            coins->play();
    }
    showCoins(_presenter->getUserCoins());
}

void ScoreRecapView::showShareScoreButton()
{
    const double top = _userBlock->y() + _userBlock->height();
    // The button's y lies half the gap below the blocks. On a normal screen with a width scale of
    // 1, a height of 1000 and blocks that end at 400 give a gap of 100 and a y of 450.
    const double gap = UIUtils::currentHeight() - (top + FOOTER_ROOM) * UIUtils::widthScale()
        + (ResultLayout::isLowHeight() ? LOW_HEIGHT_EXTRA_ROOM : 0);
    _chatShareButton = add<ChatShareButton>(_presenter);
    _chatShareButton->setPosition(ResultLayout::CENTER_X, top + gap / 2);
}

void ScoreRecapView::setScoresVisible(bool isVisible)
{
    _coinCounter->setVisible(isVisible && _presenter->getCoinsWon() > 0);
    _userBlock->setVisible(isVisible);
    _opponentBlock->setVisible(isVisible);
    showIfPresent(_userCoins, isVisible);
    showIfPresent(_opponentCoins, isVisible);
    showIfPresent(_chatShareButton, isVisible);
}

void ScoreRecapView::animate()
{
    // These vanish at once and take no part in the slide below.
    showIfPresent(_userCoins, false);
    showIfPresent(_opponentCoins, false);
    showIfPresent(_chatShareButton, false);
    // Reports no end of its own; ResultScreen moves on when the footer has slid out.
    _transition.startAnimationWithOffsets(
        {
            { _header, -HEADER_RISE, EXIT_FRAMES, 0 },
            { _coinCounter, -HEADER_RISE, EXIT_FRAMES, 0 },
            { _opponentBlock, -HEADER_RISE, EXIT_FRAMES, 2 },
            { _userBlock, -HEADER_RISE, EXIT_FRAMES, 4 },
        },
        NO_CORRECTION);
}

void ScoreRecapView::convertToDetail()
{
    showIfPresent(_chatShareButton, false);
    // The header leaves within 10 frames. The scores wait for 12 and take another 10, and then
    // endDetailEntry() swaps the title.
    _transition.startAnimationWithOffsets(
        {
            { _header, -HEADER_RISE, SWITCH_FRAMES },
            { _coinCounter, -SCORES_RISE, SWITCH_FRAMES, SWITCH_DELAY },
            { _opponentBlock, -SCORES_RISE, SWITCH_FRAMES, SWITCH_DELAY },
            { _userBlock, -SCORES_RISE, SWITCH_FRAMES, SWITCH_DELAY },
            { _userCoins, -SCORES_RISE, SWITCH_FRAMES, SWITCH_DELAY, BUMP },
            { _opponentCoins, -SCORES_RISE, SWITCH_FRAMES, SWITCH_DELAY },
        },
        NO_CORRECTION, [this] { endDetailEntry(); });
}

void ScoreRecapView::endDetailEntry()
{
    _resultsBackButton->setVisible(true);
    _resultsBackButton->gotoAndPlay(1);
    _header->convertToDetails();
    // The slide left the header at -480. With its new title it goes straight back to the top,
    // without a slide.
    _header->setY(0);
    // Hidden, the scores stay 388 above their places, which convertToResult() counts on.
    setScoresVisible(false);
    // Until this signal ResultScreen ignores requests to close the details, so the switch cannot
    // be reversed halfway.
    detailShown.dispatch();
}

void ScoreRecapView::convertToResult()
{
    // The scores must be visible again before they slide down. They have to be where
    // convertToDetail() left them, or the same 388 would carry them past their places.
    setScoresVisible(true);
    _resultsBackButton->setVisible(false);
    _header->convertToResult();
    // Starts the header out of sight, so that the slide of 480 ends at 0. It waits for 12 frames,
    // by when the scores have arrived.
    _header->setY(-HEADER_RISE);
    _transition.startAnimationWithOffsets(
        {
            { _header, HEADER_RISE, SWITCH_FRAMES, SWITCH_DELAY, BUMP },
            { _coinCounter, SCORES_RISE, SWITCH_FRAMES },
            { _opponentBlock, SCORES_RISE, SWITCH_FRAMES, 0, BUMP },
            { _userBlock, SCORES_RISE, SWITCH_FRAMES, 0, BUMP },
            { _userCoins, SCORES_RISE, SWITCH_FRAMES },
            { _opponentCoins, SCORES_RISE, SWITCH_FRAMES, 0, BUMP },
        },
        NO_CORRECTION);
}

}
