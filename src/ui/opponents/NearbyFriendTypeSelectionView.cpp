/*
 * Lists the players found nearby and keeps the list current while the page is on the stage. The
 * presenter calls drawList() on each find; it rebuilds the rows from scratch, and the first find
 * also starts the sheet's move from its searching frame to the list. Rows stay hidden during the
 * first frames of that move, and showList() reveals them at its end.
 */
#include "ui/opponents/NearbyFriendTypeSelectionView.h"

#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UserProfileDataModel.h"
#include "ui/opponents/NearbyOpponentFriendItem.h"
#include "ui/opponents/TypeSelectionPresenter.h"

namespace ombrix {

namespace {

constexpr int SEARCHING_FRAME = 1;
constexpr int LAST_CHANGING_FRAME = 4;
constexpr int LIST_FRAME = 8;

constexpr double ROWS_TOP = 76;
constexpr double PLAY_BUTTON_LEFT = 500;

}

NearbyFriendTypeSelectionView::NearbyFriendTypeSelectionView(TypeSelectionPresenter& presenter)
    : TypeSelectionView(presenter, "NEARBY_OPPONENTS_TITLE")
{
}

void NearbyFriendTypeSelectionView::drawContent()
{
    _sheet = drawSheet("typeSelection.NearbyOpponentView");
    _sheet->setFrameScript(LIST_FRAME, this, &NearbyFriendTypeSelectionView::showList);
    _rows = _sheet->add<Sprite>();
    _rows->setPosition(-MIDDLE, ROWS_TOP);

    presenter().registerNearbyCallback(this, &NearbyFriendTypeSelectionView::drawList);
    // Players found before the page opened bring no callback, so they are drawn here.
    drawList();
}

void NearbyFriendTypeSelectionView::drawList()
{
    const auto players = presenter().getNearbyOpponents();
    if (players.empty())
        return;
    // The first find turns the search into the list, which shows its rows and count when it is in place.
    const bool isSearching = _sheet->currentFrame() == SEARCHING_FRAME;
    if (isSearching)
        _sheet->gotoAndPlay(SEARCHING_FRAME + 1);

    _rows->removeChildren();
    _rows->setVisible(false);
    double y = 0;
    for (std::size_t position = 0; position < players.size(); ++position) {
        // Skipped players still count in `position`: if the first of three is an opponent already,
        // the first row carries position 1, which is what the presenter's unfiltered list expects.
        if (players[position]->hasGameAgainstUser())
            continue;
        const auto row = _rows->add<NearbyOpponentFriendItem>(*players[position]);
        row->setY(y);
        row->on(TouchEvent::CLICK, this,
            [this, position](const TouchEvent& touch) { onRowTapped(position, touch.localPoint().x); });
        y += row->height();
    }
    // On frames 2 to 4 the rows stay hidden until LIST_FRAME; from frame 5 on, a later find shows
    // its rows at once.
    if (_sheet->currentFrame() > LAST_CHANGING_FRAME)
        _rows->setVisible(true);
    if (!isSearching)
        drawCount();
}

void NearbyFriendTypeSelectionView::showList()
{
    _rows->setVisible(true);
    drawCount();
}

void NearbyFriendTypeSelectionView::drawCount()
{
    TranslationManager::setText(_sheet->textField("numberPlayerAnimation.lastPlayed"), "MULTIPEER_PLAYERS_LABEL",
        { { "nb", _rows->numChildren() } });
}

void NearbyFriendTypeSelectionView::onRowTapped(std::size_t position, double x)
{
    // Only the button's end of the row challenges; a tap further left does nothing.
    if (x > PLAY_BUTTON_LEFT) {
        SoundManager::instance().play(SoundBundler::SoundClick);
        presenter().onOpponentSelected(position);
    }
}

void NearbyFriendTypeSelectionView::removedFromStage()
{
    presenter().unregisterNearbyCallback(this, &NearbyFriendTypeSelectionView::drawList);
    TypeSelectionView::removedFromStage();
}

}
