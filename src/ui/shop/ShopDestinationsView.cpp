/*
 * Builds the grid in one pass: title band, scrolling content below it, one tile per destination,
 * then the end marker and the scrolling. A tile hands the presenter its position rather than its
 * model, so tiles must be made in the order of getAllDestination().
 */
#include "ui/shop/ShopDestinationsView.h"

#include "logic/presentation/SoundBundler.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "platform/display/TextField.h"
#include "ui/common/ShopDestinationViewModel.h"
#include "ui/shop/ShopDestinationViewItem.h"
#include "ui/shop/ShopPresenter.h"

namespace ombrix {

namespace {

/// Centres the grid, whose tiles leave more room on their right.
constexpr double GRID_LEFT = 4;
constexpr double FIRST_ROW = 40;
constexpr double ROW_STEP = 228;
/// Lets the last row scroll clear of the footer.
constexpr double ROOM_BELOW = 280;

}

ShopDestinationsView::ShopDestinationsView(ShopPresenter& presenter)
    : ShopPage(presenter)
{
}

void ShopDestinationsView::draw()
{
    const auto band = add<MovieClip>("shop.DefaultFrameHeader");
    const auto title = band->textField("tabTitleLeft");
    // The field is stretched over the whole band first, so that centring applies to the band's
    // width.
    title->setX(0);
    title->setWidth(band->width());
    title->setAutoSize(AutoSize::Center);
    TranslationManager::setText(title, "SELECT_SHOP_COUNTRY_LABEL");

    const auto content = addScrollingContent(band->height());
    content->setX(GRID_LEFT);
    std::vector<Ref<DisplayObject>> tiles;
    const auto& destinations = presenter().getAllDestination();
    for (std::size_t position = 0; position < destinations.size(); ++position) {
        const auto tile = content->add<ShopDestinationViewItem>(destinations[position], position);
        tile->on(TouchEvent::CLICK, this, [this, position] {
            SoundManager::instance().play(SoundBundler::SoundClick);
            presenter().showShopCategoryView(position);
        });
        tiles.push_back(tile);
    }
    // Seven tiles stand in rows at 40, 268 and 496, so the content ends at 776.
    endAt(layOutRows(tiles, 0, FIRST_ROW, ROW_STEP) + ROOM_BELOW);
    startScrolling();
}

}
