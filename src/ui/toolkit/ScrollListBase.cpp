/*
 * Shows a long list with display objects for just the rows near the view. The rows are measured
 * into rectangles laid end to end, and the scroll controller moves a window over them; after a
 * movement, rows out of reach are given back and those in view are bound, while a frame listener
 * prepares their neighbours when the list rests. The live rows sit in one map by index, which they
 * enter and leave through bind() and release() alone. Taps are judged separately from scrolling,
 * and end in rowTapped().
 */
#include "ui/toolkit/ScrollListBase.h"

#include "logic/presentation/FrameRateUtil.h"
#include "logic/presentation/UIUtils.h"
#include "ui/toolkit/PicturesAhead.h"

#include <algorithm>

namespace ombrix {

namespace {

/// A finger that travels this far along the list is no longer tapping.
constexpr double TAP_TOLERANCE = 10;
/// Rows within this share of the viewport beyond either end are bound and pictured before they show, so that one that
/// scrolls in costs its frame no drawing.
constexpr double BIND_AHEAD = 0.25;

}

ScrollListBase::ScrollListBase(ScrollListOrientation orientation, const Rect& viewport)
    : _isVertical(orientation == ScrollListOrientation::Vertical)
    , _initialViewport(viewport)
{
    _scrollController->verticalScrollingEnabled = _isVertical;
    _scrollController->horizontalScrollingEnabled = !_isVertical;
    _scrollController->scrollPositionChanged.add(this, &ScrollListBase::scroll);
    on(Event::ADDED_TO_STAGE, this, &ScrollListBase::redraw);
    on(TouchEvent::DOWN, this, &ScrollListBase::beginTap);
    on(TouchEvent::MOVE, this, &ScrollListBase::followTap);
    on(TouchEvent::UP, this, &ScrollListBase::endTap);
}

void ScrollListBase::init()
{
    // This work cannot be done in the constructor: refresh() calls the virtual row functions,
    // which the derived class does not provide yet while its base is being built.
    _scrollController->addScrollControll(_content, retain(this), _initialViewport, {}, UIUtils::widthScale());
    setViewport(_initialViewport);
    refresh();
    FrameRateUtil::enterScrolling();
}

void ScrollListBase::setViewport(const Rect& viewport)
{
    // A drag may begin between the rows too.
    graphics().clear().fillRect({ 0, 0, viewport.width, viewport.height }, { 0x000000, 0 });
    _scrollController->setContainerViewport(viewport);
    redraw();
}

void ScrollListBase::refresh()
{
    releaseRows();
    stackRows();
    _scrollController->setContentRect(_allRows);
    // setContentRect() has already sent a view beyond the new rows to the start. This catches one
    // that lies inside them but too near the end: with 1000 units of rows and a viewport of 400, a
    // view at 750 goes back to 600.
    if (along(_scrollController->scrollPosition()) > lastPosition())
        _scrollController->scrollTo({ _isVertical ? 0 : lastPosition(), 0 });
    redraw();
}

void ScrollListBase::addExtraContent(Ref<DisplayObject> content)
{
    _extraLayer->addChild(std::move(content));
}

void ScrollListBase::setListMask(Ref<DisplayObject> mask)
{
    _rowsLayer->setMask(_extraLayer->addChild(std::move(mask)));
}

std::vector<Ref<DisplayObject>> ScrollListBase::liveRows() const
{
    std::vector<Ref<DisplayObject>> objects;
    for (const auto& [index, object] : _liveRows)
        objects.push_back(object);
    return objects;
}

void ScrollListBase::dispose()
{
    _scrollController->removeScrollControll();
    off(Event::FRAME, this, &ScrollListBase::readyAhead);
    releaseRows();
    FrameRateUtil::exitScrolling();
}

void ScrollListBase::scrollToRow(std::size_t index, bool animated)
{
    const double position = std::min(startOf(_rowRects[index]), lastPosition());
    _scrollController->scrollTo(_isVertical ? Point { 0, position } : Point { position, 0 }, animated);
    // A jump sends no signal, so the rows at the new place have to be bound here.
    redraw();
}

double ScrollListBase::lastPosition() const
{
    return std::max(0.0, endOf(_allRows) - along({ viewport().width, viewport().height }));
}

void ScrollListBase::stackRows()
{
    _rowRects.clear();
    _allRows = {};
    for (std::size_t index = 0; index < rowCount(); ++index) {
        // The measured position is kept as an offset and does not count towards the total: after a
        // row 80 high, one 100 high with an offset of 5 starts at 85, and the total is 180.
        const Rect row = measureRow(index);
        if (_isVertical) {
            _rowRects.push_back(row.translated({ 0, _allRows.height }));
            _allRows = { 0, 0, std::max(_allRows.width, row.width), _allRows.height + row.height };
        } else {
            _rowRects.push_back(row.translated({ _allRows.width, 0 }));
            _allRows = { 0, 0, _allRows.width + row.width, std::max(_allRows.height, row.height) };
        }
    }
}

void ScrollListBase::redraw()
{
    if (!_content->scrollRect())
        return;

    // Collected first, since release() erases from the map being walked. Rows are kept until they
    // are a quarter of the viewport away, so small movements back and forth do not remake them:
    // with a view from 1000 to 1400, a row goes once it ends before 900 or starts after 1500.
    std::vector<std::size_t> gone;
    for (const auto& [index, object] : _liveRows) {
        if (!isWithin(_rowRects[index], bindingAhead()))
            gone.push_back(index);
    }
    for (const auto index : gone) {
        if (_liveRows.contains(index))
            release(index);
    }

    for (auto index = firstWithin(0); index < _rowRects.size() && !isPast(_rowRects[index], 0); ++index) {
        if (!_liveRows.contains(index))
            bind(index);
    }
    on(Event::FRAME, this, &ScrollListBase::readyAhead);
}

void ScrollListBase::scroll()
{
    // Moving, the list binds the rows as they come within reach, so that they are ready before they show.
    redraw();
    while (const auto index = nextAhead())
        bind(*index);
}

void ScrollListBase::readyAhead()
{
    if (const auto index = nextAhead()) {
        bind(*index);
        return;
    }
    // Those in view are pictured as they are painted.
    std::vector<const DisplayObject*> beyondView;
    for (const auto& [index, row] : _liveRows) {
        if (!isWithin(_rowRects[index], 0))
            beyondView.push_back(row.get());
    }
    // With nothing left to picture the listener goes, so a resting list does no work each frame;
    // redraw() puts it back.
    if (!pictureRowsAhead(beyondView))
        off(Event::FRAME, this, &ScrollListBase::readyAhead);
}

double ScrollListBase::bindingAhead() const
{
    const Rect window = *_content->scrollRect();
    return BIND_AHEAD * (_isVertical ? window.height : window.width);
}

bool ScrollListBase::isPast(const Rect& row, double margin) const
{
    return startOf(row) > endOf(*_content->scrollRect()) + margin;
}

bool ScrollListBase::isWithin(const Rect& row, double margin) const
{
    return endOf(row) >= startOf(*_content->scrollRect()) - margin && !isPast(row, margin);
}

// The search needs the row ends in ascending order, so an offset from measureRow() must not put a
// row's end before that of its predecessor. When no row qualifies the result is the row count,
// which ends the callers' loops at once.
std::size_t ScrollListBase::firstWithin(double margin) const
{
    // The rows are stacked in order, so the first is found without walking those before it: a frame costs the same
    // however far down a long list it shows.
    const auto first = std::ranges::partition_point(
        _rowRects, [&](const Rect& row) { return endOf(row) < startOf(*_content->scrollRect()) - margin; });
    return static_cast<std::size_t>(first - _rowRects.begin());
}

std::optional<std::size_t> ScrollListBase::nextAhead() const
{
    if (!_content->scrollRect())
        return std::nullopt;
    const double ahead = bindingAhead();
    for (auto index = firstWithin(ahead); index < _rowRects.size() && !isPast(_rowRects[index], ahead); ++index) {
        if (!_liveRows.contains(index))
            return index;
    }
    return std::nullopt;
}

void ScrollListBase::bind(std::size_t index)
{
    const auto object = createRow(index);
    object->setPosition(_rowRects[index].topLeft());
    object->setCacheAsBitmap(true);
    _liveRows[index] = object;
    _rowsLayer->addChild(object);
}

void ScrollListBase::releaseRows()
{
    while (!_liveRows.empty())
        release(_liveRows.begin()->first);
}

void ScrollListBase::release(std::size_t index)
{
    // The index has to be live, as an empty node has no value to take. The entry goes before
    // releaseRow() hands the object on, so the map does not hold an object that was given back.
    const auto object = _liveRows.extract(index).mapped();
    _rowsLayer->removeChild(object);
    releaseRow(index, object);
}

std::optional<std::size_t> ScrollListBase::rowHolding(const DisplayObject& object) const
{
    for (const auto& [index, row] : _liveRows) {
        const auto sprite = as<Sprite>(row);
        if (sprite ? sprite->contains(object) : row.get() == &object)
            return index;
    }
    return std::nullopt;
}

void ScrollListBase::beginTap(const TouchEvent& touch)
{
    _tapOrigin.reset();
    if (rowHolding(touch.target()))
        _tapOrigin = globalToLocal(touch.stagePoint());
}

void ScrollListBase::followTap(const TouchEvent& touch)
{
    if (_tapOrigin && std::abs(along(globalToLocal(touch.stagePoint()) - *_tapOrigin)) >= TAP_TOLERANCE)
        _tapOrigin.reset();
}

void ScrollListBase::endTap(const TouchEvent& touch)
{
    // The release may itself be the movement that goes too far, so it is judged first. The origin
    // is then cleared whether or not a row was hit, and the row reported is the one under the
    // release.
    followTap(touch);
    const auto index = rowHolding(touch.target());
    if (std::exchange(_tapOrigin, std::nullopt) && index)
        rowTapped(*index, _liveRows.at(*index));
}

}
