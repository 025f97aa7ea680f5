#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace ombrix {

class DisplayObject;

/// The picture of a cached object, and what it was painted for.
struct PaintCache {
    /// Without any translation.
    QTransform transform;
    unsigned revision = 0;
    QImage image;
    QPoint offset;
};

/// Paints display objects within one rectangle of a paint device. All its transforms lead to the device's real pixels.
class Renderer {
public:
    /// A picture for another purpose than the screen leaves the cached bitmaps alone.
    enum class Caches { Use, Leave };

    Renderer(QPainter& painter, const QRect& clip, Caches caches);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Paints the object as its parent would.
    void draw(const DisplayObject& object, const QTransform& parentToDevice, double opacity = 1);

    /// Paints it regardless of its own placement, opacity and visibility.
    void drawInPlace(const DisplayObject& object, const QTransform& toDevice);

private:
    /// One object on its way through the steps below, each of which hands it to the next.
    struct Job {
        const DisplayObject& object;
        QTransform toDevice;
        double opacity;
    };

    void drawMasked(const Job& job);
    void drawScrolled(const Job& job);
    void drawCached(const Job& job);
    void drawBlended(const Job& job);
    void drawSliced(const Job& job);
    void drawContent(const Job& job);

    static QPainterPath outline(const DisplayObject& mask);

    /// The pixels that the job can touch, and those of them that lie within the clip.
    static QRect extent(const Job& job);
    QRect visibleExtent(const Job& job) const { return extent(job) & _clip; }
    /// Of a job at the origin that is drawn at `origin`: the pixels of its extent that lie on the device.
    QRect shownExtent(const Job& atOrigin, QPoint origin) const;

    /// A picture of that area, in which the job has gone on from that step, fully opaque.
    QImage layer(const QRect& area, const Job& job, void (Renderer::*step)(const Job&)) const;
    void blit(const QImage& image, QPoint position, double opacity);
    void clipped(const QRectF& rect, const QTransform& toDevice, const std::function<void()>& paint);
    void use(const QTransform& toDevice, double opacity);

    QPainter& _painter;
    QRect _clip;
    Caches _caches;

    /// Undoes what the painter adds of itself: a window's pixel ratio and offset.
    QTransform _fromDevice;
};

}
