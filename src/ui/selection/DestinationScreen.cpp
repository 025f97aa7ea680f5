/*
 * Builds the two-column grid, brings it in with an animation and only then lets it scroll.
 * drawContent() places every tile at its final spot, playEntrance() pushes the first few down and
 * slides them back, and the end of that animation calls startScrolling(). Each tile is a live view
 * or, on Android, a snapshot; listenTo() gives both the same tap handling.
 */
#include "ui/selection/DestinationScreen.h"

#include "logic/DeviceUtil.h"
#include "logic/controller/TutorialController.h"
#include "logic/presentation/SoundBundler.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "ui/selection/DestinationElementView.h"
#include "ui/selection/DestinationPresenter.h"
#include "ui/selection/TutorialHeader.h"
#include "ui/tutorial/SelectionTutorialOverlays.h"

namespace ombrix {

namespace {

constexpr auto TITLE = "SELECT_DESTINATION_TITLE";
constexpr double BACK_ZONE_WIDTH = 120;

constexpr double CONTENT_GAP = 20;
constexpr double LIST_TOP = 40;
constexpr double LIST_BOTTOM_MARGIN = 30;
constexpr std::size_t COLUMNS = 2;
constexpr double COLUMN_GAP = 5;
constexpr double ROW_GAP = 10;

constexpr int RISING_TILES = 6;
constexpr double RISE = 952;
constexpr int RISE_FRAMES = 14;
constexpr int RISE_STAGGER = 4;

}

DestinationScreen::DestinationScreen()
    : _presenter(make<DestinationPresenter>())
    , _isInTutorial(TutorialController::instance().isInTutorialMode())
{
    // Holds scrolling back during the entrance; startScrolling() raises the flag again.
    _enableScrollCreation = false;
    // The tutorial's header has no way back, but the back callback still works there: it skips the
    // tutorial.
    if (_isInTutorial)
        _backCallback = [] { TutorialController::instance().skipTutorial(); };
    else
        _backCallback = [this] { _presenter->back(); };
}

void DestinationScreen::createHeader()
{
    _header = make<Sprite>();
    _header->setName("header");
    _header->setScale(_currentScale);
    if (_isInTutorial) {
        _header->add<TutorialHeader>(TITLE);
        return;
    }

    const auto band = _header->add<MovieClip>("typeSelection.HeaderDestination");
    // Cancels the artwork's own offset: a top left of (-5, 3) puts the band at (5, -3), so that it
    // starts at the header's origin.
    band->setPosition(Point() - band->localBounds().topLeft());
    band->setTouchChildren(false);
    TranslationManager::setText(band->textField("findOpponent"), TITLE);
    band->on(TouchEvent::CLICK, this, [this](const TouchEvent& touch) {
        if (touch.localPoint().x >= BACK_ZONE_WIDTH * _currentScale)
            return;
        SoundManager::instance().play(SoundBundler::SoundClick);
        _presenter->back();
    });
}

void DestinationScreen::drawContent()
{
    BaseScreen::drawContent();
    const auto list = _container->add<Sprite>();
    list->setY(LIST_TOP);
    for (std::size_t position = 0; position < _presenter->getDestinations().size(); ++position) {
        const auto tile = list->addChild(createTile(position));
        // Position 5 falls in column 1 of row 2. With tiles of 300 by 200 it stands at x = 5 + 305
        // = 310 and y = 2 * 210 = 420.
        const auto column = static_cast<int>(position % COLUMNS);
        const auto row = static_cast<int>(position / COLUMNS);
        tile->setPosition(COLUMN_GAP + column * (tile->width() + COLUMN_GAP), row * (tile->height() + ROW_GAP));
    }
    // Centring needs the full width, so it follows the loop: a container 600 wide on a screen of
    // 640 starts at 20.
    _container->setPosition((UIUtils::currentWidth() - _container->width()) / 2, headerBottom() + CONTENT_GAP);
    playEntrance(*list);

    if (_isInTutorial)
        add<DestinationTutorialOverlay>();
}

Ref<Sprite> DestinationScreen::createTile(std::size_t position)
{
    const auto view = make<DestinationElementView>(_presenter->getDestinations()[position]);
    if (DeviceUtil::isAndroid())
        return listenTo(make<DestinationElementBitmap>(view), position);
    view->setCacheAsBitmap(true);
    return listenTo(view, position);
}

// A template because reveal() belongs to each tile class and not to Sprite. The cast in the
// handler holds since the handler sits on that very tile.
template<class Tile>
Ref<Tile> DestinationScreen::listenTo(Ref<Tile> tile, std::size_t position)
{
    tile->setName(_presenter->getDestinations()[position]->iconName());
    tile->on(TouchEvent::CLICK, this, [this, position](const TouchEvent& touch) {
        // Asked at each tap, not once when the tile is made, so that a tile can pass from
        // unwrapping to choosing.
        if (_presenter->getDestinations()[position]->isNew()) {
            SoundManager::instance().play(SoundBundler::SoundDestinationNewUnwrap);
            static_cast<Tile&>(touch.currentTarget()).reveal();
            _presenter->onDestinationOpened(position);
        } else {
            SoundManager::instance().play(SoundBundler::SoundClick);
            _presenter->onDestinationSelected(position);
        }
    });
    return tile;
}

void DestinationScreen::playEntrance(const Sprite& list)
{
    std::vector<ElementTransitionAnimation::Slide> slides;
    // Shorter lists move just the tiles they have. With six, the delays run from 0 to 20 frames,
    // and the last slide of 14 ends at frame 34.
    for (int i = 0; i < std::min(list.numChildren(), RISING_TILES); ++i) {
        list.childAt(i)->moveBy(0, RISE);
        slides.push_back(
            { .element = list.childAt(i), .duration = RISE_FRAMES, .delay = i * RISE_STAGGER, .bump = true });
    }
    _entrance.startAnimation(-RISE, slides, [this] { startScrolling(); });
}

void DestinationScreen::startScrolling()
{
    // The player may have left before the animation ended.
    if (!isOnStage())
        return;
    // Measured now that the tiles are back up, as the 952 of the entrance would stretch the
    // height. A container 1800 high at scale 1.5 gives 1200 + 30 = 1230.
    addShapeForScrolling(_container->height() / _currentScale + LIST_BOTTOM_MARGIN);
    _enableScrollCreation = true;
    enableScrollController();
}

}
