/*
 * Makes, reads, edits and encodes pictures held as 32-bit images. The public sides and coordinates
 * are in picture units, while the image behind them may have more or fewer real pixels; the
 * density, pixels per unit, converts between the two at each access. Edits go through
 * Pixels::edit() and then dispatch changed, whereas narrowed() and blurred() leave this picture's
 * pixels alone and hand out a result of the same size.
 */
#include "platform/display/BitmapData.h"

#include "base/Lists.h"
#include "platform/EventLoop.h"
#include "platform/display/Stage.h"
#include "platform/qt/BoxBlur.h"
#include "platform/qt/Pixels.h"
#include "platform/qt/QtGeometry.h"
#include "platform/qt/Renderer.h"

#include <QBuffer>
#include <QImageReader>

namespace ombrix {

namespace {

constexpr int LONGEST_SIDE = 8192;
constexpr qint64 MOST_PIXELS = 4096 * 4096;
constexpr std::array READABLE_FORMATS { "jpeg", "png", "gif", "webp" };

/// A wide blur keeps no detail that a coarser copy of the picture lacks, and a copy with a quarter or a sixteenth of
/// the pixels is that much quicker to blur: its boxes stay at least this many pixels wide.
constexpr double NARROWEST_COARSE_BOX = 8;
constexpr int COARSEST_BLUR = 4;

std::unique_ptr<Pixels> filledPixels(int width, int height, const QColor& color, double density = 1)
{
    // The side is clamped before the density applies: a width of 0 at density 2 becomes 1 unit,
    // which is 2 real pixels.
    const auto side = [&](int length) { return qRound(std::clamp(length, 1, LONGEST_SIDE) * density); };
    // The format decides for good whether the picture has alpha, since isOpaque() asks the image
    // and not its pixels.
    QImage image(
        side(width), side(height), color.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return std::make_unique<Pixels>(std::move(image), density);
}

QRgb rgbaAt(const Pixels& pixels, int x, int y)
{
    const QPointF point = QPointF(x, y) * pixels.density();
    if (!fromQt(QRectF(pixels.image().rect())).contains(fromQt(point)))
        return 0;
    // pixel() gives the stored, premultiplied value; dividing the alpha out again restores the
    // colour that was put in.
    return qUnpremultiply(pixels.image().pixel(static_cast<int>(point.x()), static_cast<int>(point.y())));
}

/// How many times smaller on each side the copy is that a blur of that amount is worked out on.
int coarsenessFor(const Pixels& pixels, double amount)
{
    int coarseness = 1;
    // At density 1, an amount of 20 passes 16 but not 32 and gives 2, so its box is 10 pixels wide
    // on the copy. An amount of 40 passes both and gives 4, where the loop ends.
    while (coarseness < COARSEST_BLUR && amount * pixels.density() >= 2 * coarseness * NARROWEST_COARSE_BOX)
        coarseness *= 2;
    return coarseness;
}

std::string encode(const QImage& image, const char* format, int quality = -1)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return buffer.data().toStdString();
}

}

BitmapData::BitmapData(int width, int height)
    : BitmapData(filledPixels(width, height, Qt::transparent))
{
}

BitmapData::BitmapData(int width, int height, Color fill)
    : BitmapData(filledPixels(width, height, toQColor(fill)))
{
}

BitmapData::BitmapData(std::unique_ptr<Pixels> pixels)
    : _pixels(std::move(pixels))
{
}

// Stands here because the header only declares Pixels, and the unique_ptr needs the whole type to
// delete it.
BitmapData::~BitmapData() = default;

Ref<BitmapData> BitmapData::forScreen(int width, int height)
{
    // Rounded up to a whole density: a stage at 1.5 gets 2 real pixels per unit.
    return make<BitmapData>(filledPixels(width, height, Qt::transparent, std::ceil(Stage::instance().resolution())));
}

Ref<BitmapData> BitmapData::decode(std::string_view bytes)
{
    // This wraps the caller's bytes without copying them, which suffices because the image is
    // fully read before the function returns.
    auto data = QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    if (!includes(READABLE_FORMATS, reader.format()))
        return nullptr;
    const auto size = reader.size();
    // The size comes from the reader before the pixels are decoded, so an oversized picture costs
    // no memory. 8192 by 2048 is exactly the most that passes. The product is taken in 64 bits so
    // that it cannot overflow.
    if (std::max(size.width(), size.height()) > LONGEST_SIDE || qint64(size.width()) * size.height() > MOST_PIXELS)
        return nullptr;

    auto image = reader.read();
    if (image.isNull())
        return nullptr;
    // Only these two formats are kept, as fillRect() writes rows of 32-bit values.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return make<BitmapData>(std::make_unique<Pixels>(std::move(image)));
}

bool BitmapData::isOpaque() const
{
    return !_pixels->image().hasAlphaChannel();
}

int BitmapData::width() const
{
    return _pixels->size().width();
}

int BitmapData::height() const
{
    return _pixels->size().height();
}

Color BitmapData::pixel(int x, int y) const
{
    return rgbaAt(*_pixels, x, y) & RGB_MASK;
}

double BitmapData::alphaAt(int x, int y) const
{
    return qAlpha(rgbaAt(*_pixels, x, y)) / 255.0;
}

Ref<BitmapData> BitmapData::clone() const
{
    return make<BitmapData>(std::make_unique<Pixels>(*_pixels));
}

Ref<BitmapData> BitmapData::narrowed(int pixels) const
{
    const auto& image = _pixels->image();
    // The result can be this very picture, so a caller that edits it edits the original.
    if (pixels <= 0 || image.width() <= pixels)
        return std::const_pointer_cast<BitmapData>(retain(this));
    auto fewer = image.scaledToWidth(pixels, Qt::SmoothTransformation);
    // A picture of 1000 units at density 2 has 2000 real pixels; narrowed to 500 its density is
    // 0.5, and it still measures 1000 units.
    const double density = _pixels->density() * fewer.width() / image.width();
    return make<BitmapData>(std::make_unique<Pixels>(std::move(fewer), density, _pixels->size()));
}

Ref<BitmapData> BitmapData::blurred(double amountX, double amountY, Ref<BitmapData> spent) const
{
    const double density = _pixels->density();
    // The smaller amount decides, so that the box stays wide enough on both axes.
    const int coarseness = coarsenessFor(*_pixels, std::min(amountX, amountY));
    const auto source = coarseness == 1 ? _pixels->image() : _pixels->coarse(coarseness);
    const double blurDensity = density / coarseness;
    QImage reused;
    // A count of 1 means that the argument is the last holder, so nobody can see the picture lose
    // its pixels. This picture itself is ruled out because it is being read.
    if (spent && spent.use_count() == 1 && spent.get() != this)
        reused = std::move(spent->_pixels->edit());
    return make<BitmapData>(
        std::make_unique<Pixels>(boxBlur(source, amountX * blurDensity, amountY * blurDensity, std::move(reused)),
            blurDensity, _pixels->size()));
}

void BitmapData::prepareBlur(double amount)
{
    const int coarseness = coarsenessFor(*_pixels, amount);
    if (coarseness == 1)
        return;
    auto made = std::make_shared<QImage>();
    const auto& image = _pixels->image();
    // The captured image shares its pixels until someone writes to them, and a write then goes to
    // a separate copy, so the worker reads an unchanging picture. The weak reference lets the
    // BitmapData go before the work is done.
    EventLoop::instance().runInBackground([image, coarseness, made] { *made = shrunk(image, coarseness); },
        [self = WeakRef<BitmapData>(retain(this)), image, coarseness, made] {
            if (const auto bitmap = self.lock())
                bitmap->_pixels->keepCoarse(coarseness, image, std::move(*made));
        },
        EventLoop::Purpose::Picture);
}

void BitmapData::fillRect(const Rect& rect, Color color, double alpha)
{
    const double density = _pixels->density();
    // Cut to the picture first, because the loop below writes straight into the rows.
    const auto area = toPixels(toQt(Matrix::scaling(density, density).mapRect(rect.intersected(this->rect()))));
    auto& image = _pixels->edit();
    // Without an alpha channel the colour goes in at full opacity; premultiplied by 0.5, white
    // would turn grey. With one, the value replaces what was there, so an alpha of 0 erases.
    const QRgb value = qPremultiply(toQColor(color, image.hasAlphaChannel() ? alpha : 1).rgba());

    // A mosaic fills thousands of small cells, which is too many to open a painter for each.
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(image.scanLine(y)) + area.left(), area.width(), value);
    changed.dispatch();
}

void BitmapData::draw(const DisplayObject& object, const Matrix& matrix)
{
    // The object may show this very picture, so the painter gets a copy.
    auto image = _pixels->image();
    {
        // The inner block ends the painter before its image is moved away.
        QPainter painter(&image);
        const double density = _pixels->density();
        Renderer(painter, image.rect(), Renderer::Caches::Leave)
            .drawInPlace(object, toQt(matrix) * QTransform::fromScale(density, density));
    }
    _pixels->edit() = std::move(image);
    changed.dispatch();
}

std::string BitmapData::encodePng() const
{
    return encode(_pixels->image(), "png");
}

std::string BitmapData::encodeJpeg(int quality) const
{
    QImage flat(_pixels->image().size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    // The painter is a temporary, so it has finished by the time the image is encoded.
    QPainter(&flat).drawImage(0, 0, _pixels->image());
    return encode(flat, "jpeg", quality);
}

}
