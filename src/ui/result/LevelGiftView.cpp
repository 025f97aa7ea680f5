/*
 * Plays a gift animation whose timeline drives the logic: scripts on certain frames start
 * listening for the tap, play sounds, fill in texts and offer buttons. The base class handles the
 * level number and the tap that opens the gift, and each subclass adds what comes out of it. Both
 * end by sending `finished`, from a button or, after a category has been obtained, from the last
 * frame. The frame numbers belong to the symbols, so a change to a timeline has to be matched
 * here.
 */
#include "ui/result/LevelGiftView.h"

#include "logic/model/LevelThresholds.h"
#include "logic/model/Purchasables.h"
#include "logic/presentation/FontManager.h"
#include "logic/presentation/SoundBundler.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "platform/Timer.h"
#include "platform/display/TextField.h"
#include "ui/common/CategoryViewModel.h"
#include "ui/result/ResultLayout.h"
#include "ui/result/ResultPresenter.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr int WAITING_FRAME = 101;

constexpr int COINS_TEXT_FRAME = 196;
constexpr int COLLECT_FRAME = 234;

constexpr int NAME_FRAME = 236;
constexpr int BUTTONS_FRAME = 264;
constexpr int OBTAINED_FRAME = 280;
constexpr int LAST_FRAME = 315;
constexpr int BUTTONS_EXIT_FRAME = 17;
constexpr double CLOSE_DELAY = 1200;

constexpr double ICON_SCALE = 2;
// From the screen's bottom and top edges.
constexpr double BUTTONS_MARGIN = 320;
constexpr double CLOSE_MARGIN = 55;

}

LevelGiftView::LevelGiftView(const Design& design, Ref<ResultPresenter> presenter)
    : MovieClip(design.symbol)
    , _presenter(std::move(presenter))
    , _design(design)
{
}

void LevelGiftView::init()
{
    const int level = _presenter->getDestinationLevel();
    textField("textAnimation.newLevelNumber")->setText(std::to_string(level));
    clip(_design.tierCircle)->gotoAndStop(LevelThresholds::getTierForLevel(level));

    // The gift wiggles, so a finger may well go down on one of its pieces and come up on another.
    setTouchChildren(false);
    // A tap before this frame does nothing, and `once` lets only one tap open the gift.
    setFrameScript(WAITING_FRAME, this, [this] { once(TouchEvent::CLICK, this, &LevelGiftView::open); });
    setFrameScript(_design.openFrame, this, [] { SoundManager::instance().play(SoundBundler::SoundGiftOpen); });
}

void LevelGiftView::open()
{
    // From here on the buttons that appear later can take touches themselves.
    setTouchChildren(true);
    gotoAndPlay(_design.tappedFrame);
    SoundManager::instance().play(SoundBundler::SoundGiftTap);
}

CoinsLevelUpView::CoinsLevelUpView(Ref<ResultPresenter> presenter)
    : LevelGiftView({ .symbol = "levelup.CoinsLevelUpAnimation",
                        .tierCircle = "levelCircle",
                        .tappedFrame = 160,
                        .openFrame = 171 },
        std::move(presenter))
{
}

void CoinsLevelUpView::init()
{
    // The coins are claimed here and not by the collect button, which only plays a sound and
    // finishes. A player who never taps it has them claimed all the same.
    _presenter->claimCoinsLevelUpReward();
    LevelGiftView::init();
    setFrameScript(COINS_TEXT_FRAME, this, [this] {
        TranslationManager::setText(
            textField("coinAnimation.coinsWon"), "EARNED_COINS_LABEL", { { "amount", PurchasableReward::COINS } });
    });
    setFrameScript(COLLECT_FRAME, this, &CoinsLevelUpView::offerCollect);
}

void CoinsLevelUpView::offerCollect()
{
    UIButtonUtils::registerButton(clip("collectButton"));
    clip("collectButton")->on(TouchEvent::CLICK, this, [this] {
        SoundManager::instance().play(SoundBundler::SoundCoinAdded);
        finished.dispatch();
    });
}

LevelUpView::LevelUpView(Ref<ResultPresenter> presenter)
    : LevelGiftView(
        { .symbol = "levelup.LevelUpAnimation", .tierCircle = "levelUpCircle", .tappedFrame = 170, .openFrame = 187 },
        std::move(presenter))
{
}

