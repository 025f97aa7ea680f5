/*
 * Lays out the chosen destination's categories as one column of tiles under a banner, and turns
 * taps into presenter calls. A tile is known by its position in the presenter's list, which its
 * click handler captures and hands back to onTileTapped(). The tutorial flag, read once in the
 * constructor, decides the header, the dimmed tiles and the overlay.
 */
#include "ui/selection/CategoryScreen.h"

#include "logic/controller/TutorialController.h"
#include "logic/presentation/SoundBundler.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/TextField.h"
#include "ui/quiz/CountdownScreen.h"
#include "ui/selection/CategoryElementView.h"
#include "ui/selection/CategoryPresenter.h"
#include "ui/selection/TutorialHeader.h"
#include "ui/tutorial/SelectionTutorialOverlays.h"

namespace ombrix {

namespace {

constexpr auto TITLE = "CATEGORIES_TITLE";
constexpr double BACK_ZONE_WIDTH = 75;
constexpr double BARRED_TILE_ALPHA = 0.25;
constexpr double LIST_BOTTOM_MARGIN = 18;

}

CategoryScreen::CategoryScreen()
    : _presenter(make<CategoryPresenter>())
    , _isInTutorial(TutorialController::instance().isInTutorialMode())
{
    _backCallback = [this] { _presenter->back(); };
}

void CategoryScreen::createHeader()
{
    if (_isInTutorial) {
        _header = make<TutorialHeader>(TITLE);
    } else {
        _header = make<MovieClip>("selection.CategoryHeader");
        _header->setTouchChildren(false);
        TranslationManager::setText(_header->textField("opponentClass"), TITLE);
        _header->textField("coinAmount")->setText(std::to_string(_presenter->getCoinsAmount()));
        _header->on(TouchEvent::CLICK, this, [this](const TouchEvent& touch) {
            // The tap counts as a way back only near the left edge: x = 74 goes back, x = 75 does
            // nothing.
            if (touch.localPoint().x >= BACK_ZONE_WIDTH)
                return;
            SoundManager::instance().play(SoundBundler::SoundClick);
            _presenter->back();
        });
    }
    _header->setName("header");
    _header->setScale(_currentScale);
}

void CategoryScreen::drawContent()
{
    BaseScreen::drawContent();
    _container->setY(headerBottom());

    const auto list = _container->add<Sprite>();
    // Added first, so that the banner and the tiles lie above it. Its height has to wait until
    // they are placed.
    const auto background = list->add<MovieClip>("selection.RoundedBackground");
    const auto banner = list->add<CategoryFrameAnchor>();
    banner->setModel(*_presenter->getCurrentDestination());

    // The running lower edge of the column. With a banner of 100 and two tiles of 80, the tiles
    // stand at 100 and 180, and the edge ends at 260.
    double bottom = banner->height();
    for (std::size_t position = 0; position < _presenter->getCategories().size(); ++position) {
        const auto tile = list->addChild(createTile(position));
        tile->setY(bottom);
        bottom += tile->height();
    }
    // A short list still fills the screen. An edge of 260 asks for 278, but a screen of 960 at
    // scale 2 needs 480 unscaled units, so 480 wins.
    background->setHeight(std::max(bottom + LIST_BOTTOM_MARGIN, UIUtils::currentHeight() / _currentScale));

    if (_isInTutorial)
        add<CategoryTutorialOverlay>();
}

Ref<CategoryElementView> CategoryScreen::createTile(std::size_t position)
{
    auto tile = make<CategoryElementView>(_presenter->getCategories()[position]);
    tile->setName("category" + std::to_string(position));
    tile->on(TouchEvent::CLICK, this, [this, position](const TouchEvent& touch) {
        onTileTapped(static_cast<const CategoryElementView&>(touch.currentTarget()), position);
    });
    // During the tutorial a tile that cannot be played takes no taps, so the purchase branch of
    // onTileTapped() is out of reach. Outside it, such a tile stays bright and can be tapped.
    if (_isInTutorial && !tile->isPlayable()) {
        tile->setAlpha(BARRED_TILE_ALPHA);
        tile->setTouchable(false);
    }
    return tile;
}

void CategoryScreen::onTileTapped(const CategoryElementView& tile, std::size_t position)
{
    SoundManager::instance().play(SoundBundler::SoundClick);
    if (tile.isPlayable()) {
        // The quiz opens on its countdown.
        CountdownScreen::preparePictures(*this);
        _presenter->onCategorySelected(position);
        _presenter->registerUnlockedItem(position);
    } else if (tile.isPurchasable()) {
        _presenter->onCategoryPurchaseIntent(position);
    }
}

}
