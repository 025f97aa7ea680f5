/*
 * Shows the presenter's three groups of people as one scrolling list, below a header that goes
 * back, searches or sorts. Rows have a single source, drawRows, which rebuilds them all from the
 * presenter's groups and the search bar's filter; changing the filter, closing the search bar and
 * toggling the sort all lead there. A long list is filed over several frames, so rows wait until
 * the presenter says that it is done. A chosen row goes straight to the presenter.
 */
#include "ui/opponents/UserSelectionScreen.h"

#include "base/Text.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UserProfileDataModel.h"
#include "platform/display/Stage.h"
#include "ui/opponents/FriendElementView.h"
#include "ui/opponents/FriendSearchBar.h"
#include "ui/opponents/UserSelectionPresenter.h"
#include "ui/toolkit/PooledLists.h"

namespace ombrix {

namespace {

constexpr Color STAGE_COLOR = 0xFFFFFF;

// The header's controls.
constexpr double BACK_RIGHT = 100;
constexpr double SEARCH_LEFT = 500;
// Taps are told apart by x alone, in the header's own coordinates: 99 goes back, 100 to 500 does
// nothing, 520 opens or closes the search, and 540 or more changes the order.
constexpr double SORT_LEFT = 540;

constexpr int SEARCH_BAR_FRAMES = 10;
/// The list reaches a little past the foot of the screen.
constexpr double LIST_OVERHANG = 3;

// Each section puts its header row in the list even when nobody stands below it. drawRows relies
// on this number to recognise an empty list, so it has to match the calls to addSection.
constexpr int SECTION_COUNT = 3;
constexpr double SECTION_HEADER_HEIGHT = 75;
constexpr double HINT_GAP = 40;

}

UserSelectionScreen::UserSelectionScreen()
    : UserSelectionScreen(make<UserSelectionPresenter>(), "KIV_CONTACTS_LABEL")
{
}

FacebookUserSelectionScreen::FacebookUserSelectionScreen()
    : UserSelectionScreen(make<FacebookUserSelectionPresenter>(), "FACEBOOK_FRIENDS_LABEL")
{
}

UserSelectionScreen::UserSelectionScreen(Ref<UserSelectionPresenter> presenter, const char* titleId)
    : _presenter(std::move(presenter))
    , _titleId(titleId)
{
    _enableScrollCreation = false;
    // back() is virtual, so on the friends' screen this runs the friends' own way of leaving.
    _backCallback = [this] { _presenter->back(); };
}

void UserSelectionScreen::createHeader()
{
    Stage::instance().setColor(STAGE_COLOR);

    _header = make<MovieClip>("opponentSelection.HeaderSelection");
    _header->setScale(_currentScale);
    // The header takes every tap itself, and onHeaderTapped works out from its x which control was
    // meant.
    _header->setTouchChildren(false);
    _header->on(TouchEvent::CLICK, this, &UserSelectionScreen::onHeaderTapped);
    TranslationManager::setText(_header->textField("opponentClass"), _titleId);

    _searchBar = make<FriendSearchBar>();
    _searchBar->setScale(_currentScale);
    // Closed, it lies wholly under the header, so nothing of it needs painting.
    _searchBar->setVisible(false);
    _searchBar->onChange.add(this, &UserSelectionScreen::drawRows);
}

void UserSelectionScreen::drawHeader()
{
    // Goes in before the base class draws the header, so that the header covers the bar while it
    // is closed and it slides out from underneath.
    addChild(_searchBar);
    BaseScreen::drawHeader();
    drawSortIcon();
}

void UserSelectionScreen::drawSortIcon()
{
    _header->child<MovieClip>("azClock")->gotoAndStop(_presenter->isSortedAlphabetically() ? "name" : "time");
}

void UserSelectionScreen::drawContent()
{
    // Starts without rows or size: placeList gives it its viewport, and drawRows fills it now or
    // after the last slice.
    _list = add<List>(List::Rows {}, Rect {}, make<DynamicPool<FriendElementView>>(), &FriendElementView::setModel,
        make<DynamicPool<UserSelectionAnchorHeader>>(), &UserSelectionAnchorHeader::setModel);
    _list->setScale(_currentScale);
    _list->elementClicked.add(_presenter.get(), &UserSelectionPresenter::onOpponentChosen);
    placeList(headerBottom());
    if (_presenter->isFiled())
        drawRows();
    else
        on(Event::FRAME, this, &UserSelectionScreen::fileMore);
}

void UserSelectionScreen::fileMore()
{
    // The screen's first frame paints all of it, so filing waits for the next.
    if (std::exchange(_isFirstFrame, false))
        return;
    if (!_presenter->fileMore())
        return;
    // Without this the rows would be rebuilt on each further frame.
    off(Event::FRAME, this, &UserSelectionScreen::fileMore);
    drawRows();
}

void UserSelectionScreen::placeList(double top)
{
    _list->setY(top);
    placeNobodyHint();
    // The viewport is in the list's own units, so the stage height left below the top is divided
    // by the scale. With a height of 1000, a top of 200 and a scale of 2, it is 400 + 3 = 403.
    _list->setViewport(
        { 0, 0, UIUtils::DEFAULT_WIDTH, (UIUtils::currentHeight() - top) / _currentScale + LIST_OVERHANG });
}

void UserSelectionScreen::placeNobodyHint()
{
    // Clears the three section headers and a gap: 3 * 75 + 40 = 265 list units below the list's
    // top, which is 530 on the stage at a scale of 2.
    if (_nobodyHint)
        _nobodyHint->setY(_list->y() + (SECTION_COUNT * SECTION_HEADER_HEIGHT + HINT_GAP) * _currentScale);
}

void UserSelectionScreen::drawRows()
{
    // The search and sort controls work while people are still being filed. Their calls end here,
    // and fileMore draws later with whatever filter and order hold by then.
    if (!_presenter->isFiled())
        return;
    const auto filter = _searchBar->currentFilter();
    List::Rows rows;
    const auto addSection = [&](UserSelectionAnchorHeader::Section section, const auto& people) {
        rows.emplace_back(section);
        for (const auto& person : people) {
            // An empty filter lets everybody through. Only the name is lowered here, so the filter
            // has to be in lower case to match.
            if (filter.empty() || ombrix::contains(toLower(person->displayName()), filter))
                rows.emplace_back(person);
        }
    };
    addSection(UserSelectionAnchorHeader::TOP, _presenter->getPlayingList());
    addSection(UserSelectionAnchorHeader::MIDDLE, _presenter->getContactList());
    addSection(UserSelectionAnchorHeader::BOTTOM, _presenter->getPlayingAgainstUserList());
    // Three rows are just the three section headers.
    const bool isEmpty = rows.size() == SECTION_COUNT;
    if (isEmpty && !_nobodyHint) {
        _nobodyHint = make<MovieClip>("opponentSelection.NobodyHint");
        // Directly in front of the list, and behind whatever already lay above it.
        addChildAt(_nobodyHint, childIndex(*_list) + 1);
        _nobodyHint->setScale(_currentScale);
        _nobodyHint->setTouchable(false);
        placeNobodyHint();
    }
    if (_nobodyHint) {
        _nobodyHint->setVisible(isEmpty);
        // The first frame is for having nobody at all, the second for a search that matches
        // nobody.
        _nobodyHint->gotoAndStop(filter.empty() ? 1 : 2);
    }
    _list->setDataProvider(std::move(rows));
}

void UserSelectionScreen::onHeaderTapped(const TouchEvent& touch)
{
    const double x = touch.localPoint().x;
    if (x >= BACK_RIGHT && x <= SEARCH_LEFT)
        return;

    SoundManager::instance().play(SoundBundler::SoundClick);
    if (x < BACK_RIGHT)
        _presenter->back();
    else if (x < SORT_LEFT)
        toggleSearchBar();
    else
        toggleSort();
}

void UserSelectionScreen::toggleSearchBar()
{
    // Whether the slide exists is also the record of whether the bar is open. On closing, the bar
    // is reset before the rows are drawn, so that they follow the filter as the reset leaves it.
    if (_searchBarSlide) {
        _searchBarSlide.reset();
        _searchBar->setY(0);
        _searchBar->setVisible(false);
        _searchBar->reset();
        placeList(headerBottom());
        drawRows();
    } else {
        // The list makes room at once, while the bar takes ten frames to slide into the gap.
        placeList(headerBottom() + _searchBar->height());
        _searchBar->setVisible(true);
        _searchBarSlide.emplace().startAnimation(
            _header->height(), { { .element = _searchBar, .duration = SEARCH_BAR_FRAMES, .bump = true } });
    }
    _presenter->trackSort("search");
}

void UserSelectionScreen::toggleSort()
{
    // Comes first, as both the icon and the rows read the order from the presenter.
    _presenter->toggleSort();
    drawSortIcon();
    drawRows();
}

void UserSelectionScreen::removedFromStage()
{
    // Gives back the colour that createHeader replaced, since the stage is shared with the other
    // screens.
    Stage::instance().setColor(UIUtils::DEFAULT_STAGE_COLOR);
    BaseScreen::removedFromStage();
    _list->dispose();
}

}
