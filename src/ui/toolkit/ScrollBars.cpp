#include "ui/toolkit/ScrollBars.h"

#include "ui/toolkit/ScrollAxis.h"

namespace ombrix {

namespace {

constexpr double SCROLLBAR_THICKNESS = 10;
constexpr double SCROLLBAR_MIN_LENGTH_WHEN_FREE = 100;
constexpr double SCROLLBAR_MIN_LENGTH_WHEN_BOUNCING = 10;
constexpr double SCROLLBAR_CORNER_RADIUS = 10;
constexpr double SCROLLBAR_SIDE_MARGIN = 2;
constexpr Color SCROLLBAR_COLOR = 0x000000;
constexpr double SCROLLBAR_ALPHA = 0.4;
constexpr double SCROLLBAR_FADEOUT_DELAY = 250;
constexpr double FADE_STEP = 0.2;

double barLength(const ScrollAxis& axis)
{
    const double view = axis.extent.viewLength;
    const double length = std::max(SCROLLBAR_MIN_LENGTH_WHEN_FREE, view * view / axis.extent.contentLength);
    const double overshoot = std::max({ 0.0, -axis.relativePosition(), axis.relativePosition() - 1 });
    return std::max(SCROLLBAR_MIN_LENGTH_WHEN_BOUNCING, length - view * overshoot);
}

}

Ref<Shape> ScrollBars::makeBar()
{
    auto bar = make<Shape>();
    bar->setName("scrollBar");
    bar->setAlpha(0);
    bar->setTouchEnabled(false);
    bar->setCacheAsBitmap(true);
    return bar;
}

void ScrollBars::update(const Place& place, const ScrollAxis* horizontal, const ScrollAxis* vertical)
{
    draw(_horizontal, place, horizontal, false);
    draw(_vertical, place, vertical, true);
}

void ScrollBars::draw(const Ref<Shape>& bar, const Place& place, const ScrollAxis* axis, bool isVertical)
{
    if (!axis || !axis->isScrollable()) {
        bar->removeFromParent();
        return;
    }
    if (!bar->parent())
        place.container.addChild(bar);

    const double length = barLength(*axis);
    const Rect shape
        = isVertical ? Rect { 0, 0, SCROLLBAR_THICKNESS, length } : Rect { 0, 0, length, SCROLLBAR_THICKNESS };
    if (bar->localBounds() != shape)
        bar->graphics().clear().fill(
            Path::roundRect(shape, SCROLLBAR_CORNER_RADIUS / 2), { SCROLLBAR_COLOR, SCROLLBAR_ALPHA });
    bar->setScale(place.scale);

    const Rect& area = place.viewport;
    const double progress = std::clamp(axis->relativePosition(), 0.0, 1.0);
    if (isVertical)
        bar->setPosition(
            area.right() - bar->width() - SCROLLBAR_SIDE_MARGIN, area.y + (area.height - bar->height()) * progress);
    else
        bar->setPosition(
            area.x + (area.width - bar->width()) * progress, area.bottom() - bar->height() - SCROLLBAR_SIDE_MARGIN);
}

void ScrollBars::show()
{
    stopFading();
    setAlpha(1);
}

void ScrollBars::fadeSoon()
{
    stopFading();
    if (_vertical->alpha() > 0)
        _fadeStart = callLater(
            this, SCROLLBAR_FADEOUT_DELAY, [this] { _vertical->on(Event::FRAME, this, &ScrollBars::fade); });
}

void ScrollBars::remove()
{
    stopFading();
    setAlpha(0);
    _horizontal->removeFromParent();
    _vertical->removeFromParent();
}

void ScrollBars::setAlpha(double alpha)
{
    _horizontal->setAlpha(alpha);
    _vertical->setAlpha(alpha);
}

void ScrollBars::stopFading()
{
    _fadeStart.cancel();
    _vertical->off(Event::FRAME, this);
}

void ScrollBars::fade()
{
    setAlpha(std::max(0.0, _vertical->alpha() - FADE_STEP));
    if (_vertical->alpha() == 0)
        stopFading();
}

}
