#include "platform/symbols/Art.h"

#include "base/Installation.h"
#include "base/Scope.h"
#include "platform/display/FrameClock.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtGeometry.h"
#include "platform/symbols/SymbolError.h"

#include <QFile>
#include <QSvgRenderer>
#include <QThreadPool>
#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <list>
#include <map>
#include <memory>

namespace ombrix {

namespace {

constexpr double LARGEST_SIDE = 2048;
constexpr std::size_t SIZES_KEPT = 4;
/// A drawing that grows or shrinks from frame to frame is shown from a picture up to this much larger, smoothed down,
/// and a new picture is drawn this much larger than asked: so it is drawn anew once in a few frames, not in each.
constexpr double HEADROOM = 1.25;

/// Moves a rectangle onto whole pixels, where a picture of its size needs no resampling.
QRectF snapped(const QRectF& rect, const QTransform& toDevice, int side)
{
    const auto onDevice = toDevice.mapRect(rect);
    if (toDevice.isRotating() || std::abs(onDevice.width() - side) > 1 || std::abs(onDevice.height() - side) > 1)
        return rect;
    const QPointF corner = (onDevice.center() - QPointF(side, side) / 2).toPoint();
    return toDevice.inverted().mapRect(QRectF(corner, QSizeF(side, side)));
}

/// One thread, apart from Qt's own pool, whose threads a frame's large fills share out: those never wait behind
/// drawings. The app's thread takes back what it needs before this one has begun it. Spread over a thread to each core,
/// a screen's drawings each ran where the caches held none of the drawing code, and the threads contended for the
/// heap's two pools: they took more than twice the processor time of one thread drawing them in turn.
class DrawingThread : public QThreadPool {
public:
    DrawingThread() { setMaxThreadCount(1); }
};

QThreadPool& drawingThread()
{
    // Made on the app's thread after its Qt application, so that at exit it ends first and waits for the drawings
    // still underway: a drawing that outlived the application would paint with Qt's statics gone.
    thread_local DrawingThread thread;
    return thread;
}

/// The pictures handed to the drawing thread and not yet done.
std::atomic<int> drawingsUnderway = 0;

/// Its scale, as Canvas::resolution() finds it where the stage has a resolution of 1.
double scaleOf(const Matrix& matrix)
{
    return std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
}

QImage render(QSvgRenderer& renderer, int side, bool isRound)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, image.rect());
    if (isRound) {
        // A clip would leave a jagged edge.
        QPainterPath corners;
        corners.addRect(image.rect());
        corners.addEllipse(image.rect());
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(corners, Qt::black);
    }
    return image;
}

}

/// One drawing in one colour, with its pixels at the sizes that were last asked for.
class Art::Picture {
public:
    struct Shelf : Singleton<Shelf> {
        std::map<std::pair<std::string, Color>, Ref<Picture>> pictures;
    };

    /// A picture that waits for the drawing thread. Whichever thread begins it draws it: the drawing thread, or the
    /// app's, which needs it before that thread has come to it.
    struct Underway {
        std::atomic_flag isBegun;
        std::promise<QImage> drawn;
        std::future<QImage> pixels;
    };

    /// Only reads the drawing: it is parsed where it is drawn, most often on the drawing thread, so that a screen that
    /// makes much art does not parse it all on the app's thread.
    Picture(const std::string& source, Color color)
        : _isRound(source.starts_with("flag/"))
    {
        ensureQtApplication();
        QFile file(assetsDirectory() / "art" / (source + ".svg"));
        if (file.open(QIODevice::ReadOnly))
            _drawing = file.readAll().replace("currentColor", toQColor(color).name().toLatin1());
        if (_drawing.isEmpty())
            throw SymbolError(fmt::format("the art \"{}\" was not baked", source));
    }

