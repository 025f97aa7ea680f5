#include "platform/qt/Renderer.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/PictureMemory.h"
#include "platform/qt/QtGeometry.h"
#include "platform/qt/TurnedPixels.h"
#include "platform/symbols/PreparedPictures.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <ranges>

namespace ombrix {

namespace {

/// Antialiasing and snapping reach this many pixels beyond an object's bounds.
constexpr int BLEED = 2;
/// The most pixels that a picture kept whole may have: a tablet's screen at twice its size, and a little more.
constexpr qint64 LARGEST_CACHE = 1920 * 1920;
/// A turning picture is painted at a scale rounded to this many steps per unit.
constexpr double SCALE_STEPS = 1 << 16;
/// A smaller opaque rectangle hides too little to be worth what it adds to the work of looking for what is hidden.
constexpr int SMALLEST_COVER = 32 * 32;
/// An object's own drawing is kept to what shows of it where that saves at least one part in this many of its pixels.
constexpr qint64 LEAST_SAVING_PARTS = 4;
/// A turned rectangle is taken as one while the sides' directions are this close to square, as a cosine.
constexpr double SQUARENESS = 1e-6;
/// Further out than this, an area is taken to cover nothing.
constexpr double FARTHEST_EDGE = 1e8;

QRect pixelsAround(const QRectF& area)
{
    return area.isEmpty() ? QRect() : toPixels(area).adjusted(-BLEED, -BLEED, BLEED, BLEED);
}

/// The pixels that the area covers wholly.
QRect pixelsWithin(const QRectF& area)
{
    constexpr double NOISE = 1e-6;
    if (area.isEmpty()
        || !(std::abs(area.left()) + std::abs(area.right()) + std::abs(area.top()) + std::abs(area.bottom())
            < FARTHEST_EDGE))
        return {};
    const auto inwards = [](double edge) { return static_cast<int>(std::ceil(edge - NOISE)); };
    const auto outwards = [](double edge) { return static_cast<int>(std::floor(edge + NOISE)); };
    return { QPoint(inwards(area.left()), inwards(area.top())),
        QPoint(outwards(area.right()) - 1, outwards(area.bottom()) - 1) };
}

bool contains(const QRegion& region, const QRect& rect)
{
    if (!region.boundingRect().contains(rect))
        return false;
    // Most often a single rectangle of the region holds it, which is found without making a region.
    if (std::ranges::any_of(region, [&](const QRect& part) { return part.contains(rect); }))
        return true;
    return QRegion(rect).subtracted(region).isEmpty();
}

/// The parts of `whole` that lie outside `hole`, which lies within it: the bands above and below it, and those beside.
std::array<QRect, 4> around(const QRect& whole, const QRect& hole)
{
    return { QRect(QPoint(whole.left(), whole.top()), QPoint(whole.right(), hole.top() - 1)),
        QRect(QPoint(whole.left(), hole.bottom() + 1), QPoint(whole.right(), whole.bottom())),
        QRect(QPoint(whole.left(), hole.top()), QPoint(hole.left() - 1, hole.bottom())),
        QRect(QPoint(hole.right() + 1, hole.top()), QPoint(whole.right(), hole.bottom())) };
}

/// Leaves pictures unsmoothed while it lasts. On whole pixels smoothing changes nothing; with it on, though, the engine
/// blends a translucent picture along its general way, which it shares out among its threads and waits for, at twice
/// the cost of its own blend or more.
class Unsmoothed {
public:
    explicit Unsmoothed(QPainter& painter)
        : _painter(painter)
        , _wasSmooth(painter.testRenderHint(QPainter::SmoothPixmapTransform))
    {
        _painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
    Unsmoothed(const Unsmoothed&) = delete;
    Unsmoothed& operator=(const Unsmoothed&) = delete;
    ~Unsmoothed() { _painter.setRenderHint(QPainter::SmoothPixmapTransform, _wasSmooth); }

private:
    QPainter& _painter;
    bool _wasSmooth;
};

QTransform withTranslation(const QTransform& transform, QPointF translation)
{
    return { transform.m11(), transform.m12(), transform.m21(), transform.m22(), translation.x(), translation.y() };
}

/// The transform's scale along the object's own axes, without its turn and its translation. It is rounded, lest the
/// noise of turning spoil a picture that is still good.
QTransform upright(const QTransform& transform)
{
    const auto scale = [](double x, double y) { return std::round(std::hypot(x, y) * SCALE_STEPS) / SCALE_STEPS; };
    return QTransform::fromScale(scale(transform.m11(), transform.m12()), scale(transform.m21(), transform.m22()));
}

/// The pixel nearest to where the transform puts the origin.
QPoint originPixel(const QTransform& transform)
{
    return toPixels({ transform.dx(), transform.dy(), 0, 0 }).topLeft();
}

/// One of the three bands that a scale-9 grid cuts an axis into: where it lies in the drawing, and where it goes.
struct Band {
    double from;
    double length;
    double newFrom;
    double newLength;
};

std::array<Band, 3> bands(double start, double gridStart, double gridEnd, double end, double scale)
{
    const double head = std::clamp(gridStart, start, end) - start;
    const double tail = end - std::clamp(gridEnd, start + head, end);
    const double length = end - start;
    const double shrink = std::min(1 / std::abs(scale), length / (head + tail));
    return { {
        { start, head, start, head * shrink },
        { start + head, length - head - tail, start + head * shrink, length - (head + tail) * shrink },
        { end - tail, tail, end - tail * shrink, tail * shrink },
    } };
}

}

Renderer::Renderer(QPainter& painter, const QRect& clip, Caches caches)
    : _painter(painter)
    , _clip(clip)
    , _caches(caches)
{
    _painter.save();
    _painter.setWorldTransform({});
    _fromDevice = _painter.deviceTransform().inverted();
    use({}, 1);
    _painter.setClipRect(clip);
    _painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
}

Renderer::~Renderer()
{
    _painter.restore();
}

void Renderer::draw(const DisplayObject& object, const QTransform& parentToDevice, double opacity)
{
    if (_hasStopped || (_hasStopped = &object == _stopBefore))
        return;
    if (_startAt) {
        if (&object == _startAt)
            _startAt = nullptr;
        else if (std::ranges::find(_startPath, &object) == _startPath.end())
            return;
    }
    if (pixelsAround(parentToDevice.mapRect(toQt(object.paintedBounds()))).intersects(_clip) && !isHidden(object))
        drawMasked({ object, toQt(object.matrix()) * parentToDevice, opacity * std::min(object.alpha(), 1.0) });
    // Past an object on the way to the change, whether or not the change was painted within it, all that follows
    // comes after the change.
    if (_startAt && std::ranges::find(_startPath, &object) != _startPath.end())
        _startAt = nullptr;
    if (_stopBefore && std::ranges::find(_stopPath, &object) != _stopPath.end())
        _hasStopped = true;
}

QRegion Renderer::leaveOutHidden(
    std::span<const DisplayObject* const> layers, const QTransform& parentToDevice, const DisplayObject* change)
{
    _hidden.clear();
    _shownOwn.clear();
    _coveredFrom.reset();
    Cover cover { .device = { _painter.device()->width(), _painter.device()->height() },
        .hidden = &_hidden,
        .shownOwn = &_shownOwn,
        .noteAfter = change,
        .noted = &_coveredFrom,
        .passUntil = _stopBefore,
        .passPath = _stopPath };
    for (const auto* layer : layers | std::views::reverse)
        findHidden(*layer, parentToDevice, 1, _clip, cover);
    std::ranges::sort(_hidden);
    std::ranges::sort(_shownOwn, {}, &std::pair<const DisplayObject*, QRect>::first);
    return QRegion(_clip).subtracted(cover.covered);
}

void Renderer::findHidden(
    const DisplayObject& object, const QTransform& parentToDevice, double opacity, const QRect& clip, Cover& cover)
{
    // From the top down, what comes after the object to stop before is seen first.
    if (&object == cover.passUntil) {
        cover.passUntil = nullptr;
        return;
    }
    if (cover.passUntil && std::ranges::find(cover.passPath, &object) == cover.passPath.end())
        return;
    if (&object == cover.noteAfter) {
        cover.noteAfter = nullptr;
        findHidden(object, parentToDevice, opacity, clip, cover);
        *cover.noted = cover.covered;
        return;
    }
    const auto area = pixelsAround(parentToDevice.mapRect(toQt(object.paintedBounds()))) & clip;
    if (area.isEmpty())
        return;
    if (contains(cover.covered, area)) {
        if (cover.hidden)
            cover.hidden->push_back(&object);
        return;
    }
    // What a mask lets through is taken to cover nothing.
    auto toDevice = toQt(object.matrix()) * parentToDevice;
    if (object.mask())
        return;
    if (toDevice.type() > QTransform::TxScale) {
        const double alpha = opacity * std::min(object.alpha(), 1.0);
        if (alpha >= 1 && !object.scrollRect())
            cover.covered += turnedCover({ object, toDevice, alpha }) & clip;
        return;
    }

    auto inner = clip;
    if (const auto& window = object.scrollRect()) {
        inner &= toPixels(toDevice.mapRect(toQt(*window)));
        toDevice = withTranslation(toDevice, originPixel(toDevice));
    }
    const double alpha = opacity * std::min(object.alpha(), 1.0);
    if (object._isCached) {
        if (const auto* picture = currentPicture({ object, toDevice, alpha }, cover.device)) {
            if (alpha >= 1)
                cover.covered += picture->opaque.translated(originPixel(toDevice) + picture->offset) & inner;
            return;
        }
        // Whether from its picture or not, it is drawn on whole pixels.
        toDevice = withTranslation(toDevice, originPixel(toDevice));
    }
    findHiddenWithin(object, toDevice, alpha, inner, cover);
}

void Renderer::findHiddenWithin(
    const DisplayObject& object, const QTransform& toDevice, double opacity, const QRect& clip, Cover& cover)
{
    // What a tint or a grid changes the look of is taken to cover nothing.
    if (object.tint() || object._scale9Grid)
        return;
    for (const auto& child : object.childSpan() | std::views::reverse)
        findHidden(*child, toDevice, opacity, clip, cover);
    if (const auto own = pixelsAround(toDevice.mapRect(toQt(object.ownBounds()))) & clip;
        cover.shownOwn && !own.isEmpty() && cover.covered.intersects(own)) {
        const auto shown = QRegion(own).subtracted(cover.covered).boundingRect();
        const auto size = [](const QRect& rect) { return qint64(rect.width()) * rect.height(); };
        if (size(shown) * LEAST_SAVING_PARTS <= size(own) * (LEAST_SAVING_PARTS - 1))
            cover.shownOwn->emplace_back(&object, shown);
    }
    const auto area = pixelsWithin(toDevice.mapRect(toQt(object.opaqueArea()))) & clip;
    if (opacity >= 1 && area.width() * area.height() >= SMALLEST_COVER)
        cover.covered += area;
}

Renderer::Change Renderer::firstChange(std::span<const DisplayObject* const> layers, unsigned since)
{
    Change change;
    for (const auto* layer : layers)
        if (findChange(*layer, since, change))
            break;
    return change;
}

bool Renderer::findChange(const DisplayObject& object, unsigned since, Change& change)
{
    const auto& state = object._paint;
    if (state.changedAt <= since)
        return false;
    // Whatever draws its children through a picture of its own paints them all as one.
    if (state.ownChangedAt > since || object.mask() || object._isCached || object._scale9Grid || object.tint()
        || object.alpha() < 1) {
        change.object = &object;
        return true;
    }
    // Where a child has left, all that follows comes after a change of the object's own.
    bool isAfterGap = false;
    change.path.push_back(&object);
    for (const auto& child : object.childSpan()) {
        if ((isAfterGap = child->_paint.gapBeforeAt > since))
            break;
        if (findChange(*child, since, change))
            return true;
    }
    change.path.pop_back();
    if (!isAfterGap && state.gapAtEndAt <= since)
        return false;
    change.object = &object;
    return true;
}

void Renderer::startAt(const Change& change)
{
    _startAt = change.object;
    _startPath = change.path;
}

void Renderer::stopBefore(const Change& change)
{
    _stopBefore = change.object;
    _stopPath = change.path;
}

namespace {

/// Copies that area of one picture onto the same area of another of the same format.
void copyPixels(const QImage& from, QImage& to, const QRect& area)
{
    const auto bytes = static_cast<std::size_t>(area.width()) * (to.depth() / 8);
    auto* target = to.bits() + area.left() * (to.depth() / 8);
    const auto* source = from.constBits() + area.left() * (from.depth() / 8);
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(target + y * to.bytesPerLine(), source + y * from.bytesPerLine(), bytes);
}

/// Makes that area of the picture transparent.
void clear(QImage& image, const QRect& area)
{
    if (area.isEmpty())
        return;
    const auto bytes = static_cast<std::size_t>(area.width()) * (image.depth() / 8);
    auto* pixels = image.bits() + area.left() * (image.depth() / 8);
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memset(pixels + y * image.bytesPerLine(), 0, bytes);
}

}

void Renderer::copy(const QImage& picture, const QRegion& within)
{
    auto* device = _painter.device();
    const auto shown = within & _clip;
    if (device->devType() == QInternal::Image && _fromDevice.isIdentity()) {
        auto& image = *static_cast<QImage*>(device);
        if (image.format() == picture.format()) {
            for (const auto& rect : shown) {
                const auto area = rect & image.rect() & picture.rect();
                if (!area.isEmpty())
                    copyPixels(picture, image, area);
            }
            return;
        }
    }
    use({}, 1);
    for (const auto& rect : shown)
        _painter.drawImage(rect.topLeft(), picture, rect);
}

bool Renderer::isHidden(const DisplayObject& object) const
{
    return !_hidden.empty() && std::ranges::binary_search(_hidden, &object);
}

const QRect* Renderer::shownOwn(const DisplayObject& object) const
{
    const auto found = std::ranges::lower_bound(_shownOwn, &object, {}, &std::pair<const DisplayObject*, QRect>::first);
    return found != _shownOwn.end() && found->first == &object ? &found->second : nullptr;
}

void Renderer::drawInPlace(const DisplayObject& object, const QTransform& toDevice)
{
    const auto scroll = object.scrollRect().value_or(Rect());
    drawMasked({ object, QTransform::fromTranslate(-scroll.x, -scroll.y) * toDevice, 1 });
}

void Renderer::drawMasked(const Job& job)
{
    if (!job.object.mask())
        return drawScrolled(job);

    const auto window = (toQt(job.object.maskMatrix()) * job.toDevice).map(outline(*job.object.mask()));
    if (const auto rect = asRectangle(window))
        return clipped(*rect, {}, [&] { drawScrolled(job); });

    // Clipping to a path would leave its edge jagged.
    const auto area = visibleExtent(job) & pixelsAround(window.boundingRect());
    if (area.isEmpty())
        return;
    QBrush content(layer(area, job, &Renderer::drawScrolled, _caches));
    content.setTransform(QTransform::fromTranslate(area.x(), area.y()));
    clipped(area, {}, [&] {
        use({}, job.opacity);
        _painter.fillPath(window, content);
    });
}

void Renderer::drawScrolled(const Job& job)
{
    const auto& window = job.object.scrollRect();
    if (!window)
        return drawCached(job);

    // Scrolling by whole pixels keeps cached and uncached rows in step.
    const Job snapped { job.object, withTranslation(job.toDevice, originPixel(job.toDevice)), job.opacity };
    clipped(toQt(*window), job.toDevice, [&] { drawCached(snapped); });
}

void Renderer::drawCached(const Job& job)
{
    const auto& object = job.object;
    if (!(object._isCached || object._scale9Grid) || _caches == Caches::Leave)
        return drawBlended(job);

    // A picture that serves through turns is painted upright, at the object's scale, and turned as it is drawn.
    const bool isTurned = object._cacheTurns && job.toDevice.type() > QTransform::TxScale;
    const auto origin = originPixel(job.toDevice);
    if (_caches == Caches::Fresh)
        return drawBlended({ object, isTurned ? job.toDevice : withTranslation(job.toDevice, origin), job.opacity });
    const Job atOrigin { object, isTurned ? upright(job.toDevice) : withTranslation(job.toDevice, {}), 1 };
    const auto* device = _painter.device();
    const auto needed
        = isTurned ? extent(atOrigin) : shownExtent(atOrigin, origin, { device->width(), device->height() });
    auto& cache = object._paint.cache;
    bool waits = false;
    if (!servesAsItIs(object, atOrigin.toDevice, needed)) {
        // Whatever has just changed is likely to change again, so its picture waits for the next time it is painted,
        // unless one was made ahead of what it shows, or for another clip of the same look. What has held still since
        // the last paint at the same scale, such as a row that was bound a while ago and scrolls into view, is
        // pictured at once.
        waits = (cache && cache->transform != atOrigin.toDevice)
            || object._paint.changedAt == Stage::instance().damageCount();
        cache = PreparedPictures::instance().find(object.look(), atOrigin.toDevice, needed);
        if (!cache)
            cache = std::make_shared<PaintCache>(atOrigin.toDevice, object._paint.revision);
        cache->revision = object._paint.revision;
    }
    if (cache->image.isNull() && !waits) {
        if (const auto area = pictureArea(atOrigin, needed, stageDevice())) {
            paintPicture(*cache, atOrigin, *area, _caches);
            // Only the whole drawing serves another clip, which may show more of it.
            if (const auto* look = object.look(); look && area == extent(atOrigin))
                PreparedPictures::instance().share(look, cache);
        }
    }

    if (cache->image.isNull()) {
        drawBlended({ object, isTurned ? job.toDevice : withTranslation(job.toDevice, origin), job.opacity });
    } else if (isTurned) {
        const auto offset = QTransform::fromTranslate(cache->offset.x(), cache->offset.y());
        drawTurned(cache->image, offset * atOrigin.toDevice.inverted() * job.toDevice, job.opacity);
    } else {
        blit(cache->image, origin + cache->offset, job.opacity, cache->opaque);
    }
}

void Renderer::drawTurned(const QImage& upright, const QTransform& toDevice, double opacity)
{
    // Where the device is a picture of its own pixels, the turn is sampled by hand: the engine's smooth turn costs
    // several times as much, and shares it out among threads.
    auto* device = _painter.device();
    if (device->devType() == QInternal::Image && _fromDevice.isIdentity()) {
        auto& image = *static_cast<QImage*>(device);
        if (image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied) {
            use({}, 1);
            const auto area = toDevice.mapRect(QRectF(upright.rect())).toAlignedRect() & _clip;
            for (const auto& rect : _painter.hasClipping() ? _painter.clipRegion() & area : QRegion(area))
                drawTurnedPixels(upright, toDevice, image, rect, opacity);
            return;
        }
    }
    // The picture's edge is clear, so its outline needs no smoothing, which would cost as much again.
    use(toDevice, opacity);
    _painter.setRenderHint(QPainter::Antialiasing, false);
    _painter.drawImage(QPointF(), upright);
    _painter.setRenderHint(QPainter::Antialiasing);
}

bool Renderer::prepare(const DisplayObject& object, const QTransform& toDevice, QSize device)
{
    // A turned picture is made at the object's scale, and so serves at any turn.
    const bool isTurned = object._cacheTurns && toDevice.type() > QTransform::TxScale;
    const Job atOrigin { object, isTurned ? upright(toDevice) : withTranslation(toDevice, {}), 1 };
    const auto needed = isTurned ? extent(atOrigin) : shownExtent(atOrigin, originPixel(toDevice), device);
    if (!object._isCached)
        return false;
    const auto area = pictureArea(atOrigin, needed, device);
    if (!area || area->isEmpty() || servesAsItIs(object, atOrigin.toDevice, *area))
        return false;
    auto cache = std::make_shared<PaintCache>(atOrigin.toDevice, object._paint.revision);
    paintPicture(*cache, atOrigin, *area, Caches::Use);
    object._paint.cache = std::move(cache);
    return true;
}

bool Renderer::servesAsItIs(const DisplayObject& object, const QTransform& atOrigin, const QRect& needed)
{
    const auto& cache = object._paint.cache;
    return cache && cache->transform == atOrigin && cache->revision == object._paint.revision
        && (cache->image.isNull() || QRect(cache->offset, cache->image.size()).contains(needed));
}

QRect Renderer::turnedCover(const Job& job)
{
    if (!job.object._isCached || !job.object._cacheTurns)
        return {};
    const Job atOrigin { job.object, upright(job.toDevice), 1 };
    const auto& cache = job.object._paint.cache;
    if (!servesAsItIs(job.object, atOrigin.toDevice, extent(atOrigin)) || cache->image.isNull()
        || cache->opaque.rectCount() != 1)
        return {};
    // A sample blends the four pixels about it, which lie in the opaque rectangle where the sample lies a pixel within.
    const auto within = QRectF(cache->opaque.boundingRect().translated(cache->offset)).adjusted(1, 1, -1, -1);
    const auto toDevice = atOrigin.toDevice.inverted() * job.toDevice;
    const auto across = std::hypot(toDevice.m11(), toDevice.m12());
    const auto down = std::hypot(toDevice.m21(), toDevice.m22());
    const bool isSquare
        = std::abs(toDevice.m11() * toDevice.m21() + toDevice.m12() * toDevice.m22()) <= SQUARENESS * across * down;
    if (within.isEmpty() || toDevice.type() == QTransform::TxProject || !isSquare)
        return {};
    // Turned, though not slanted, the rectangle holds the upright one between its corners' middle two columns and
    // middle two rows.
    std::array corners { toDevice.map(within.topLeft()), toDevice.map(within.topRight()),
        toDevice.map(within.bottomLeft()), toDevice.map(within.bottomRight()) };
    std::array<double, 4> xs {};
    std::array<double, 4> ys {};
    std::ranges::transform(corners, xs.begin(), &QPointF::x);
    std::ranges::transform(corners, ys.begin(), &QPointF::y);
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    return pixelsWithin(QRectF(QPointF(xs[1], ys[1]), QPointF(xs[2], ys[2])));
}

const PaintCache* Renderer::currentPicture(const Job& job, QSize device)
{
    const Job atOrigin { job.object, withTranslation(job.toDevice, {}), 1 };
    const auto& cache = job.object._paint.cache;
    if (!servesAsItIs(job.object, atOrigin.toDevice, shownExtent(atOrigin, originPixel(job.toDevice), device))
        || cache->image.isNull())
        return nullptr;
    return cache.get();
}

void Renderer::paintPicture(PaintCache& picture, const Job& atOrigin, const QRect& area, Caches caches)
{
    picture.opaque = opaqueIn(atOrigin, area);
    picture.image = layer(area, atOrigin, &Renderer::drawBlended, caches, Lasting::Kept, picture.opaque);
    picture.offset = area.topLeft();
}

QRegion Renderer::opaqueIn(const Job& atOrigin, const QRect& area)
{
    Cover cover { .device = area.size() };
    findHiddenWithin(atOrigin.object, atOrigin.toDevice * QTransform::fromTranslate(-area.x(), -area.y()), 1,
        QRect(QPoint(), area.size()), cover);
    return cover.covered;
}

std::optional<QRect> Renderer::pictureArea(const Job& atOrigin, const QRect& needed, QSize stage)
{
    // A picture too large to keep whole shows what the device shows of the object, until it moves further in. So does
    // one wider and taller than the stage, such as a glow far beyond its edges: kept whole, it would hold several
    // times the pixels that can ever show of it at once.
    auto area = extent(atOrigin);
    const auto margin = 2 * BLEED;
    if (qint64(area.width()) * area.height() > LARGEST_CACHE
        || (area.width() > stage.width() + margin && area.height() > stage.height() + margin))
        area = needed;
    if (qint64(area.width()) * area.height() > LARGEST_CACHE)
        return std::nullopt;
    return area;
}

PaintCache Renderer::picture(const DisplayObject& object, const QTransform& toDevice, QPoint origin, QSize device)
{
    const Job atOrigin { object, toDevice, 1 };
    PaintCache picture { .transform = toDevice };
    if (const auto area = pictureArea(atOrigin, shownExtent(atOrigin, origin, device), device)) {
        paintPicture(picture, atOrigin, *area, Caches::Fresh);
    }
    return picture;
}

QSize Renderer::stageDevice()
{
    const auto& stage = Stage::instance();
    return { qCeil(stage.stageWidth() * stage.resolution()), qCeil(stage.stageHeight() * stage.resolution()) };
}

QRect Renderer::shownExtent(const Job& atOrigin, QPoint origin, QSize device)
{
    return extent(atOrigin) & QRect(-origin, device);
}

void Renderer::drawBlended(const Job& job)
{
    const auto tint = job.object.tint().value_or(Tint { .amount = 0 });
    if (tint.amount <= 0 && (job.opacity >= 1 || !job.object.overlapsItself()))
        return drawSliced(job);

    const auto area = visibleExtent(job);
    auto image = layer(area, job, &Renderer::drawSliced, _caches);
    if (tint.amount > 0 && !image.isNull()) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        painter.fillRect(image.rect(), toQColor(tint.color, tint.amount));
    }
    blit(image, area.topLeft(), job.opacity);
}

void Renderer::drawSliced(const Job& job)
{
    const auto& object = job.object;
    if (!object._scale9Grid)
        return drawContent(job);

    const auto& grid = *object._scale9Grid;
    const auto all = object.contentBounds();
    for (const auto& row : bands(all.y, grid.y, grid.bottom(), all.bottom(), object.scaleY())) {
        for (const auto& column : bands(all.x, grid.x, grid.right(), all.right(), object.scaleX())) {
            const QRectF target(column.newFrom, row.newFrom, column.newLength, row.newLength);
            if (target.isEmpty() || column.length <= 0 || row.length <= 0)
                continue;
            auto toDevice = job.toDevice;
            toDevice.translate(column.newFrom, row.newFrom)
                .scale(column.newLength / column.length, row.newLength / row.length)
                .translate(-column.from, -row.from);
            clipped(target, job.toDevice, [&] { drawContent({ object, toDevice, job.opacity }); });
        }
    }
}

void Renderer::drawContent(const Job& job)
{
    const auto paintOwn = [&] {
        use(job.toDevice, job.opacity);
        Canvas canvas(_painter);
        job.object.paint(canvas);
    };
    // Only an object with a drawing of its own has a part that shows; an empty one leaves the drawing out.
    // On the way to where painting starts, an object's own drawing comes before it.
    if (!_startAt) {
        if (const auto* shown = shownOwn(job.object))
            clipped(QRectF(*shown), {}, paintOwn);
        else if (!job.object.ownBounds().isEmpty())
            paintOwn();
    }
    for (const auto& child : job.object.childSpan())
        draw(*child, job.toDevice, job.opacity);
}

QPainterPath Renderer::outline(const DisplayObject& mask)
{
    QPainterPath result;
    for (const auto& path : mask.ownOutlines())
        result |= toQt(path);
    for (const auto& child : mask.childSpan())
        result |= toQt(child->matrix()).map(outline(*child));
    return result;
}

QRect Renderer::extent(const Job& job)
{
    return pixelsAround(job.toDevice.mapRect(toQt(job.object.paintedExtent())));
}

QImage Renderer::layer(const QRect& area, const Job& job, void (Renderer::*step)(const Job&), Caches caches,
    Lasting lasting, const QRegion& opaque)
{
    // A picture that lasts only for a paint, if it came from memory kept for the next, would keep that memory resident
    // between the frames of a fade that takes one in each.
    auto image
        = lasting == Lasting::Kept ? newPicture(area.size()) : QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    // What opaque rectangles cover is painted over whole, and clearing it first would only write it twice.
    const auto hole = opaque.boundingRect() & image.rect();
    if (hole.isEmpty()) {
        image.fill(0);
    } else if (opaque.rectCount() == 1) {
        for (const auto& rect : around(image.rect(), hole))
            clear(image, rect);
    } else {
        for (const auto& rect : QRegion(image.rect()).subtracted(opaque))
            clear(image, rect);
    }
    {
        QPainter painter(&image);
        Renderer renderer(painter, image.rect(), caches);
        (renderer.*step)({ job.object, job.toDevice * QTransform::fromTranslate(-area.x(), -area.y()), 1 });
    }
    return image;
}

void Renderer::blit(const QImage& image, QPoint position, double opacity, const QRegion& opaque)
{
    use({}, opacity);
    const Unsmoothed unsmoothed(_painter);
    const auto shown = _clip.translated(-position) & image.rect();
    if (opacity < 1 || !opaque.boundingRect().intersects(shown))
        return _painter.drawImage(position, image);

    // Where the picture is opaque, its pixels are copied as they are, which costs a fraction of blending them: the same
    // pixels, seen as having no alpha.
    const QImage solid(image.constBits(), image.width(), image.height(), image.bytesPerLine(), QImage::Format_RGB32);
    const auto draw = [&](const QImage& pixels, const QRect& rect) {
        if (!rect.isEmpty())
            _painter.drawImage(position + rect.topLeft(), pixels, rect);
    };
    // A picture opaque in one rectangle, as most are, is parted without making regions, which a frame would make for
    // each picture that it draws.
    if (opaque.rectCount() == 1) {
        const auto copied = opaque.boundingRect() & shown;
        draw(solid, copied);
        for (const auto& rect : around(shown, copied))
            draw(image, rect);
        return;
    }
    const auto copied = opaque & shown;
    for (const auto& rect : copied)
        draw(solid, rect);
    for (const auto& rect : QRegion(shown).subtracted(copied))
        draw(image, rect);
}

void Renderer::clipped(const QRectF& rect, const QTransform& toDevice, const std::function<void()>& paint)
{
    const bool isUpright = toDevice.type() <= QTransform::TxScale;
    const auto clip = (isUpright ? toPixels(toDevice.mapRect(rect)) : pixelsAround(toDevice.mapRect(rect))) & _clip;
    if (rect.isEmpty() || clip.isEmpty())
        return;

    _painter.save();
    use(isUpright ? QTransform() : toDevice, 1);
    if (isUpright)
        _painter.setClipRect(clip, Qt::IntersectClip);
    else
        _painter.setClipRect(rect, Qt::IntersectClip);
    const auto outer = std::exchange(_clip, clip);
    paint();
    _clip = outer;
    _painter.restore();
}

void Renderer::use(const QTransform& toDevice, double opacity)
{
    _painter.setWorldTransform(toDevice * _fromDevice);
    _painter.setOpacity(opacity);
}

}
