/*
 * Picks one of three symbols from the model's state, then fills in what they have in common, the
 * name and the tag. Each draw method sets _mc and places the icon in it, so the icon must exist
 * before them and the texts can be written only after them.
 */
#include "ui/shop/ShopCategoryViewItem.h"

#include "logic/presentation/FontManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/TextField.h"
#include "ui/common/CategoryMarks.h"
#include "ui/common/CategoryViewModel.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr int RESTING_FRAME = 1;
constexpr int PRESSED_FRAME = 2;
constexpr double TAGGED_NAME_Y = 33;
constexpr double LONG_TEXT_SHRINK = 4;

}

ShopCategoryViewItem::ShopCategoryViewItem(Ref<CategoryViewModel> model)
    : _model(std::move(model))
{
}

void ShopCategoryViewItem::init()
{
    setName("category" + _model->id());
    _icon = UIUtils::createCategoryIcon(_model->icon());
    // A locked category of level 1 or lower gets the price look even when it is not purchasable;
    // one of level 5 gets it only if it is purchasable.
    if (!_model->locked())
        drawOwned();
    else if (_model->isPurchasable() || _model->unlockLvl() <= 1)
        drawBuy();
    else
        drawLocked();
    _mc->setTouchChildren(false);

    const auto name = _mc->textField("categoryName");
    FontManager::setFormatedText(name, _model->name());
    UIUtils::completlyShrinkTextUntilItFits(name);
    if (showCategoryTag(_mc->textField("tagLabel"), *_model))
        name->setY(TAGGED_NAME_Y);
}

void ShopCategoryViewItem::drawLocked()
{
    _mc = add<MovieClip>("shop.ShopCategoryLocked");
    const auto text = _mc->textField("unlockedText");
    TranslationManager::setText(text, "UNLOCK_LEVEL_LABEL", { { "nb", _model->unlockLvl() } });
    // One step down, not a loop: a default size of 20 becomes 16, whatever the overflow.
    if (text->textHeight() > text->height())
        text->restyle({ .size = text->defaultFormat().size - LONG_TEXT_SHRINK });
    _mc->child("flagContainer")->addChildAt(_icon, 0);
    // ShopCategoriesView puts a click handler on this look too; being untouchable is what keeps it
    // quiet.
    setTouchable(false);
}

void ShopCategoryViewItem::drawBuy()
{
    _mc = add<MovieClip>("shop.ShopCategoryBuy");
    const auto button = _mc->clip("purchaseButton");
    button->textField("coinCost")->setText(std::to_string(_model->unlockCost()));
    button->gotoAndStop(RESTING_FRAME);
    _mc->child("flagContainer")->addChild(_icon);
    UIButtonUtils::registerSpriteWithCallbacks(
        retain<Sprite>(this), this, [button] { button->gotoAndStop(PRESSED_FRAME); },
        [button] { button->gotoAndStop(RESTING_FRAME); });
}

void ShopCategoryViewItem::drawOwned()
{
    _mc = add<MovieClip>("shop.ShopCategoryOwned");
    _mc->child("flagContainer")->addChild(_icon);
    showCategoryStars(*_mc->clip("stars"), *_model);
    setTouchable(false);
}

}
