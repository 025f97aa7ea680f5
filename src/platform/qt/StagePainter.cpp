#include "platform/qt/StagePainter.h"

#include "base/Scope.h"
#include "platform/display/FrameClock.h"
#include "platform/display/Stage.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/PictureMemory.h"
#include "platform/qt/QtGeometry.h"
#include "platform/qt/Renderer.h"

#include <array>
#include <optional>

namespace ombrix {

namespace {

/// A region comes cut into bands, and each costs a walk of the tree. Beyond this many, one larger walk is cheaper.
constexpr int MOST_PASSES = 12;

/// A picture of all that is painted beneath the first object to change, kept while that holds still. An animation
/// over a still screen then copies what lies beneath it in each frame instead of painting it again, which saves the
/// most beneath a translucent cover, where each pixel blends several layers. It belongs to the stage, so the Scope that
/// owns the stage owns it.
struct Backdrop : Singleton<Backdrop> {
    /// What comes first above the picture, and the Stage::damageCount() of the paint that began it.
    std::optional<OwnerLink> change;
    unsigned takenAt = 0;
    QTransform stageToDevice;
    double resolution = 0;
    QImage image;
    /// The pixels that it holds; elsewhere the objects above covered it when it was painted.
    QRegion painted;
    /// The first object to change in the last frame painted, the Stage::damageCount() of that frame, and whether the
    /// same came first in the frame before. A picture begins once the same comes first twice running.
    std::optional<OwnerLink> lastChange;
    unsigned lastChangeAt = 0;
    bool isSteady = false;
};

std::optional<OwnerLink> linkTo(const DisplayObject* object)
{
    return object ? std::optional(OwnerLink(object)) : std::nullopt;
}

bool refersTo(const std::optional<OwnerLink>& link, const DisplayObject* object)
{
    return object && link && link->refersTo(object);
}

/// Whether a picture beneath the first change, as it is now, serves this paint; it is begun anew where that is worth
/// it.
bool keepBackdrop(Backdrop& kept, Renderer::Change& change, const std::array<const DisplayObject*, 2>& layers,
    const QTransform& stageToDevice, QSize device)
{
    const auto& stage = Stage::instance();
    if (kept.stageToDevice != stageToDevice || kept.resolution != stage.resolution() || kept.image.size() != device)
        kept.image = {};
    auto latest = Renderer::firstChange(layers, stage.damageCount() - 1);
    if (kept.lastChangeAt != stage.damageCount()) {
        kept.isSteady = refersTo(kept.lastChange, latest.object);
        kept.lastChange = linkTo(latest.object);
        kept.lastChangeAt = stage.damageCount();
    }
    if (!kept.image.isNull()) {
        // One taken in this frame begins at what came first in it, of which nothing has changed since.
        change = kept.takenAt == stage.damageCount() ? latest : Renderer::firstChange(layers, kept.takenAt);
        // Once a group that came first holds still while something within it goes on changing, as a glow that has
        // faded in beneath its turning rays, a picture beneath that leaves the rest of the group out of each frame.
        const bool isDeeper = kept.isSteady && std::ranges::find(latest.path, change.object) != latest.path.end();
        if (refersTo(kept.change, change.object) && !isDeeper)
            return true;
    }
    change = std::move(latest);
    kept.image = {};
    kept.painted = {};
    if (!kept.isSteady || change.object == &stage)
        return false;
    kept.change = linkTo(change.object);
    kept.takenAt = stage.damageCount();
    kept.stageToDevice = stageToDevice;
    kept.resolution = stage.resolution();
    kept.image = QImage(device, QImage::Format_RGB32);
    return !kept.image.isNull();
}

void fillBare(QPainter& painter, const QRegion& bare)
{
    for (const auto& rect : bare)
        Canvas(painter).fillRect(rect, toQColor(Stage::instance().color()));
}

}

void paintStage(QPainter& painter, const QRegion& region)
{
    const auto& stage = Stage::instance();
    const auto stageToDevice = painter.deviceTransform();
    const auto regionToDevice = painter.worldTransform().inverted() * stageToDevice;
    const auto screen = toPixels(stageToDevice.mapRect(QRectF(0, 0, stage.stageWidth(), stage.stageHeight())));

    const std::array<const DisplayObject*, 2> layers { &stage, &stage.nativeLayer() };
    const auto* device = painter.device();
    auto& kept = Backdrop::instance();
    Renderer::Change change;
    const bool isKept = keepBackdrop(
        kept, change, layers, stageToDevice, QSize(device->width(), device->height()) * device->devicePixelRatio());

    for (const auto& rect : region.rectCount() > MOST_PASSES ? QRegion(region.boundingRect()) : region) {
        const auto clip = regionToDevice.mapRect(QRectF(rect)).toAlignedRect() & screen;
        if (clip.isEmpty())
            continue;
        Renderer renderer(painter, clip, Renderer::Caches::Use);
        const auto bare = renderer.leaveOutHidden(layers, stageToDevice, isKept ? change.object : nullptr);
        if (const auto& above = renderer.coveredFromChange(); isKept && above) {
            // Where the objects above cover it, the picture may hold anything.
            const auto beneath = QRegion(clip).subtracted(*above);
            if (const auto lacking = beneath.subtracted(kept.painted); !lacking.isEmpty()) {
                // A picture begins with what shows. Once the objects above have moved off pixels that it lacks, as a
                // shaking box does, or the damage has grown beyond it, it is filled in whole about what it lacks, so
                // that the next frames need no more of it.
                const bool isWhole = kept.takenAt != stage.damageCount();
                const auto area = (isWhole ? QRegion(clip).subtracted(kept.painted) : lacking).boundingRect();
                QPainter picture(&kept.image);
                Renderer under(picture, area, Renderer::Caches::Use);
                if (isWhole)
                    under.stopBefore(change);
                fillBare(picture, under.leaveOutHidden(layers, stageToDevice));
                under.stopBefore(change);
                under.draw(stage, stageToDevice);
                under.draw(stage.nativeLayer(), stageToDevice);
                kept.painted += isWhole ? QRegion(area) : beneath.intersected(area);
            }
            // Beneath what the objects above cover, the device's pixels would only be painted over.
            renderer.copy(kept.image, beneath);
            renderer.startAt(change);
        } else {
            fillBare(painter, bare);
        }
        renderer.draw(stage, stageToDevice);
        renderer.draw(stage.nativeLayer(), stageToDevice);
    }
    // A window paints after the frame that asked for it, which may have been the last.
    if (!FrameClock::instance().isTicking())
        agePictureMemory(true);
}

QImage grabStage(double resolution)
{
    const auto& stage = Stage::instance();
    QImage image((QSizeF(stage.stageWidth(), stage.stageHeight()) * resolution).toSize(), QImage::Format_RGB32);
    {
        QPainter painter(&image);
        painter.scale(resolution, resolution);
        paintStage(painter, image.rect());
    }
    return image;
}

}
