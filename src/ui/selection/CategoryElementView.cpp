/*
 * Builds the tiles of the category list and the banner above them from view models. A tile picks
 * one of three symbols by the state of its category, and then fills in the parts that all three
 * share: icon, name and tag. The banner can be filled again for another destination, whereas a
 * tile is drawn once, in init().
 */
#include "ui/selection/CategoryElementView.h"

#include "logic/DeviceUtil.h"
#include "logic/presentation/FontManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/TextField.h"
#include "ui/common/CategoryMarks.h"
#include "ui/common/CategoryViewModel.h"
#include "ui/common/DestinationViewModel.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr int RESTING_FRAME = 1;
constexpr int PRESSED_FRAME = 2;
constexpr double ROOM_FOR_TAG = 15;

}

CategoryElementView::CategoryElementView(Ref<CategoryViewModel> model)
    : _model(std::move(model))
{
}

bool CategoryElementView::isPlayable() const
{
    return !_model->locked();
}

bool CategoryElementView::isPurchasable() const
{
    return _model->isPurchasable();
}

void CategoryElementView::init()
{
    // Playable is tested first, so a price is only offered for a locked category. Each symbol must
    // contain `iconContainer`, `categoryName` and `tagLabel`, which the following lines look up.
    const auto tile = isPlayable() ? drawPlayable() : isPurchasable() ? drawPurchasable() : drawLocked();
    tile->child("iconContainer")->addChild(UIUtils::createCategoryIcon(_model->icon()));

    const auto name = tile->textField("categoryName");
    FontManager::setFormatedText(name, _model->name());
    UIUtils::completlyShrinkTextUntilItFits(name);
    // The name gives way downwards only when a tag is shown.
    if (showCategoryTag(tile->textField("tagLabel"), *_model))
        name->moveBy(0, ROOM_FOR_TAG);
    setCacheAsBitmap(true);
}

Ref<MovieClip> CategoryElementView::drawPlayable()
{
    auto tile = add<MovieClip>("selection.CategoryElement");
    showCategoryStars(*tile->clip("stars"), *_model);
    // A playable tile shows the press on Android only; a purchasable one shows it on every
    // platform.
    if (DeviceUtil::isAndroid())
        showPressOn(tile->clip("background"));
    return tile;
}

Ref<MovieClip> CategoryElementView::drawPurchasable()
{
    auto tile = add<MovieClip>("selection.CategoryPurchaseElement");
    tile->textField("purchaseButton.coinCost")->setText(std::to_string(_model->unlockCost()));
    showPressOn(tile->clip("purchaseButton"));
    return tile;
}

Ref<MovieClip> CategoryElementView::drawLocked()
{
    auto tile = add<MovieClip>("selection.CategoryLockedElement");
    TranslationManager::setText(tile->textField("freeUnlock"), "UNLOCK_LEVEL_LABEL", { { "nb", _model->unlockLvl() } });
    setTouchable(false);
    return tile;
}

void CategoryElementView::showPressOn(const Ref<MovieClip>& part)
{
    // The callbacks are registered on the whole tile, so a touch anywhere on it changes the frame
    // of `part`. The lambdas hold their own reference to the part.
    UIButtonUtils::registerSpriteWithCallbacks(
        retain<Sprite>(this), this, [part] { part->gotoAndStop(PRESSED_FRAME); },
        [part] { part->gotoAndStop(RESTING_FRAME); });
}

CategoryFrameAnchor::CategoryFrameAnchor()
    : MovieClip("selection.CategoryFrameHeader")
{
}

void CategoryFrameAnchor::setModel(const DestinationViewModel& destination)
{
    const auto flagContainer = child("flagContainer");
    // Clears the previous flag, or a second call would stack the new one on top of it.
    flagContainer->removeChildren();
    flagContainer->addChild(UIUtils::createDestinationFlag(destination.iconName()));

    const auto title = textField("categoryTabTitle");
    FontManager::setFormatedText(title, destination.name());
    UIUtils::completlyShrinkTextUntilItFits(title);
    TranslationManager::setText(textField("categoryLevelText"), "LEVEL_NB_LABEL", { { "nb", destination.level() } });
}

}
