/*
 * Lays out the match rows, binds them to their models and turns taps into actions. bind reuses row
 * views by position, gives those near the stage their model at once and leaves the others to a
 * frame listener, which afterwards has pictures readied. A tap goes through actionAt, which weighs
 * the row's state and the finger's x, and ends at the presenter, the play signal or the panel. One
 * panel serves the whole list: _selectedRow marks where it is open, and stackRows keeps the gap
 * beneath that row.
 */
#include "ui/home/PvpListView.h"

#include "base/Lists.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"
#include "logic/presentation/FrameRateUtil.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/Stage.h"
#include "ui/home/PvpDropDownMenuView.h"
#include "ui/home/PvpElementView.h"
#include "ui/toolkit/PicturesAhead.h"
#include "ui/toolkit/ScrollController.h"
#include "ui/toolkit/UIButtonUtils.h"

#include <span>

namespace ombrix {

namespace {

// A row's origin is the middle of its top edge, so half the width puts its left edge at 0. The x
// of a tap is counted from that middle too.
constexpr double ROW_X = UIUtils::DEFAULT_WIDTH / 2;

// The tap zones, from the middle of a row.
constexpr double PICTURE_RIGHT = -200;
constexpr double PANEL_LEFT = -100;
constexpr double BUTTON_LEFT = 140;
constexpr double DELETE_LEFT = 150;

/// Rows further than this from the stage's edges, in stage pixels, are bound over the frames after the others, a few
/// a frame, so that a long list shows at once. They are all bound long before a flick can bring one into sight.
constexpr double SIGHT_MARGIN = 300;
constexpr std::size_t ROWS_BOUND_PER_FRAME = 8;

constexpr double PANEL_HEIGHT = 126;
/// The rows close over a folding panel once it is lower than this.
constexpr double FOLDED_PANEL_HEIGHT = 90;
constexpr double ROOM_BELOW_LAST_PANEL = 100;
constexpr Color WHITE = 0xFFFFFF;

enum class Action { None, Profile, Panel, Play, Nudge, Delete, Keep };

// On the player's turn, x = -250 is the profile, -150 nothing, 0 the panel and 200 play. On the
// opponent's turn or a blocked row, 200 does nothing. An ended row is one large delete button,
// which is why the states are tested before the zones.
Action actionAt(const std::string& state, double x)
{
    if (state == PvpElementView::GAME_OVER)
        return Action::Delete;
    if (state == PvpElementView::DELETE)
        return x > DELETE_LEFT ? Action::Delete : Action::Keep;
    if (x <= PANEL_LEFT)
        return x < PICTURE_RIGHT ? Action::Profile : Action::None;

    if (state == KivMultiplayerGame::OPPONENT_TURN_NUDGE)
        return x > BUTTON_LEFT ? Action::Nudge : Action::Panel;
    if (state == KivMultiplayerGame::MY_TURN || state == KivMultiplayerGame::MY_TURN_NEW)
        return x > BUTTON_LEFT ? Action::Play : Action::Panel;
    return x < BUTTON_LEFT ? Action::Panel : Action::None;
}

void playClick()
{
    SoundManager::instance().play(SoundBundler::SoundClick);
}

// The cast holds because only makeRow registers the listeners that use this, each on a row.
PvpElementView& rowOf(const TouchEvent& touch)
{
    return static_cast<PvpElementView&>(touch.currentTarget());
}

}

PvpListView::PvpListView(Ref<PvpListPresenter> presenter)
    : _presenter(std::move(presenter))
{
}

void PvpListView::init()
{
    // Added before any row, so the rows are drawn over it.
    _panel = add<PvpDropDownMenuView>();
    _panel->setX(ROW_X);
    _panel->on(TouchEvent::CLICK, this, &PvpListView::onPanelTapped);
    // White, so that the room it makes below the last row's panel reads as more of the list.
    _spacer = make<Shape>(Rect { 0, 0, UIUtils::DEFAULT_WIDTH, ROOM_BELOW_LAST_PANEL }, WHITE);
}

// Has to be called before a panel can be opened: remeasure does without a scroller, but scrolling
// to the last row's panel does not.
void PvpListView::setScrollController(const Ref<ScrollController>& scroller)
{
    _scroller = scroller;
    _swipes.setScrollController(scroller);
}

void PvpListView::bind(const PvpListPresenter::Rows& models)
{
    while (_rows.size() < models.size())
        _rows.push_back(makeRow());

    // Pairs left from an earlier bind would otherwise put old models into rows that have since
    // been given new ones.
    _unboundRows.clear();
    for (std::size_t position = 0; position < _rows.size(); ++position) {
        const auto& row = _rows[position];
        // Spare views leave the display but stay in _rows, ready for a longer list.
        if (position >= models.size()) {
            removeChild(row);
            continue;
        }
        if (!row->parent())
            addChild(row);
        row->setListPosition(static_cast<int>(position));
        if (isInSight(position))
            row->setModel(models[position]);
        else
            _unboundRows.emplace_back(row, models[position]);
    }
    // Also stacks the rows, so it has to follow the loop that settles which of them are shown.
    closePanelAtOnce();
    on(Event::FRAME, this, &PvpListView::readyFurtherRows);
}

// Reckons from the position, not from the row's y, because bind asks before the rows are stacked.
// With an unscaled list at the top of a stage 1000 high, row 11 starts at 1243, within the limit
// of 1300, and row 12 at 1356 has to wait. Without a stage there is nothing to measure against,
// and the row is bound at once.
bool PvpListView::isInSight(std::size_t position) const
{
    const auto* stage = this->stage();
    if (!stage)
        return true;
    const double top = localToGlobal({ 0, static_cast<double>(position) * PvpElementView::HEIGHT }).y;
    const double bottom = localToGlobal({ 0, static_cast<double>(position + 1) * PvpElementView::HEIGHT }).y;
    return bottom > -SIGHT_MARGIN && top < stage->stageHeight() + SIGHT_MARGIN;
}

void PvpListView::readyFurtherRows()
{
    if (!_unboundRows.empty()) {
        // Twenty waiting rows take three frames, with 8, 8 and 4. Picturing starts on the frame
        // after that, so one frame never does both.
        const auto count = std::min(ROWS_BOUND_PER_FRAME, _unboundRows.size());
        for (const auto& [row, model] : std::span(_unboundRows).first(count))
            row->setModel(model);
        _unboundRows.erase(_unboundRows.begin(), _unboundRows.begin() + static_cast<std::ptrdiff_t>(count));
        return;
    }
    const auto* stage = this->stage();
    // The listener stays on, and tries again once there is a stage.
    if (!stage)
        return;
    const double middle = stage->stageHeight() / 2;
    std::vector<std::pair<double, const PvpElementView*>> byDistance;
    // Measured anew on each frame, since the player may be scrolling meanwhile.
    for (const auto& row : shownRows())
        byDistance.emplace_back(std::abs(row->localToGlobal({ 0, PvpElementView::HEIGHT / 2 }).y - middle), row.get());
    std::ranges::sort(byDistance, {}, &std::pair<double, const PvpElementView*>::first);
    // Once all are bound, the rows are pictured, nearest to the view first.
    const auto nearestFirst
        = mapped(byDistance, [](const auto& entry) -> const DisplayObject* { return entry.second; });
    if (!pictureRowsAhead(nearestFirst))
        off(Event::FRAME, this, &PvpListView::readyFurtherRows);
}

Ref<PvpElementView> PvpListView::makeRow()
{
    auto row = make<PvpElementView>();
    row->setX(ROW_X);
    row->on(TouchEvent::CLICK, this,
        [this](const TouchEvent& touch) { onRowTapped(retain(&rowOf(touch)), touch.localPoint().x); });
    UIButtonUtils::registerSpriteWithCallbacks(
        row, this, [](const TouchEvent& touch) { rowOf(touch).overButton(touch.localPoint().x); },
        [](const TouchEvent& touch) { rowOf(touch).outButton(); });
    _swipes.listenTo(*row);
    return row;
}

std::vector<Ref<PvpElementView>> PvpListView::shownRows() const
{
    return filtered(_rows, &PvpElementView::parent);
}

// With a gap of 126 under the first row, the second lies at 113 + 126 = 239 and the third at 352.
// Deleted and spare rows take no room.
void PvpListView::stackRows(double gap)
{
    double y = 0;
    for (const auto& row : shownRows()) {
        row->setY(y);
        y += PvpElementView::HEIGHT + (row == _selectedRow ? gap : 0);
    }
}

void PvpListView::remeasure()
{
    if (_scroller)
        _scroller->setContentRect(std::nullopt, true);
}

void PvpListView::onRowTapped(const Ref<PvpElementView>& row, double x)
{
    switch (actionAt(row->state(), x)) {
    case Action::None:
        return;
    case Action::Profile:
        playClick();
        return _presenter->onProfileSelected(row->listPosition());
    case Action::Panel:
        return togglePanel(row);
    case Action::Play:
        playClick();
        return playSelected.dispatch(row->listPosition());
    case Action::Nudge:
        playClick();
        // The row changes first, so a second tap finds the opponent's plain turn and sends no
        // second nudge.
        row->nudge();
        return _presenter->onNudgeOpponent(row->listPosition());
    case Action::Delete:
        playClick();
        return deleteRow(row);
    case Action::Keep:
        return row->toggleDelete(false);
    }
}

void PvpListView::deleteRow(const Ref<PvpElementView>& row)
{
    _presenter->onDeletePvp(row->listPosition());
    // The view is taken off the display but not out of _rows, which keeps the indices equal to the
    // presenter's. It has to go before the rows are stacked, or its place would stay empty.
    removeChild(row);
    closePanelAtOnce();
    remeasure();
}

void PvpListView::togglePanel(const Ref<PvpElementView>& row)
{
    SoundManager::instance().play(SoundBundler::SoundDropDown);
    FrameRateUtil::exitScrolling();
    const auto model = _presenter->getPvpModelFromPosition(row->listPosition());
    // Compares the model, so a tap on another row moves the panel there. A tap during the folding
    // opens it again.
    if (_panel->shouldClose(model))
        closePanel();
    else
        openPanel(row, model);
}

void PvpListView::openPanel(const Ref<PvpElementView>& row, const Ref<PvpViewModel>& model)
{
    // Clears the gap of an earlier row, which may lie above this one and shift it. The new row has
    // to be selected before the stacking, and its y read after it.
    closePanelAtOnce();
    _selectedRow = row;
    stackRows(PANEL_HEIGHT);
    _panel->setY(row->y());
    _panel->setVisible(true);
    _panel->show(model);

    remeasure();
    if (row == shownRows().back())
        scrollToPanel();
    // Only a warning that was still running is reported as seen; openDropDown has stopped it, so
    // opening the panel again reports nothing.
    if (row->openDropDown())
        _presenter->markPvpAsSeen(*model);
}

void PvpListView::scrollToPanel()
{
    // The bottom is read before the spacer is added, so the spacer starts right where the content
    // ends. Both are in the parent's coordinates.
    _spacer->setY(parent()->contentBounds().bottom());
    parent()->addChild(_spacer);
    _scroller->scrollToBottom(true);
}

void PvpListView::removeSpacer()
{
    if (!_spacer->parent())
        return;
    _spacer->removeFromParent();
    // A scroll that is still on its way there would aim past the content's end.
    _scroller->scrollTo(_scroller->scrollPosition());
}

void PvpListView::closePanel()
{
    _panel->hide();
    _selectedRow->closeDropDown();
    removeSpacer();
    // _selectedRow stays set while the panel folds, because stackRows needs it to place the
    // shrinking gap.
    on(Event::FRAME, this, &PvpListView::followClosingPanel);
}

void PvpListView::followClosingPanel()
{
    // At a panel height of 120 the gap is 120; at 88 the rows close up in one step. The scroller
    // is told only then, not on each frame of the folding.
    if (_panel->height() >= FOLDED_PANEL_HEIGHT)
        return stackRows(_panel->height());
    closePanelAtOnce();
    remeasure();
}

// Works whether a panel is open, folding or closed, so bind, deleteRow and openPanel can call it
// without asking. Taking the frame listener off first ends a folding that is under way.
void PvpListView::closePanelAtOnce()
{
    off(Event::FRAME, this, &PvpListView::followClosingPanel);
    _panel->hide();
    _panel->setVisible(false);
    _panel->setY(0);
    if (const auto row = std::exchange(_selectedRow, nullptr))
        row->closeDropDown();
    removeSpacer();
    stackRows();
}

void PvpListView::onPanelTapped(const TouchEvent& touch)
{
    if (!_panel->checkClickTarget(touch.target()))
        return;
    playClick();
    // The selected row is still set during the folding, so a late tap on the chat button finds its
    // match.
    _presenter->onChatSelected(_selectedRow->listPosition());
}

}