    /// Starts drawing the picture at that side on the drawing thread, unless it is kept or already underway there.
    void prepare(int side)
    {
        if (std::ranges::find(_recent, side, &Kept::width) != _recent.end() || _underway.contains(side)
            || _underway.size() >= SIZES_KEPT)
            return;
        auto drawing = std::make_shared<Underway>();
        drawing->pixels = drawing->drawn.get_future();
        ++drawingsUnderway;
        drawingThread().start([source = _drawing, side, isRound = _isRound, drawing] {
            if (!drawing->isBegun.test_and_set()) {
                QSvgRenderer renderer(source);
                drawing->drawn.set_value(render(renderer, side, isRound));
            }
            --drawingsUnderway;
            drawingsUnderway.notify_all();
        });
        _underway.emplace(side, std::move(drawing));
    }

    /// Exactly `side` pixels wide, or for a drawing that is being resized perhaps a little wider.
    const QImage& pixels(int side, bool isResizing)
    {
        keepDrawnAhead();
        auto kept = std::ranges::find(_recent, side, &Kept::width);
        if (kept == _recent.end() && isResizing)
            kept = closestLarger(side);
        if (kept == _recent.end())
            _recent.push_front({ drawn(isResizing ? std::min(int(side * HEADROOM), int(LARGEST_SIDE)) : side) });
        else
            _recent.splice(_recent.begin(), _recent, kept);
        _recent.front().isAhead = false;
        while (_recent.size() > SIZES_KEPT)
            letOneGo();
        return _recent.front().image;
    }

private:
    struct Kept {
        QImage image;
        /// Drawn ahead, and not yet asked for by a paint.
        bool isAhead = false;

        int width() const { return image.width(); }
    };

    std::list<Kept>::iterator closestLarger(int side)
    {
        auto closest = _recent.end();
        for (auto picture = _recent.begin(); picture != _recent.end(); ++picture) {
            const int width = picture->width();
            if (width >= side && width <= side * HEADROOM && (closest == _recent.end() || width < closest->width()))
                closest = picture;
        }
        return closest;
    }

    /// Pictures drawn ahead that no paint has asked for yet join the kept ones as the least recent.
    void keepDrawnAhead()
    {
        for (auto underway = _underway.begin(); underway != _underway.end();) {
            auto& pixels = underway->second->pixels;
            if (pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
                ++underway;
                continue;
            }
            _recent.push_back({ pixels.get(), true });
            underway = _underway.erase(underway);
        }
    }

    /// The least recent picture that a paint has asked for goes, but not the one just asked for: an animation that
    /// paints the drawing at size after size would otherwise let go of one drawn ahead for a screen that is yet to show
    /// it, as the intro's turning globe did of the home's. Only where all the others are drawn ahead does the least
    /// recent of them go, so that no more than SIZES_KEPT are kept.
    void letOneGo()
    {
        const auto last = std::prev(_recent.end());
        for (auto kept = last; kept != _recent.begin(); --kept) {
            if (!kept->isAhead) {
                _recent.erase(kept);
                return;
            }
        }
        _recent.erase(last);
    }

    /// Waits for a picture of that side that the drawing thread has begun, or draws one.
    QImage drawn(int side)
    {
        if (const auto underway = _underway.find(side); underway != _underway.end()) {
            const auto drawing = underway->second;
            _underway.erase(underway);
            if (drawing->isBegun.test_and_set())
                return drawing->pixels.get();
        }
        if (!_renderer)
            _renderer = std::make_unique<QSvgRenderer>(_drawing);
        return render(*_renderer, side, _isRound);
    }

    QByteArray _drawing;
    /// Parsed at the first size that is drawn on the app's thread.
    std::unique_ptr<QSvgRenderer> _renderer;
    bool _isRound;
    std::list<Kept> _recent;
    std::map<int, Ref<Underway>> _underway;
};

