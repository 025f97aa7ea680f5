#include "platform/qt/StagePainter.h"

#include "platform/display/Stage.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/QtGeometry.h"
#include "platform/qt/Renderer.h"

#include <array>

namespace ombrix {

namespace {

/// A region comes cut into bands, and each costs a walk of the tree. Beyond this many, one larger walk is cheaper.
constexpr int MOST_PASSES = 12;

}

void paintStage(QPainter& painter, const QRegion& region)
{
    const auto& stage = Stage::instance();
    const auto stageToDevice = painter.deviceTransform();
    const auto regionToDevice = painter.worldTransform().inverted() * stageToDevice;
    const auto screen = toPixels(stageToDevice.mapRect(QRectF(0, 0, stage.stageWidth(), stage.stageHeight())));

    for (const auto& rect : region.rectCount() > MOST_PASSES ? QRegion(region.boundingRect()) : region) {
        const auto clip = regionToDevice.mapRect(QRectF(rect)).toAlignedRect() & screen;
        if (clip.isEmpty())
            continue;
        Renderer renderer(painter, clip, Renderer::Caches::Use);
        const std::array<const DisplayObject*, 2> layers { &stage, &stage.nativeLayer() };
        for (const auto& bare : renderer.leaveOutHidden(layers, stageToDevice))
            Canvas(painter).fillRect(bare, toQColor(stage.color()));
        renderer.draw(stage, stageToDevice);
        renderer.draw(stage.nativeLayer(), stageToDevice);
    }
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
