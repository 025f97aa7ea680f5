#include "platform/symbols/PreparedPictures.h"

#include "platform/EventLoop.h"
#include "platform/display/Stage.h"
#include "platform/qt/Renderer.h"
#include "platform/symbols/MovieClip.h"

namespace ombrix {

namespace {

/// Products of the same scales differ in their last bits.
constexpr double SCALE_TOLERANCE = 1e-9;

bool isSameScale(const QTransform& one, const QTransform& other)
{
    return std::abs(one.m11() - other.m11()) < SCALE_TOLERANCE && std::abs(one.m22() - other.m22()) < SCALE_TOLERANCE
        && std::abs(one.m12() - other.m12()) < SCALE_TOLERANCE && std::abs(one.m21() - other.m21()) < SCALE_TOLERANCE
        && one.dx() == 0 && one.dy() == 0 && other.dx() == 0 && other.dy() == 0;
}

}

void PreparedPictures::prepare(std::string_view symbol, std::string_view part, double scale, Point origin)
{
    const auto& stage = Stage::instance();
    const double resolution = stage.resolution() * scale;
    const auto toDevice = QTransform::fromScale(resolution, resolution);
    const auto whole = make<MovieClip>(symbol);
    const auto clip = part.empty() ? whole : whole->clip(part);
    const auto* look = clip->look();
    if (!look || std::ranges::find(_underway, look) != _underway.end()
        || std::ranges::any_of(_pictures, [&](const Prepared& prepared) {
               return prepared.look == look && isSameScale(prepared.picture->transform, toDevice);
           }))
        return;

    // Nothing of the clip may change while the other thread paints it.
    whole->stop();
    stopChildren(*whole);
    const QPoint originPixel(qRound(origin.x * stage.resolution()), qRound(origin.y * stage.resolution()));
    const QSize device(qCeil(stage.stageWidth() * stage.resolution()), qCeil(stage.stageHeight() * stage.resolution()));
    const auto picture = std::make_shared<PaintCache>();
    _underway.push_back(look);
    const WeakRef<PreparedPictures> self = retain(this);
    EventLoop::instance().runInBackground(
        [clip, picture, toDevice, originPixel, device] {
            *picture = Renderer::picture(*clip, toDevice, originPixel, device);
        },
        [self, look, whole, picture] {
            if (const auto pictures = self.lock()) {
                std::erase(pictures->_underway, look);
                if (!picture->image.isNull())
                    pictures->_pictures.push_back({ look, whole, picture });
            }
        });
}

Ref<PaintCache> PreparedPictures::find(const void* look, const QTransform& toDevice, const QRect& needed) const
{
    if (!look)
        return nullptr;
    for (const auto& [prepared, symbol, picture] : _pictures) {
        if (prepared == look && isSameScale(picture->transform, toDevice)
            && QRect(picture->offset, picture->image.size()).contains(needed)) {
            // The image itself is shared, not copied.
            auto found = std::make_shared<PaintCache>(*picture);
            found->transform = toDevice;
            return found;
        }
    }
    return nullptr;
}

}