void LevelUpView::init()
{
    LevelGiftView::init();
    const auto icon = UIUtils::createCategoryIcon(_presenter->getUnlockedCategory()->icon());
    // The presenter's category is used unchecked here and in the later steps, so it has to stay on
    // offer as long as this view needs it.
    child("categoryContainer")->addChild(icon)->setScale(ICON_SCALE);

    setFrameScript(NAME_FRAME, this, &LevelUpView::showName);
    setFrameScript(BUTTONS_FRAME, this, &LevelUpView::offerButtons);
    // The playhead gets here after playPurchase(), and the pause leaves the celebration on screen
    // for a moment before the view finishes.
    setFrameScript(LAST_FRAME, this, [this] { callLater(this, CLOSE_DELAY, [this] { finished.dispatch(); }); });
}

void LevelUpView::showName()
{
    const auto name = textField("categoryNameAnimation.categoryName");
    FontManager::setFormatedText(name, _presenter->getUnlockedCategory()->name());
    // The shrinking depends on the name, so the text must be set first.
    UIUtils::completlyShrinkTextUntilItFits(name);
}

void LevelUpView::offerButtons()
{
    const auto category = _presenter->getUnlockedCategory();
    const double halfHeight = ResultLayout::overlayHeight() / 2;

    const auto buttons = clip("buttons");
    // Positions count from the middle of the overlay. At a height of 1136 the half is 568, so the
    // buttons go to 248 at least and the close button to 55 - 568 = -513. On a low screen the
    // buttons keep the place that the symbol gives them.
    buttons->setY(std::max(buttons->y(), halfHeight - BUTTONS_MARGIN));
    buttons->textField("purchaseButton.coins")->setText(std::to_string(category->unlockCost()));
    UIButtonUtils::registerButton(buttons->clip("purchaseButton"));
    buttons->clip("purchaseButton")->on(TouchEvent::CLICK, this, &LevelUpView::purchase);
    offerInvitation(category->nbFriendsFreePurchase());

    const auto close = clip("closeButton");
    close->setY(CLOSE_MARGIN - halfHeight);
    UIButtonUtils::registerButton(close);
    close->on(TouchEvent::CLICK, this, [this] {
        SoundManager::instance().play(SoundBundler::SoundClick);
        finished.dispatch();
    });
}

// Without friends to invite there is no second way to get the category, so the separator
// disappears along with the button. A count of 3 shows as "x3".
void LevelUpView::offerInvitation(int friendCount)
{
    const auto separator = child("buttons.orText");
    separator->setVisible(friendCount > 0);
    FontManager::setFormatedText(separator->textField("orText"), "- " + TranslationManager::getText("OR_LABEL") + " -");

    const auto button = clip("buttons.friendsButton");
    button->setVisible(friendCount > 0);
    button->textField("friendInviteAmount")->setText("x" + std::to_string(friendCount));
    TranslationManager::setText(button->textField("inviteFriends"), "INVITE_FRIENDS_LABEL", { { "nb", friendCount } });
    UIButtonUtils::registerButton(button);
    button->on(TouchEvent::CLICK, this, [this] {
        SoundManager::instance().play(SoundBundler::SoundClick);
        // The view stays as it is; whoever listens decides what follows, and can call
        // playPurchase() once the category is obtained.
        friendsChosen.dispatch();
    });
}

void LevelUpView::purchase()
{
    SoundManager::instance().play(SoundBundler::SoundClick);
    // Only a success is acted on here. After a failure the buttons remain, and the player can try
    // again or close.
    _presenter->purchaseUnlockedCategory(*_presenter->getUnlockedCategory())
        .onSuccess(this, &LevelUpView::playPurchase);
}

bool LevelUpView::isObtained() const
{
    // Read from the playhead, so no separate flag has to be kept: playPurchase() jumps to this
    // frame, and the frames after it belong to the celebration.
    return currentFrame() >= OBTAINED_FRAME;
}

void LevelUpView::playPurchase()
{
    // The purchase can succeed after the view has gone, and a second call would start the
    // celebration over.
    if (!isShown() || isObtained())
        return;
    SoundManager::instance().play(SoundBundler::SoundWinner);
    // The buttons are still there while they animate out, and must not take another tap.
    setTouchChildren(false);
    gotoAndPlay(OBTAINED_FRAME);
    clip("buttons")->gotoAndPlay(BUTTONS_EXIT_FRAME);
}

}
