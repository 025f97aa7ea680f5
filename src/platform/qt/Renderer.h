#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace ombrix {

class DisplayObject;

/// The picture of a cached object, and what it was painted for.
struct PaintCache {
    /// Without any translation.
    QTransform transform;
    unsigned revision = 0;
    QImage image;
    QPoint offset;
    /// The pixels of the image that its opaque rectangles cover, in the image's coordinates.
    QRegion opaque;
};

/// Paints display objects within one rectangle of a paint device. All its transforms lead to the device's real pixels.
class Renderer {
public:
    /// A picture for another purpose than the screen leaves the cached bitmaps alone. One made off the app's thread
    /// leaves them alone too, and draws each cached object as its first paint on the screen would.
    enum class Caches { Use, Leave, Fresh };

    Renderer(QPainter& painter, const QRect& clip, Caches caches);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Paints the object as its parent would.
    void draw(const DisplayObject& object, const QTransform& parentToDevice, double opacity = 1);

    /// Looks ahead at what these objects will paint, drawn in this order, and has the draws that follow leave out each
    /// object, and each descendant, that opaque rectangles drawn after it hide entirely, and keep an object's own
    /// drawing to what they leave of it where that is much less. Returns what of the clip none of them covers with one.
    /// A change, if given, has it note what covers the clip from that object on.
    QRegion leaveOutHidden(std::span<const DisplayObject* const> layers, const QTransform& parentToDevice,
        const DisplayObject* change = nullptr);

    /// The first object in the order of painting that has changed since that Stage::damageCount(), and the objects
    /// that lead to it. The search passes only through objects that paint their children straight onto the device, so
    /// all that comes before the object paints as it did then. Without an object where nothing has changed.
    struct Change {
        const DisplayObject* object = nullptr;
        std::vector<const DisplayObject*> path;
    };
    static Change firstChange(std::span<const DisplayObject* const> layers, unsigned since);

    /// Has the draws that follow paint only what comes from the change on, in the order of painting.
    void startAt(const Change& change);
    /// Has them paint only what comes before it, and a look ahead that follows see only that.
    void stopBefore(const Change& change);
    /// After leaveOutHidden(), what the opaque rectangles of the change and all that follows it cover; nothing where
    /// that could not be told.
    const std::optional<QRegion>& coveredFromChange() const { return _coveredFrom; }
    /// Copies the picture's pixels within the clip and that region onto the device as they are.
    void copy(const QImage& picture, const QRegion& within);

    /// Paints it regardless of its own placement, opacity and visibility.
    void drawInPlace(const DisplayObject& object, const QTransform& toDevice);

    /// Makes the picture that a cached object would be drawn from at `toDevice` on a device of that size, unless the
    /// one it has serves: all of it, wherever it lies, so that it serves once the object has moved into sight. Returns
    /// whether it drew.
    static bool prepare(const DisplayObject& object, const QTransform& toDevice, QSize device);

    /// The picture that a cached object keeps of itself, drawn at `toDevice` with its origin at `origin` on a device of
    /// that size; without an image where it is too large to keep. `toDevice` holds no translation. It touches nothing
    /// but the object and its descendants, so it may be made off the app's thread.
    static PaintCache picture(const DisplayObject& object, const QTransform& toDevice, QPoint origin, QSize device);

    /// The stage's size in the window's pixels.
    static QSize stageDevice();

private:
    /// One object on its way through the steps below, each of which hands it to the next.
    struct Job {
        const DisplayObject& object;
        QTransform toDevice;
        double opacity;
    };

    /// Draws the upright picture of a cached object turned by `toDevice`.
    void drawTurned(const QImage& upright, const QTransform& toDevice, double opacity);

    void drawMasked(const Job& job);
    void drawScrolled(const Job& job);
    void drawCached(const Job& job);
    void drawBlended(const Job& job);
    void drawSliced(const Job& job);
    void drawContent(const Job& job);

    static QPainterPath outline(const DisplayObject& mask);

