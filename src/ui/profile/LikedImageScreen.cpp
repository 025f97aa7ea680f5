/*
 * Lays out the liked photos four to a row and opens the tapped one in an overlay. The presenter
 * supplies the keys and the title's name, and handles going back. One listener on the container
 * serves the whole grid: it turns the tapped point into an index into the thumbnails, so drawing
 * and tapping have to use the same cell sizes and the same order.
 */
#include "ui/profile/LikedImageScreen.h"

#include "base/Text.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/symbols/MovieClip.h"
#include "ui/profile/LikedImageOverlay.h"
#include "ui/profile/ProfilePresenter.h"
#include "ui/toolkit/MockupRoundedImage.h"

#include <cmath>

namespace ombrix {

namespace {

constexpr int COLUMNS = 4;
constexpr double MARGIN = 20;
// Cells are measured from one left or top edge to the next. A circle 130 across leaves 20 between
// columns and 10 between rows.
constexpr double CELL_WIDTH = 150;
constexpr double CELL_HEIGHT = 140;
constexpr double THUMBNAIL_RADIUS = 65;

constexpr auto OPPONENT_TITLE = "{opponent}'s Liked Images";

}

LikedImageScreen::LikedImageScreen()
    : _presenter(make<ProfilePresenter>())
{
    _backCallback = [this] { _presenter->back(); };
}

void LikedImageScreen::createHeader()
{
    _header = make<MovieClip>("settings.DefaultSettingsHeader");
    _header->setScale(_currentScale);
    // The whole header acts as one back button.
    _header->setTouchChildren(false);
    const auto title = _header->textField("headerTitle");
    if (_presenter->isShowingCurrentUser())
        TranslationManager::setText(title, "LIKED_IMAGES_LABEL");
    else
        title->setText(replaceAll(OPPONENT_TITLE, "{opponent}", _presenter->getOpponentFirstName()));
    _header->on(TouchEvent::CLICK, this, [this] {
        SoundManager::instance().play(SoundBundler::SoundClick);
        _presenter->back();
    });
}

void LikedImageScreen::drawContent()
{
    const auto background = add<MovieClip>("profile.DefaultWhiteBackground");
    background->setPosition(0, headerBottom());
    background->setSize(UIUtils::currentWidth(), UIUtils::currentHeight() - headerBottom());

    BaseScreen::drawContent();
    _container->setY(headerBottom());
    _container->on(TouchEvent::CLICK, this, &LikedImageScreen::onGridTapped);

    const auto keys = _presenter->getLikedImages();
    if (keys.empty()) {
        const auto hint = _container->add<MovieClip>("profile.LikedImagesEmpty");
        // The empty picture appears on anybody's profile, but its hint only on the player's own.
        hint->textField("hint")->setVisible(_presenter->isShowingCurrentUser());
    }
    for (std::size_t index = 0; index < keys.size(); ++index) {
        const auto thumbnail
            = _container->add<MockupRoundedImage>(ProfilePresenter::likedImageUrl(keys[index]), THUMBNAIL_RADIUS);
        const auto column = static_cast<double>(index % COLUMNS);
        const auto row = static_cast<double>(index / COLUMNS);
        // Index 6 falls in column 2 of row 1, at x = 20 + 300 = 320 and y = 20 + 140 = 160.
        thumbnail->setPosition(MARGIN + CELL_WIDTH * column, MARGIN + CELL_HEIGHT * row);
        // Kept in the order of the keys, which is what lets onGridTapped find a thumbnail by its
        // place.
        _thumbnails.push_back(thumbnail);
    }
    // The whole of each cell takes the tap, not only the circle drawn in it.
    const auto rows = static_cast<double>((keys.size() + COLUMNS - 1) / COLUMNS);
    // Fully transparent, and at the bottom so that it covers no thumbnail. The rows are rounded
    // up: five photos make (5 + 3) / 4 = 2 rows and a height of 300.
    _container->addChildAt(
        make<Shape>(Rect { 0, 0, UIUtils::DEFAULT_WIDTH, MARGIN + CELL_HEIGHT * rows }, Paint(0xFFFFFF, 0)), 0);
}

void LikedImageScreen::removedFromStage()
{
    BaseScreen::removedFromStage();
    _presenter->stop();
}

void LikedImageScreen::onGridTapped(const TouchEvent& touch)
{
    // Converting from the stage takes the container's position and scale into account, so the
    // result compares directly with the cell sizes.
    const Point point = _container->globalToLocal(touch.stagePoint());
    // Cut towards zero, so that the margins belong to the first column and row.
    const auto column = static_cast<int>(std::trunc((point.x - MARGIN) / CELL_WIDTH));
    const auto row = static_cast<int>(std::trunc((point.y - MARGIN) / CELL_HEIGHT));
    // A tap at (330, 170) gives column 2 and row 1, hence index 6.
    const int index = row * COLUMNS + column;
    // The column needs its own check, because column 4 of row 0 would otherwise count as index 4,
    // the first photo of the next row. The check on the index covers the unused cells of the last
    // row.
    if (column < 0 || column >= COLUMNS || row < 0 || index >= std::ssize(_thumbnails))
        return;
    openOverlay(*_thumbnails[static_cast<std::size_t>(index)]);
}

void LikedImageScreen::openOverlay(const MockupRoundedImage& thumbnail)
{
    const auto size = thumbnail.photoSize();
    // Both corners are converted, so the rectangle has the size that the photo takes up on the
    // stage, scaling included.
    const Point topLeft = thumbnail.localToGlobal({ 0, 0 });
    const Point bottomRight = thumbnail.localToGlobal({ size.width, size.height });
    const auto photo = Rect::fromEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    // An overlay from an earlier tap goes first, so that a single one is shown.
    removeChild(_overlay);
    _overlay = add<LikedImageOverlay>(thumbnail.bitmapData(), photo);
}

}
