/*
 * Lays out tiles and runs the life of a scrolling page. The first arrival on the stage calls
 * draw(), which is expected to call addScrollingContent(), endAt() and startScrolling() in that
 * order; removal from the stage ends the scrolling.
 */
#include "ui/shop/ShopPage.h"

#include "logic/presentation/FrameRateUtil.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "ui/shop/ShopPresenter.h"
#include "ui/toolkit/ScrollController.h"

namespace ombrix {

namespace {

constexpr std::size_t COLUMNS = 3;
/// White cards lie on the sky.
constexpr Color GROUND = UIUtils::DEFAULT_STAGE_COLOR;

void addMarker(Sprite& content, double y)
{
    content.add<Shape>(Rect { 0, y, 1, 1 }, Paint(0x000000, 0))->setVisible(false);
}

}

double ShopPage::layOutRows(const std::vector<Ref<DisplayObject>>& tiles, double left, double top, double rowStep)
{
    double y = top;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        tiles[i]->setPosition(left + static_cast<double>(i % COLUMNS) * COLUMN_STEP, y);
        // Steps down only when another tile follows, so a full last row adds no empty one: three
        // tiles return top, four return top + rowStep, and an empty list returns top.
        if (i % COLUMNS == COLUMNS - 1 && i + 1 < tiles.size())
            y += rowStep;
    }
    return y;
}

ShopPage::ShopPage(ShopPresenter& presenter)
    : _presenter(presenter)
{
    once(Event::ADDED_TO_STAGE, this, [this] { draw(); });
    on(Event::REMOVED_FROM_STAGE, this, &ShopPage::leave);
}

Ref<Sprite> ShopPage::addScrollingContent(double y)
{
    add<Shape>(Rect { 0, y, UIUtils::DEFAULT_WIDTH, _presenter.getViewHeight() }, GROUND);
    _content = add<Sprite>();
    _content->setY(y);
    addMarker(*_content, 0);
    return _content;
}

void ShopPage::endAt(double y)
{
    addMarker(*_content, y);
}

void ShopPage::startScrolling()
{
    // A second call changes nothing, which keeps enterScrolling() paired with the one
    // exitScrolling() in leave().
    if (!stage() || _scroller)
        return;
    const double scale = UIUtils::widthScale();
    const Point top = _content->localToGlobal({ 0, 0 });
    _scroller = make<ScrollController>();
    _scroller->horizontalScrollingEnabled = false;
    // The origin is already global, but the height is in design units: 600 at a scale of 1.5 gives
    // 900.
    _scroller->addScrollControll(
        _content, retain(stage()), Rect { top.x, top.y, UIUtils::currentWidth(), _presenter.getViewHeight() * scale });
    FrameRateUtil::enterScrolling();
}

void ShopPage::leave()
{
    if (!_scroller)
        return;
    _scroller->removeScrollControll();
    _scroller = nullptr;
    FrameRateUtil::exitScrolling();
}

}
