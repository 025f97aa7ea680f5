/*
 * Lays a veil over the screen and shows one of two gifts on it: coins, or a category that can also
 * be unlocked by inviting friends. For a category, the gift and the invitation panel trade places
 * through slide(), which moves both by the same offset. Either gift ends in close().
 */
#include "ui/result/LevelUpUnlockCategoryView.h"

#include "ui/result/LevelGiftView.h"
#include "ui/result/LevelUpInviteFriendsToUnlock.h"
#include "ui/result/ResultLayout.h"
#include "ui/result/ResultPresenter.h"

namespace ombrix {

namespace {

constexpr double VEIL_OPACITY = 0.8;
constexpr int SLIDE_FRAMES = 12;

}

LevelUpUnlockCategoryView::LevelUpUnlockCategoryView(Ref<ResultPresenter> presenter)
    : _presenter(std::move(presenter))
{
}

void LevelUpUnlockCategoryView::init()
{
    const double width = UIUtils::currentWidth() / UIUtils::currentScale();
    const double height = ResultLayout::overlayHeight();
    add<Shape>(Rect { -width / 2, -height / 2, width, height }, Paint(0x000000, VEIL_OPACITY));

    if (_presenter->getUnlockedCategory())
        offerCategory();
    else
        add<CoinsLevelUpView>(_presenter)->finished.add(this, &LevelUpUnlockCategoryView::close);
}

void LevelUpUnlockCategoryView::offerCategory()
{
    _categoryGift = add<LevelUpView>(_presenter);
    _categoryGift->finished.add(this, &LevelUpUnlockCategoryView::close);
    // The panel opens only once the connection has succeeded; a failure leaves the gift in place.
    _categoryGift->friendsChosen.add(this,
        [this] { _presenter->connectWithFacebook().onSuccess(this, &LevelUpUnlockCategoryView::showInvitation); });

    _invitation = add<LevelUpInviteFriendsToUnlock>(_presenter);
    _invitation->setVisible(false);
    _invitation->backChosen.add(this, &LevelUpUnlockCategoryView::leaveInvitation);
    _invitation->unlocked.add(this, &LevelUpUnlockCategoryView::onUnlockedByInvitation);
}

void LevelUpUnlockCategoryView::close()
{
    // Keeps closed from being sent again should a gift report its end twice.
    if (!isVisible())
        return;
    setVisible(false);
    closed.dispatch();
}

void LevelUpUnlockCategoryView::showInvitation()
{
    // The connection may be answered late, when the overlay is gone, the panel is already open or
    // the category has been obtained.
    if (!isShown() || _invitation->isVisible() || _categoryGift->isObtained())
        return;
    const double height = ResultLayout::overlayHeight();
    // Starts one overlay height below its resting place. With a design height of 1000 and an
    // overlay of 1200 it starts at 1100, and the slide by -1200 ends at -100.
    _invitation->setY((UIUtils::DEFAULT_HEIGHT - height) / 2 + height);
    _invitation->setVisible(true);
    _invitation->refresh();
    slide(-height, [] {});
}

void LevelUpUnlockCategoryView::leaveInvitation()
{
    // The panel is hidden only when the slide is done, so that it stays in view on its way out.
    slide(ResultLayout::overlayHeight(), [this] { hideInvitation(); });
}

void LevelUpUnlockCategoryView::hideInvitation()
{
    _invitation->setVisible(false);
    _invitation->dispose();
}

void LevelUpUnlockCategoryView::onUnlockedByInvitation()
{
    // The answer may come after the player has turned back, and then the slide brings the gift home.
    if (!_transition.isRunning()) {
        _categoryGift->setY(0);
        hideInvitation();
    }
    _categoryGift->playPurchase();
}

void LevelUpUnlockCategoryView::slide(double offset, std::function<void()> done)
{
    // Whichever of the two arrives ends with the bump.
    const bool isUpward = offset < 0;
    // Blocks taps while the views move, so no button can start a second slide; the end of the
    // animation allows them again.
    setTouchChildren(false);
    _transition.startAnimation(offset,
        { { _categoryGift, SLIDE_FRAMES, 0, !isUpward }, { _invitation, SLIDE_FRAMES, 0, isUpward } },
        [this, done = std::move(done)] {
            setTouchChildren(true);
            done();
        });
}

}
