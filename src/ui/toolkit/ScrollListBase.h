#pragma once

#include "platform/display/Sprite.h"
#include "ui/toolkit/ScrollController.h"

#include <map>

namespace ombrix {

enum class ScrollListOrientation { Vertical, Horizontal };

/// The part of a ScrollList that does not depend on what its rows are. Only the rows in view, and those about to come
/// into it, have a display object, and each of those is painted from a cached bitmap, which those about to come into
/// view have taken ahead.
class ScrollListBase : public Sprite {
public:
    /// The viewport, in the list's own units. A change scrolls back to the start.
    Rect viewport() const { return _scrollController->containerViewport(); }
    void setViewport(const Rect& viewport);

    /// Measures the same rows again, and makes their objects anew.
    void refresh();

    /// Decoration below the rows, which scrolls with them.
    void addExtraContent(Ref<DisplayObject> content);
    void setListMask(Ref<DisplayObject> mask);

    ScrollController& scrollController() const { return *_scrollController; }

    /// The objects of the rows in view and of those about to come into it, in the rows' order.
    std::vector<Ref<DisplayObject>> liveRows() const;

    /// Hands the rows' objects back and restores the frame rate. For the owner to call when it leaves the stage.
    void dispose();

protected:
    ScrollListBase(ScrollListOrientation orientation, const Rect& viewport);

    void init() override;
    void scrollToRow(std::size_t index, bool animated);
    void releaseRows();

private:
    virtual std::size_t rowCount() const = 0;
    virtual Rect measureRow(std::size_t index) const = 0;
    virtual Ref<DisplayObject> createRow(std::size_t index) = 0;
    virtual void releaseRow(std::size_t index, const Ref<DisplayObject>& object) = 0;
    virtual void rowTapped(std::size_t index, const Ref<DisplayObject>& object) = 0;

    double along(Point point) const { return _isVertical ? point.y : point.x; }
    double startOf(const Rect& rect) const { return along(rect.topLeft()); }
    double endOf(const Rect& rect) const { return along({ rect.right(), rect.bottom() }); }
    double lastPosition() const;

    void stackRows();
    /// Binds the rows that have come into view, and lets go of those that are out of reach.
    void redraw();
    void scroll();
    /// Binds one of the rows just beyond the view a frame, and once all are, pictures a few a frame.
    void readyAhead();
    void bind(std::size_t index);
    /// How far beyond the view rows are bound ahead.
    double bindingAhead() const;
    bool isPast(const Rect& row, double margin) const;
    bool isWithin(const Rect& row, double margin) const;
    /// The first row that reaches that far before the view's start.
    std::size_t firstWithin(double margin) const;
    /// A row just beyond the view that has yet to be bound.
    std::optional<std::size_t> nextAhead() const;
    void release(std::size_t index);

    std::optional<std::size_t> rowHolding(const DisplayObject& object) const;
    void beginTap(const TouchEvent& touch);
    void followTap(const TouchEvent& touch);
    void endTap(const TouchEvent& touch);

    bool _isVertical;
    Rect _initialViewport;
    Ref<Sprite> _content = add<Sprite>();
    Ref<Sprite> _extraLayer = _content->add<Sprite>();
    Ref<Sprite> _rowsLayer = _content->add<Sprite>();
    Ref<ScrollController> _scrollController = make<ScrollController>();
    std::vector<Rect> _rowRects;
    Rect _allRows;
    std::map<std::size_t, Ref<DisplayObject>> _liveRows;
    std::optional<Point> _tapOrigin;
};

}
