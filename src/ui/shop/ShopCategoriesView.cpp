/*
 * Draws the open destination's page from top to bottom, with one running y that each section hands
 * to the next. The band is filled first because its height places the content, yet it joins the
 * display list after the tiles. A tap on a tile goes to the presenter, which answers a successful
 * purchase with a whole new page, so nothing here is updated in place.
 */
#include "ui/shop/ShopCategoriesView.h"

#include "logic/model/LevelThresholds.h"
#include "logic/presentation/FontManager.h"
#include "logic/presentation/SoundBundler.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/TextField.h"
#include "ui/common/ShopDestinationViewModel.h"
#include "ui/shop/ShopCategoryViewItem.h"
#include "ui/shop/ShopPresenter.h"

namespace ombrix {

namespace {

/// The band's lower edge lies over the content.
constexpr double BAND_OVERLAP = 10;
/// The tiles' middles.
constexpr double FIRST_COLUMN = 105;
constexpr double FIRST_ROW = 174;
constexpr double ROW_STEP = 325;
/// From the next row's middle.
constexpr double TAB_RISE = 110;
constexpr double TAB_X = 320;
constexpr double GAP_BELOW_TAB = 20;
constexpr double ROOM_BELOW = 300;

}

ShopCategoriesView::ShopCategoriesView(ShopPresenter& presenter)
    : ShopPage(presenter)
{
}

void ShopCategoriesView::draw()
{
    _band = make<MovieClip>("shop.CategoryHeader");
    drawBand();

    const auto content = addScrollingContent(_band->height() - BAND_OVERLAP);
    // Four tiles fill two rows at 174 and 499, so y becomes 824, the middle of the row that would
    // come next. With no tiles at all layOutRows() gives back 174 and y is 499, which leaves one
    // empty row above the tab.
    double y = layOutRows(addTiles(*content, presenter().getPurchasableCategories()), FIRST_COLUMN, FIRST_ROW, ROW_STEP)
        + ROW_STEP;

    const auto tab = content->add<MovieClip>("shop.OwnedCategoryTab");
    TranslationManager::setText(tab->textField("ownedCategories"), "OWNED_CATEGORIES_LABEL");
    // For y at 824 the tab stands at 714.
    tab->setPosition(TAB_X, y - TAB_RISE);
    tab->setCacheAsBitmap(true);
    y += tab->height() + GAP_BELOW_TAB;

    y = layOutRows(addTiles(*content, presenter().getOwnedCategories()), FIRST_COLUMN, y, ROW_STEP);
    endAt(y + ROOM_BELOW);

    // Above the content, which scrolls under it.
    addChild(_band);
    startScrolling();
}

void ShopCategoriesView::drawBand()
{
    // Must not be null: the presenter sets the destination before it builds this page.
    const auto& destination = *presenter().getCurrentDestination();
    const auto name = _band->textField("countryNameTab");
    name->setAutoSize(AutoSize::Center);
    FontManager::setFormatedText(name, destination.name());

    const int level = destination.level();
    _band->textField("levelNumber")->setText(std::to_string(level));
    _band->clip("levelCircle")->gotoAndStop(LevelThresholds::getTierForLevel(level));
    TranslationManager::setText(_band->textField("levelUp"), "LEVEL_LABEL");

    const auto amount = _band->textField("categoryAmount");
    amount->setAutoSize(AutoSize::Left);
    amount->setText(
        std::to_string(destination.numberCategoryPurchased()) + "/" + std::to_string(destination.categoryIds().size()));

    _band->child("flagContainer")->addChild(UIUtils::createDestinationFlag(destination.iconName()));
    _band->setCacheAsBitmap(true);
}

std::vector<Ref<DisplayObject>> ShopCategoriesView::addTiles(
    Sprite& content, const std::vector<Ref<CategoryViewModel>>& section)
{
    std::vector<Ref<DisplayObject>> tiles;
    for (const auto& category : section) {
        const auto tile = content.add<ShopCategoryViewItem>(category);
        tile->setCacheAsBitmap(true);
        // The handler keeps its own reference to the model. A tile can look for sale and still not
        // be purchasable; purchaseCategory() then ignores the tap after the click has sounded.
        tile->on(TouchEvent::CLICK, this, [this, category] {
            SoundManager::instance().play(SoundBundler::SoundClick);
            presenter().purchaseCategory(category);
        });
        tiles.push_back(tile);
    }
    return tiles;
}

}
