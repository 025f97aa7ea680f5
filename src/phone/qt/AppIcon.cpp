/*
 * Draws the icon once as vector shapes on a square of 128 units and renders it at three sizes for
 * Qt. Each size is drawn from the shapes, not shrunk from a larger picture.
 */
#include "phone/qt/AppIcon.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/qt/Pixels.h"

namespace ombrix {

namespace {

constexpr double SIDE = 128;

Ref<Sprite> drawIcon()
{
    auto icon = make<Sprite>();
    icon->graphics().fill(Path::roundRect({ 4, 4, 120, 120 }, 28), 0x23CFF8);

    const auto photo = icon->add<Shape>();
    // The photo's shapes are laid out around its own origin, so it tilts about its middle.
    photo->setPosition(SIDE / 2, SIDE / 2 - 1);
    photo->setRotation(-8);
    // The first card lies five units lower than the white one and shows beneath it as a dark edge.
    photo->graphics()
        .fill(Path::roundRect({ -40, -37, 80, 84 }, 10), 0x1389A5)
        .fill(Path::roundRect({ -40, -42, 80, 84 }, 10), 0xFFFFFF)
        .fillRect({ -32, -34, 64, 56 }, 0x1389A5)
        .fill(Path::circle({ 14, -17 }, 10), 0xFFC83D)
        .fill(Path::polygon({ { -32, 22 }, { -32, 12 }, { -12, -14 }, { 6, 10 }, { 16, 0 }, { 32, 16 }, { 32, 22 } }),
            0x29CA2C);
    return icon;
}

}

QIcon appIcon()
{
    const auto drawing = drawIcon();
    QIcon icon;
    for (const int side : { 32, 64, 128 }) {
        const auto picture = make<BitmapData>(side, side);
        // Scales the 128 units to the picture: 0.25 for a side of 32, 0.5 for 64.
        picture->draw(*drawing, Matrix::scaling(side / SIDE, side / SIDE));
        icon.addPixmap(QPixmap::fromImage(picture->pixels().image()));
    }
    return icon;
}

}
