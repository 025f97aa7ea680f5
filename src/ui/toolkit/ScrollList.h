#pragma once

#include "ui/toolkit/ScrollListBase.h"

#include <algorithm>

namespace ombrix {

/// A tap on a row.
template<class Row>
struct ScrollListEvent {
    Ref<DisplayObject> listElement;
    Row data;
};

/// How the rows of a list become display objects.
template<class Row>
struct RowRenderer {
    /// The row's size. Its position is an offset from the place at which it is stacked.
    std::function<Rect(const Row&)> bounds;
    /// For a row that comes into view.
    std::function<Ref<DisplayObject>(const Row&)> create;
    /// Takes back the object of a row that has left the view. Optional.
    std::function<void(const Row&, const Ref<DisplayObject>&)> release = {};
};

/// Any number of rows along one axis, at the cost of those in view. PooledLists.h has ready-made ones.
template<class Row>
class ScrollList : public ScrollListBase {
public:
    using Rows = std::vector<Row>;
    using Click = ScrollListEvent<Row>;

    ScrollList(ScrollListOrientation orientation, Rows rows, const Rect& viewport, RowRenderer<Row> renderer)
        : ScrollListBase(orientation, viewport)
        , _rows(std::move(rows))
        , _renderer(std::move(renderer))
    {
    }

    const Rows& dataProvider() const { return _rows; }

    /// The view stays where it is if the new rows reach that far.
    void setDataProvider(Rows rows)
    {
        releaseRows();
        _rows = std::move(rows);
        refresh();
    }

    /// Brings the first such row to the start of the viewport, or as near as it can come.
    void scrollTo(const Row& row, bool animated = false)
    {
        if (const auto found = std::ranges::find(_rows, row); found != _rows.end())
            scrollToRow(static_cast<std::size_t>(found - _rows.begin()), animated);
    }

    Signal<Click> clicked;

private:
    std::size_t rowCount() const final { return _rows.size(); }
    Rect measureRow(std::size_t index) const final { return _renderer.bounds(_rows[index]); }
    Ref<DisplayObject> createRow(std::size_t index) final { return _renderer.create(_rows[index]); }

    void releaseRow(std::size_t index, const Ref<DisplayObject>& object) final
    {
        if (_renderer.release)
            _renderer.release(_rows[index], object);
    }

    void rowTapped(std::size_t index, const Ref<DisplayObject>& object) final
    {
        clicked.dispatch({ object, _rows[index] });
    }

    Rows _rows;
    RowRenderer<Row> _renderer;
};

}