    /// What a look ahead has found so far: the pixels that opaque rectangles cover, and where it notes them, the
    /// objects that those hide.
    struct Cover {
        QSize device;
        QRegion covered;
        std::vector<const DisplayObject*>* hidden = nullptr;
        std::vector<std::pair<const DisplayObject*, QRect>>* shownOwn = nullptr;
        /// Where the cover is noted as it stands once this object has been seen to.
        const DisplayObject* noteAfter = nullptr;
        std::optional<QRegion>* noted = nullptr;
        /// What is painted from this object on is passed over, but for the objects on the way to it.
        const DisplayObject* passUntil = nullptr;
        std::span<const DisplayObject* const> passPath;
    };
    static bool findChange(const DisplayObject& object, unsigned since, Change& change);

    /// Visits the object as draw() would, but its children from the top down and then the object itself: notes it as
    /// hidden where all that it would paint is covered, and adds the opaque rectangles that it paints.
    static void findHidden(
        const DisplayObject& object, const QTransform& parentToDevice, double opacity, const QRect& clip, Cover& cover);
    /// The same, of the object's content once its placement, mask, scrolling and picture have been seen to.
    static void findHiddenWithin(
        const DisplayObject& object, const QTransform& toDevice, double opacity, const QRect& clip, Cover& cover);
    /// Whether the object's cached picture, made or still to make, serves as it is at that transform for that area.
    static bool servesAsItIs(const DisplayObject& object, const QTransform& atOrigin, const QRect& needed);
    /// What a turned object's picture, made and serving as it is, covers of the device with opaque pixels, or a part of
    /// that: an upright rectangle within its turned one.
    static QRect turnedCover(const Job& job);
    /// The picture that a cached object will be drawn from as it is, if it has one, on a device of that size.
    static const PaintCache* currentPicture(const Job& job, QSize device);
    /// Paints that area of the job at the origin into the picture, which keeps where it lies and what of it is opaque.
    static void paintPicture(PaintCache& picture, const Job& atOrigin, const QRect& area, Caches caches);
    /// What a picture of that area of the job covers with opaque rectangles, in the picture's pixels.
    static QRegion opaqueIn(const Job& atOrigin, const QRect& area);
    bool isHidden(const DisplayObject& object) const;
    /// The part of the device that the object's own drawing may still show in, if it was found to be much smaller.
    const QRect* shownOwn(const DisplayObject& object) const;

    /// The pixels that the job can touch, and those of them that lie within the clip.
    static QRect extent(const Job& job);
    QRect visibleExtent(const Job& job) const { return extent(job) & _clip; }
    /// Of a job at the origin that is drawn at `origin`: the pixels of its extent that lie on a device of that size.
    static QRect shownExtent(const Job& atOrigin, QPoint origin, QSize device);
    /// What a picture of the job keeps: all of it, or where that is too large, or reaches past a stage of that size
    /// both ways, what the device shows of it; or nothing.
    static std::optional<QRect> pictureArea(const Job& atOrigin, const QRect& needed, QSize stage);

    /// Whether a picture serves the paint that makes it alone, or is kept by its object for those that follow.
    enum class Lasting { Paint, Kept };
    /// A picture of that area, in which the job has gone on from that step, fully opaque. `opaque` names the pixels of
    /// the picture that the job's opaque rectangles cover, which are not cleared before it paints over them.
    static QImage layer(const QRect& area, const Job& job, void (Renderer::*step)(const Job&), Caches caches,
        Lasting lasting = Lasting::Paint, const QRegion& opaque = {});
    /// Draws the picture with its top left corner at that pixel. `opaque` names pixels of it that are known to be
    /// opaque.
    void blit(const QImage& image, QPoint position, double opacity, const QRegion& opaque = {});
    void clipped(const QRectF& rect, const QTransform& toDevice, const std::function<void()>& paint);
    void use(const QTransform& toDevice, double opacity);

    QPainter& _painter;
    QRect _clip;
    Caches _caches;
    /// Sorted.
    std::vector<const DisplayObject*> _hidden;
    /// Sorted by object.
    std::vector<std::pair<const DisplayObject*, QRect>> _shownOwn;

    std::optional<QRegion> _coveredFrom;
    /// Painting is left out until `_startAt` comes, but for the objects on the way to it, or from `_stopBefore` on.
    const DisplayObject* _startAt = nullptr;
    std::vector<const DisplayObject*> _startPath;
    const DisplayObject* _stopBefore = nullptr;
    std::vector<const DisplayObject*> _stopPath;
    bool _hasStopped = false;
    /// Undoes what the painter adds of itself: a window's pixel ratio and offset.
    QTransform _fromDevice;
};

}
