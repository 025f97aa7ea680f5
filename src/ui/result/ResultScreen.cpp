#include "ui/result/ResultScreen.h"

#include "logic/controller/ShareController.h"
#include "logic/presentation/SoundBundler.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/Stage.h"
#include "platform/symbols/Art.h"
#include "platform/symbols/PreparedPictures.h"
#include "ui/home/PvpScreen.h"
#include "ui/result/DetailedResultsView.h"
#include "ui/result/LevelUpUnlockCategoryView.h"
#include "ui/result/ResultLayout.h"
#include "ui/result/ResultPresenter.h"
#include "ui/result/ResultRecapView.h"
#include "ui/result/ScoreRecapView.h"
#include "ui/result/XpSummaryView.h"

namespace ombrix {

namespace {

constexpr auto BACKDROP = "result.ResultBackdrop";
/// Its first frame is the winner's.
constexpr auto WINNER_CARD = "result.UserContainer";
constexpr auto DETAILS_BACK_BUTTON = "result.DetailBackButton";
/// Three coins drop as one does.
constexpr auto DROPPING_COIN = "result.CoinRewardAnimation1";

constexpr double SCORE_RECAP_Y = 30;
constexpr double FOOTER_MARGIN = 35;
// Below the score recap.
constexpr double XP_SUMMARY_GAP = 155;
constexpr double COIN_CLIP_GAP = 100;

/// Where the second and the third coin of a win come down.
constexpr std::array LATER_COIN_FRAMES = { 31, 57 };
/// The coins reach the counter this long before their clip ends.
constexpr int COIN_ADDED_LEAD = 9;

/// Leaves a panel up for a moment, and then throws it out to the left after a short run-up.
class PopUpAnimation : public Owner {
public:
    static constexpr int POPUP_DIMISS_DELAY = 76;

    /// Hides the content at the end, and sends `dismissed`.
    void dismissPopUp(Ref<DisplayObject> content)
    {
        _content = std::move(content);
        _content->on(Event::FRAME, this, &PopUpAnimation::step);
    }

    Signal<> dismissed;

private:
    struct Phase {
        int lastFrame;
        double speed;
    };
    static constexpr Phase PHASES[]
        = { { POPUP_DIMISS_DELAY, 0 }, { POPUP_DIMISS_DELAY + 7, 2 }, { POPUP_DIMISS_DELAY + 14, -92 } };

    void step()
    {
        ++_frame;
        for (const auto& phase : PHASES) {
            if (_frame <= phase.lastFrame)
                return _content->moveBy(phase.speed, 0);
        }
        _content->off(Event::FRAME, this);
        _content->setVisible(false);
        dismissed.dispatch();
    }

