#pragma once

#include "platform/display/Sprite.h"
#include "ui/home/PvpListPresenter.h"
#include "ui/home/SwipeGestureListener.h"

namespace ombrix {

class PvpDropDownMenuView;
class PvpElementView;

/// The rows of the home screen and their one panel. It lies directly in the scrolled content, and takes every tap on a
/// row to its action.
class PvpListView : public Sprite {
public:
    explicit PvpListView(Ref<PvpListPresenter> presenter);

    void setScrollController(const Ref<ScrollController>& scroller);

    /// Closes the panel and shows these rows, in the views of the earlier ones as far as those go.
    void bind(const PvpListPresenter::Rows& models);

    /// Tells the scroller that the content has another height; a view past its new end springs back.
    void remeasure();

    /// The player wants to play the match at that position.
    Signal<int> playSelected;

private:
    void init() override;
    Ref<PvpElementView> makeRow();
    bool isInSight(std::size_t position) const;
    /// Binds a few of the rows out of sight, or once all are bound pictures a few, until none is left.
    void readyFurtherRows();
    std::vector<Ref<PvpElementView>> shownRows() const;
    /// Leaves `gap` under the selected row.
    void stackRows(double gap = 0);

    void onRowTapped(const Ref<PvpElementView>& row, double x);
    void deleteRow(const Ref<PvpElementView>& row);

    void togglePanel(const Ref<PvpElementView>& row);
    void openPanel(const Ref<PvpElementView>& row, const Ref<PvpViewModel>& model);
    void scrollToPanel();
    void removeSpacer();
    void closePanel();
    void followClosingPanel();
    void closePanelAtOnce();
    void onPanelTapped(const TouchEvent& touch);

    Ref<PvpListPresenter> _presenter;
    Ref<ScrollController> _scroller;
    SwipeGestureListener _swipes;
    /// By position. Those that are deleted or spare have no parent.
    std::vector<Ref<PvpElementView>> _rows;
    /// Rows out of sight that wait for their view model, in order.
    std::vector<std::pair<Ref<PvpElementView>, Ref<PvpViewModel>>> _unboundRows;
    Ref<PvpElementView> _selectedRow;
    Ref<PvpDropDownMenuView> _panel;
    Ref<Shape> _spacer;
};

}
