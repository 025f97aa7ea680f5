/*
 * Lists the week's opponents under a heading for each outcome. drawContent() makes and sizes the
 * list, and fillRows() builds its rows from the presenter. The rows are dropped when the screen
 * leaves the stage and built afresh when it returns. The presenter is held weakly, so once it is
 * gone no rows are built and going back does nothing.
 */
#include "ui/weekly/WeeklyOpponentSummaryView.h"

#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "platform/symbols/MovieClip.h"
#include "ui/toolkit/PooledLists.h"
#include "ui/weekly/OpponentRowViews.h"
#include "ui/weekly/WeeklyResultPresenter.h"
#include "ui/weekly/WeeklyViewModels.h"

namespace ombrix {

namespace {

/// The list reaches a little past the foot of the screen.
constexpr double LIST_OVERHANG = 3;

}

WeeklyOpponentSummaryView::WeeklyOpponentSummaryView(const Ref<MobileWeeklyResultPresenter>& presenter)
    : _presenter(presenter)
{
    _enableScrollCreation = false;
    _removeBackCallbackWhenCalled = false;
    _backCallback = [this] { back(); };
}

void WeeklyOpponentSummaryView::createHeader()
{
    _header = make<MovieClip>("settings.DefaultSettingsHeader");
    _header->setScale(_currentScale);
    _header->setTouchChildren(false);
    _header->on(TouchEvent::CLICK, this, [this] {
        SoundManager::instance().play(SoundBundler::SoundClick);
        back();
    });
    TranslationManager::setText(_header->textField("headerTitle"), "WEEKLY_RESULT_GAMES_PLAYED_TITLE");
}

void WeeklyOpponentSummaryView::drawBackground()
{
    drawWhiteBackground();
}

void WeeklyOpponentSummaryView::drawContent()
{
    // Each kind of row has its own pool of views and the setter that fills them. The list starts
    // with no rows and an empty viewport, both set below.
    _list = add<List>(List::Rows {}, Rect {}, make<DynamicPool<OpponentElementView>>(), &OpponentElementView::setModel,
        make<DynamicPool<OpponentAnchorView>>(), &OpponentAnchorView::setModel);
    _list->setScale(_currentScale);
    _list->setY(headerBottom());
    // The viewport is in the list's own units, hence the division. With 1000 pixels below the
    // header and a scale of 2, its height is 1000 / 2 + 3 = 503.
    _list->setViewport(
        { 0, 0, UIUtils::DEFAULT_WIDTH, (UIUtils::currentHeight() - headerBottom()) / _currentScale + LIST_OVERHANG });
    fillRows();
}

void WeeklyOpponentSummaryView::fillRows()
{
    const auto week = _presenter.lock();
    if (!week)
        return;
    List::Rows rows;
    // A group of three opponents adds four rows, the heading first; an empty group adds none, not
    // even its heading.
    const auto addGroup = [&](const char* type, const WeeklyResultPresenter::Opponents& opponents) {
        if (opponents.empty())
            return;
        rows.emplace_back(make<OpponentAnchorViewModel>(type, static_cast<int>(opponents.size())));
        for (const auto& opponent : opponents)
            rows.emplace_back(opponent);
    };
    // The order of these calls is the order of the groups in the list.
    addGroup(OpponentAnchorViewModel::WIN, week->getFriendsWin());
    addGroup(OpponentAnchorViewModel::LOSS, week->getFriendsLoss());
    addGroup(OpponentAnchorViewModel::TIE, week->getFriendsTie());
    _list->setDataProvider(std::move(rows));
}

void WeeklyOpponentSummaryView::removedFromStage()
{
    BaseScreen::removedFromStage();
    // Needs the list that drawContent() makes. If the presenter is gone by the time the screen
    // returns, the list stays empty.
    _list->setDataProvider({});
}

void WeeklyOpponentSummaryView::returnedToStage()
{
    BaseScreen::returnedToStage();
    fillRows();
}

void WeeklyOpponentSummaryView::back()
{
    // The locked reference keeps the presenter alive until the call returns.
    if (const auto week = _presenter.lock())
        week->showWeeklyResultView();
}

}