    Ref<DisplayObject> _content;
    int _frame = 0;
};

}

void ResultScreen::init()
{
    BaseScreen::init();
    _enableScrollCreation = false;
    _removeBackCallbackWhenCalled = false;
    _backCallback = [this] { onBackKey(); };

    _presenter = createPresenter();
    // The details show only once the player asks for them, so they are built after the screen's first frame, or at
    // once if they are asked for before: that frame need not pay for ten cards that nobody sees yet.
    _madeAt = Stage::instance().damageCount();
    on(Event::FRAME, this, &ResultScreen::buildDetailsOnceShown);
}

void ResultScreen::buildDetailsOnceShown()
{
    if (Stage::instance().damageCount() != _madeAt)
        details();
}

DetailedResultsView& ResultScreen::details()
{
    off(Event::FRAME, this, &ResultScreen::buildDetailsOnceShown);
    if (!_details) {
        _details = make<DetailedResultsView>(_presenter);
        _details->closed.add(this, &ResultScreen::onDetailsClosed);
    }
    return *_details;
}

void ResultScreen::preparePictures(const Owner& asker)
{
    // The container's scale, and the backdrop where drawContent() places it: at the container's top left.
    const double scale = UIUtils::widthScale();
    PreparedPictures::instance().prepare(asker, BACKDROP, scale);
    ResultRecapView::prepareClouds(asker, scale);
    // The players' cards show the winner's crown; the back button of the details and the coins that drop are hidden
    // in the first frame.
    Art::drawAhead(*make<MovieClip>(WINNER_CARD), scale);
    for (const auto* symbol : { DETAILS_BACK_BUTTON, DROPPING_COIN })
        Art::drawAheadHidden(*make<MovieClip>(symbol));
}

Ref<ResultPresenter> ResultScreen::createPresenter() const
{
    return make<ResultPresenter>();
}

void ResultScreen::drawContent()
{
    BaseScreen::drawContent();
    // The screen before has most likely had them made; they last as long as this screen now.
    preparePictures(*this);
    // Its rays reach far beyond the screen and would cost more than all the rest to draw anew in each frame.
    _container->add<MovieClip>(BACKDROP)->setCacheAsBitmap(true);
    addFooter();

    _scoreRecap = _container->add<ScoreRecapView>(_presenter->getHeaderType(), _presenter);
    _scoreRecap->setY(SCORE_RECAP_Y);
    _scoreRecap->detailShown.add(this, [this] { _mode = Mode::Details; });
    _scoreRecap->resultsBackButton()->on(TouchEvent::CLICK, this, [this] {
        SoundManager::instance().play(SoundBundler::SoundClick);
        closeDetails();
    });
    showXpSummary();
}

void ResultScreen::addFooter()
{
    _footer = _container->add<ResultRecapView>(_presenter->getQuizViewDataModel());
    _footer->setY(ResultLayout::screenHeight() - _footer->height() - FOOTER_MARGIN);
    _footer->detailButton()->on(TouchEvent::CLICK, this, &ResultScreen::openDetails);
    _footer->continueButton()->on(TouchEvent::CLICK, this, &ResultScreen::onContinue);
    _footer->cloudsRaised.add(this, &ResultScreen::playRewardAnimation);
    _footer->infoAppeared.add(this, &ResultScreen::endSequence);
    _footer->slidOut.add(this, &ResultScreen::onFooterSlidOut);
}

double ResultScreen::scoreRecapBottom() const
{
    return _scoreRecap->y() + _scoreRecap->height();
}

void ResultScreen::showXpSummary()
{
    SoundManager::instance().play(SoundBundler::SoundXpSummary);
    _footer->convertToLowClouds();
    _xpSummary = _container->add<XpSummaryView>(_presenter);
    _xpSummary->setPosition(ResultLayout::CENTER_X, scoreRecapBottom() + XP_SUMMARY_GAP);
    _xpSummary->leveledUp.add(this, &ResultScreen::showLevelUp);
    _xpSummary->ended.add(this, &ResultScreen::dismissXpSummary);
}

void ResultScreen::showLevelUp()
{
    // The result holds still beneath the overlay, whose rays turn over all of it in every frame.
    _container->setCacheAsBitmap(true);
    const auto overlay = add<LevelUpUnlockCategoryView>(_presenter);
    overlay->setScale(UIUtils::currentScale());
    overlay->setPosition(UIUtils::currentWidth() / 2, UIUtils::currentHeight() / 2);
    overlay->closed.add(this, &ResultScreen::onLevelUpClosed);
}

void ResultScreen::onLevelUpClosed()
{
    _container->setCacheAsBitmap(false);
    _presenter->saveRewardedCategory();
    _scoreRecap->refreshUserCoinsBeforeAnimation();
    dismissXpSummary();
}

void ResultScreen::dismissXpSummary()
{
    const auto dismissal = make<PopUpAnimation>();
    dismissal->dismissed.add(this, &ResultScreen::onPopUpDisappear);
    dismissal->dismissPopUp(_xpSummary);
    _dismissal = dismissal;
}

void ResultScreen::onPopUpDisappear()
{
    _footer->moveUpClouds();
}

void ResultScreen::playRewardAnimation()
{
    if (const int coins = _presenter->getCoinsWon(); coins > 0)
        dropCoins(coins);
    else
        showInformation();

    if (_presenter->hasUserWon())
        ShareController::instance().shareUserHasWonOpenGraph(_presenter->getOpponentResultViewModel()->id());
}

void ResultScreen::dropCoins(int coins)
{
    const auto clip
        = _container->add<MovieClip>(coins > 1 ? "result.CoinRewardAnimation3" : "result.CoinRewardAnimation1");
    clip->setPosition(ResultLayout::CENTER_X, scoreRecapBottom() + COIN_CLIP_GAP * _currentScale);
    clip->setTouchable(false);

    const auto playDrop = [] { SoundManager::instance().play(SoundBundler::SoundCoinDrop); };
    playDrop();
    if (coins > 1) {
        for (const int frame : LATER_COIN_FRAMES)
            clip->setFrameScript(frame, this, playDrop);
    }
    clip->setFrameScript(clip->totalFrames() - COIN_ADDED_LEAD, this,
        [] { SoundManager::instance().play(SoundBundler::SoundCoinAdded); });
    clip->setFrameScript(clip->totalFrames(), this, [this] {
        _scoreRecap->convertToCoinsEarned();
        showInformation();
    });
}

void ResultScreen::showInformation()
{
    _scoreRecap->showShareScoreButton();
    _footer->makeInfoAppear();
}

void ResultScreen::endSequence()
{
    if (_presenter->hasUserWon())
        SoundManager::instance().play(SoundBundler::SoundWinner);
    stopChildren(*this);
}

void ResultScreen::onContinue()
{
    SoundManager::instance().play(SoundBundler::SoundClick);
    prepareNextScreen();
    _mode = Mode::Continuing;
    _scoreRecap->animate();
    _footer->animate();
}

void ResultScreen::prepareNextScreen() const
{
    PvpScreen::preparePictures(*this);
}

void ResultScreen::openDetails()
{
    SoundManager::instance().play(SoundBundler::SoundClick);
    _mode = Mode::OpeningDetails;
    _footer->animate();
    _scoreRecap->convertToDetail();
    _presenter->trackClick("detail");
}

void ResultScreen::onFooterSlidOut()
{
    if (_mode == Mode::Continuing)
        return _presenter->showNextScreen();
    _footer->setVisible(false);
    details().open(*_container, _scoreRecap->y());
}

void ResultScreen::closeDetails()
{
    if (_mode != Mode::Details)
        return;
    _mode = Mode::ClosingDetails;
    _footer->setVisible(true);
    // A trip to the chat just now would leave the footer out of sight, since no slide starts off the stage.
    _scoreRecap->setTouchable(false);
    _scoreRecap->convertToResult();
    details().close();
}

void ResultScreen::onDetailsClosed()
{
    _mode = Mode::Result;
    _scoreRecap->setTouchable(true);
    _footer->convertToResult();
}

void ResultScreen::onBackKey()
{
    if (_mode == Mode::Result || _mode == Mode::Continuing) {
        // Home comes at once, and the level's gift with it; the replay of a previous quiz shows no level.
        if (_xpSummary)
            _presenter->keepLevelReward();
        _presenter->back();
    } else
        closeDetails();
}

}
