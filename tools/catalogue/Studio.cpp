/*
 * Composes the bucket's square or nearly square images from vector art and photos. Studio::paint
 * fetches the source first, then hands it to the painter for its medium or mount, and throws if
 * the source is missing. The painters draw from back to front on an Easel, which owns the canvas
 * until finish gives it away. Colours come from fixed palettes by picture id or avatar position,
 * so the same input gives the same choice.
 */
#include "Studio.h"

#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <numeric>

namespace ombrix::catalogue {

namespace {

constexpr int SIDE = 800;
/// What no screen crops off.
constexpr int SAFE_SIDE = 600;
constexpr int AVATAR_SIDE = 256;
// Width over height, the limit for photos that cropped leaves wider than a square.
constexpr double WIDEST_SHAPE = 4.0 / 3;
constexpr QPointF MIDDLE(SIDE / 2.0, SIDE / 2.0);

constexpr QColor INK(0x24, 0x34, 0x3A);
constexpr QColor SHADOW(0x24, 0x34, 0x3A, 50);
constexpr QPointF SHADOW_OFFSET(0, 10);
constexpr std::array<QRgb, 6> PASTELS { 0xFFE8C8, 0xD4F3FB, 0xDDF5DD, 0xEADDFB, 0xFFF1BD, 0xFDDFE3 };
constexpr std::array<QRgb, 6> GROUNDS { 0xFFBE76, 0x7ED6F0, 0x8FDDA4, 0xC3A9F5, 0xFFD95E, 0xFBA3B1 };
constexpr std::array<QRgb, 4> WALLS { 0x7A2E35, 0x27504B, 0x2B3F63, 0x4A3F55 };

QRectF around(QPointF middle, QSizeF size)
{
    return { middle - QPointF(size.width(), size.height()) / 2, size };
}

QRectF grown(const QRectF& area, double margin)
{
    return area.adjusted(-margin, -margin, margin, margin);
}

/// Goes by the id alone, so that the colour gives no answer away.
QColor colourFor(const Picture& picture, const auto& colours)
{
    // Adds up the id's characters: "ab" is 97 + 98 = 195, and 195 % 6 = 3 picks the fourth colour.
    // GROUNDS and PASTELS have the same length, so one picture gets the same position in both;
    // keep them in step.
    return colours[std::accumulate(picture.id.begin(), picture.id.end(), std::size_t { 0 }) % colours.size()];
}

QImage smoothlyScaled(const QImage& image, QSize size)
{
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

/// A square image in the making.
class Easel {
public:
    Easel(int side, QColor ground)
        : _image(side, side, QImage::Format_RGB32)
    {
        _image.fill(ground);
        _painter.begin(&_image);
        _painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        // Without an outline a shape ends exactly at its area. Text needs a pen, so whoever writes
        // some must set one first.
        _painter.setPen(Qt::NoPen);
    }

    QPainter& painter() { return _painter; }

    void fill(const QRectF& area, double radius, const QBrush& brush)
    {
        _painter.setBrush(brush);
        _painter.drawRoundedRect(area, radius, radius);
    }

    void fillWithShadow(const QRectF& area, double radius, const QBrush& brush)
    {
        fill(area.translated(SHADOW_OFFSET), radius, SHADOW);
        fill(area, radius, brush);
    }

    void draw(const QByteArray& svg, const QRectF& area) { QSvgRenderer(svg).render(&_painter, area); }

    QImage finish()
    {
        // The painter has to let go of the image before it is handed out. Nothing can be drawn
        // after this.
        _painter.end();
        return _image;
    }

private:
    // Declared before the painter so as to be destroyed after it: a QPainter must not outlive what
    // it paints on, even when an exception abandons the easel halfway.
    QImage _image;
    QPainter _painter;
};

void paintRays(Easel& easel)
{
    constexpr int RAYS = 12;
    // Qt measures pie angles in sixteenths of a degree.
    constexpr int FULL_CIRCLE = 360 * 16;
    easel.painter().setBrush(QColor(255, 255, 255, 56));
    // Each ray starts 30 degrees after the last and is 15 wide, which leaves equal gaps. The
    // circle's radius is SIDE, well beyond the corners, so its curve does not show.
    for (int ray = 0; ray < RAYS; ++ray)
        easel.painter().drawPie(
            around(MIDDLE, { 2 * SIDE, 2 * SIDE }), ray * FULL_CIRCLE / RAYS, FULL_CIRCLE / RAYS / 2);
}

QImage paintDrawing(const QByteArray& svg, const Picture& picture)
{
    constexpr double DISC = 500;
    constexpr double ART = 340;
    constexpr QPointF DISC_MIDDLE = MIDDLE - QPointF(0, 36);
    constexpr QPointF CAPTION_MIDDLE = MIDDLE + QPointF(0, 232);
    constexpr double CAPTION_HEIGHT = 84;

    const auto ground = colourFor(picture, GROUNDS);
    Easel easel(SIDE, ground);
    paintRays(easel);
    // Tinted, or white things would vanish on it.
    easel.fillWithShadow(around(DISC_MIDDLE, { DISC, DISC }), DISC / 2, Qt::white);
    // Twelve pixels smaller on each side, which leaves a white rim. Qt limits the radius to half
    // the area, so this is still a circle.
    easel.fill(grown(around(DISC_MIDDLE, { DISC, DISC }), -12), DISC / 2, colourFor(picture, PASTELS));
    easel.draw(svg, around(DISC_MIDDLE, { ART, ART }));

    const auto caption = QString::fromStdString(picture.caption);
    easel.painter().setFont(Studio::lettering(44));
    // The extra width equals the diameter of the pill's round ends, which keeps the words between
    // them. A caption may thus be at most 516 pixels wide.
    const auto width = easel.painter().fontMetrics().horizontalAdvance(caption) + CAPTION_HEIGHT;
    if (width > SAFE_SIDE)
        throw CatalogueError(picture.place.saying("needs a shorter caption"));
    const auto pill = around(CAPTION_MIDDLE, { width, CAPTION_HEIGHT });
    // Drawn after the disc, because the two overlap: the disc reaches down to 614 and the pill
    // starts at 590.
    easel.fillWithShadow(pill, CAPTION_HEIGHT / 2, Qt::white);
    easel.painter().setPen(INK);
    easel.painter().drawText(pill, Qt::AlignCenter, caption);
    return easel.finish();
}

QImage paintFlag(const QByteArray& svg, const Picture& picture)
{
    constexpr double DIAMETER = 500;
    Easel cloth(SIDE, Qt::white);
    const auto disc = around(MIDDLE, { DIAMETER, DIAMETER });
    // Painted at its final place on a canvas of full size. A texture brush starts at the canvas's
    // corner, so the flag lines up with the disc that it fills below, which cuts it round.
    // Transparent parts of the art turn white.
    cloth.draw(svg, disc);

    Easel easel(SIDE, colourFor(picture, GROUNDS));
    paintRays(easel);
    easel.fillWithShadow(grown(disc, 18), DIAMETER, Qt::white);
    easel.fill(disc, DIAMETER / 2, cloth.finish());
    return easel.finish();
}

/// Where a whole photo lies when a border of that width must fit around it.
QRect mountedArea(const QImage& photo, int border)
{
    // With a border of 12 there is room for 576 pixels: a photo of 1200 x 800 becomes 576 x 384
    // with its corner at (112, 208). Smaller photos are enlarged to fit.
    const int room = SAFE_SIDE - 2 * border;
    return around(MIDDLE, photo.size().scaled(room, room, Qt::KeepAspectRatio)).toRect();
}

QImage paintPostcard(const QImage& photo)
{
    constexpr int BORDER = 12;
    Easel easel(SIDE, Qt::white);
    // Shrunk to 6 x 6 pixels and enlarged again, the photo leaves only soft patches of its
    // colours. Its proportions are ignored, so the backdrop fills the square whatever the photo's
    // shape.
    const auto blur = smoothlyScaled(smoothlyScaled(photo, { 6, 6 }), { 24, 24 });
    easel.painter().drawImage(0, 0, smoothlyScaled(blur, { SIDE, SIDE }));
    const auto area = mountedArea(photo, BORDER);
    easel.fillWithShadow(grown(area, BORDER), BORDER, Qt::white);
    easel.painter().drawImage(area, smoothlyScaled(photo, area.size()));
    return easel.finish();
}

QImage paintFramed(const QImage& painting, const Picture& picture)
{
    struct Moulding {
        int width;
        QRgb colour;
    };
    // Widths count from the painting's edge, and each strip is painted over the one before. They
    // must go from wide to narrow; what stays visible is 4, 9 and 5 pixels. The first width is
    // also the room that mountedArea keeps free.
    constexpr std::array FRAME { Moulding { 18, 0xB98A2E }, Moulding { 14, 0xF0CE73 }, Moulding { 5, 0x8A6420 } };

    const auto wall = colourFor(picture, WALLS);
    // Centred above the middle, at height 240, and faded to the plain wall 600 pixels away.
    QRadialGradient spotlight(MIDDLE - QPointF(0, SIDE / 5.0), SIDE * 0.75);
    spotlight.setStops({ { 0, wall.lighter(170) }, { 1, wall } });
    Easel easel(SIDE, wall);
    easel.painter().fillRect(0, 0, SIDE, SIDE, spotlight);

    const auto area = mountedArea(painting, FRAME.front().width);
    // The widest moulding covers this area completely, so only its shadow remains to be seen.
    easel.fillWithShadow(grown(area, FRAME.front().width), 0, INK);
    for (const auto& moulding : FRAME)
        easel.fill(grown(area, moulding.width), 0, QColor(moulding.colour));
    easel.painter().drawImage(area, smoothlyScaled(painting, area.size()));
    return easel.finish();
}

/// The screen crops around the middle, so the focus goes there, as far as a square around it stays inside the photo.
QImage cropped(const QImage& photo, const Shot& shot)
{
    const int height = std::min(photo.width(), photo.height());
    const QPoint focus(qRound(shot.focusX * photo.width()), qRound(shot.focusY * photo.height()));
    // As wide as the focus can stay central, between a square and 4:3. In a 1600 x 900 photo,
    // focusX 0.5 allows 1600 and is cut to 1200, 0.3 gives 960, and 0.1 would give 320 but is
    // raised to 900. The result never exceeds the photo's width, so the clamps below have valid
    // bounds.
    const int width
        = std::clamp(2 * std::min(focus.x(), photo.width() - focus.x()), height, qRound(height * WIDEST_SHAPE));
    // Near an edge the crop is pushed back inside, and the focus then lies off its middle: focusX
    // 0.1 above gives a left edge of 0, not -290.
    const auto crop = photo.copy(std::clamp(focus.x() - width / 2, 0, photo.width() - width),
        std::clamp(focus.y() - height / 2, 0, photo.height() - height), width, height);
    // A crop of 960 x 900 shrinks to 853 x 800, while a smaller one keeps its size instead of
    // being enlarged.
    return height > SIDE ? crop.scaledToHeight(SIDE, Qt::SmoothTransformation) : crop;
}

}

Studio::Studio(const std::filesystem::path& photoArchives, const std::filesystem::path& nodeModules)
    : _photos(photoArchives)
    , _art(nodeModules)
{
}

QImage Studio::paint(const Picture& picture, const Shot& shot)
{
    // The medium is decided before the mount, so a mount has no effect on drawings and flags.
    if (shot.medium == Medium::Drawing)
        return paintDrawing(art(shot.source, picture.place), picture);
    if (shot.medium == Medium::Flag)
        return paintFlag(art(shot.source, picture.place), picture);

    const auto photo = shot.medium == Medium::Jigsaw ? _photos.jigsaw(shot.source) : _photos.photo(shot.source);
    if (photo.isNull())
        throw CatalogueError(picture.place.saying("there is no photo \"" + shot.source + '"'));
    if (shot.mount == Mount::Postcard)
        return paintPostcard(photo);
    if (shot.mount == Mount::Frame)
        return paintFramed(photo, picture);
    return cropped(photo, shot);
}

QImage Studio::paint(const Avatar& avatar, std::size_t position)
{
    // Small enough for the round mask that avatars are shown in.
    constexpr double MARGIN = AVATAR_SIDE * 0.16;
    // Neighbours get different colours, and the seventh avatar starts the palette again.
    Easel easel(AVATAR_SIDE, PASTELS[position % PASTELS.size()]);
    // The margin leaves a square of about 174 pixels, whose diagonal of 246 fits the circle of
    // 256.
    easel.draw(art(avatar.art, avatar.place), grown(QRectF(0, 0, AVATAR_SIDE, AVATAR_SIDE), -MARGIN));
    return easel.finish();
}

QFont Studio::lettering(int pixelSize)
{
    // Sized in pixels, so that captions do not depend on a screen's resolution. Subpixel smoothing
    // would leave coloured fringes in the baked image.
    QFont font("Lato");
    font.setWeight(QFont::Black);
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QByteArray Studio::art(const std::string& name, const Place& place)
{
    // The art packages are shared by the painting threads, so one lookup runs at a time. The
    // caller gets its own copy of the SVG and renders it without the lock.
    const std::lock_guard lock(_artInUse);
    const auto svg = _art.svg(name);
    if (!svg)
        throw CatalogueError(place.saying("there is no art \"" + name + '"'));
    return QByteArray::fromStdString(*svg);
}

}