/// Art made since the last paint. Its pictures are drawn ahead once the frame has placed it, just before the paint: at
/// its making, the scales of the clips that hold it are seldom settled, and a picture drawn ahead at another size than
/// the paint asks for would leave the app's thread to draw it again.
class Art::Fresh : public Singleton<Fresh> {
public:
    void add(const Ref<Art>& art)
    {
        // Ahead of the stage's own listener, which paints.
        FrameClock::instance().readyToPaint.addOnce(this, &Fresh::prepare, 1);
        _arts.push_back(art);
    }

private:
    void prepare()
    {
        // What shows first, so that the paint waits the least; then what is hidden, at the stage's own scale. Art
        // beyond the edges of the stage waits until it comes into view, as much of a long list never does; art off the
        // stage is drawn where it is painted, which may be another thread.
        std::vector<Ref<Art>> hidden;
        for (const auto& weak : std::exchange(_arts, {})) {
            const auto art = weak.lock();
            if (!art || !art->stage())
                continue;
            if (!isShown(*art))
                hidden.push_back(art);
            else if (isInView(*art))
                art->_picture->prepare(art->sideFor(Stage::instance().resolution() * scaleOnStage(*art)));
            else
                _arts.push_back(art);
        }
        for (const auto& art : hidden)
            art->_picture->prepare(art->sideFor(Stage::instance().resolution()));
        if (!_arts.empty())
            FrameClock::instance().readyToPaint.addOnce(this, &Fresh::prepare, 1);
    }

    static bool isInView(const DisplayObject& art)
    {
        const auto& stage = Stage::instance();
        return art.stageBounds().intersects({ 0, 0, stage.stageWidth(), stage.stageHeight() });
    }

    static bool isShown(const DisplayObject& art)
    {
        for (const DisplayObject* object = &art; object; object = object->parent()) {
            if (!object->isVisible() || object->alpha() <= 0)
                return false;
        }
        return true;
    }

    static double scaleOnStage(const DisplayObject& art) { return scaleOf(art.globalMatrix()); }

    std::vector<WeakRef<Art>> _arts;
};

Art::Art(const std::string& source, double size, Color color)
    : _size(size)
{
    auto& shared = Picture::Shelf::instance().pictures[{ source, color }];
    if (!shared)
        shared = std::make_shared<Picture>(source, color);
    _picture = shared;
    setHitsAsParent(true);
}

void Art::init()
{
    DisplayObject::init();
    if (Stage::exists())
        Fresh::instance().add(retain(this));
}

void Art::awaitDrawings()
{
    for (int underway = drawingsUnderway; underway > 0; underway = drawingsUnderway)
        drawingsUnderway.wait(underway);
}

void Art::drawAhead(const DisplayObject& symbol, double scale)
{
    drawAheadWithin(symbol, scale, false);
}

void Art::drawAheadHidden(const DisplayObject& symbol)
{
    drawAheadWithin(symbol, 1, true);
}

void Art::drawAheadWithin(const DisplayObject& symbol, double scale, bool isHidden)
{
    isHidden = isHidden || !symbol.isVisible() || symbol.alpha() <= 0;
    if (const auto* art = dynamic_cast<const Art*>(&symbol)) {
        // As Fresh draws it once it is on the stage. Off the stage, the global matrix is the one within the symbol's
        // outermost parent.
        const double resolution = Stage::instance().resolution();
        art->_picture->prepare(art->sideFor(isHidden ? resolution : resolution * scale * scaleOf(art->globalMatrix())));
        return;
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&symbol)) {
        for (int index = 0; index < sprite->numChildren(); ++index)
            drawAheadWithin(*sprite->childAt(index), scale, isHidden);
    }
}

int Art::sideFor(double resolution) const
{
    return int(std::clamp(std::round(_size * resolution), 1.0, LARGEST_SIDE));
}

void Art::paint(Canvas& canvas) const
{
    const int side = sideFor(canvas.resolution());
    auto& painter = canvas.painter();
    const int lastSide = std::exchange(_lastSide, side);
    const bool isResizing = lastSide != 0 && lastSide != side;
    painter.drawImage(snapped(toQt(ownBounds()), painter.deviceTransform(), side), _picture->pixels(side, isResizing));
}

}
