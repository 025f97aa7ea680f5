/*
 * Paints clips on a background thread before they are needed, and later hands out the pictures by
 * look and scale. A request builds its own copy of the symbol, notes each look as underway and
 * gives the painting to the event loop; its completion moves the results into the kept pictures.
 * Each picture remembers who asked for it and goes once none of them counts any more. Pictures
 * shared from elsewhere are held only weakly, and are searched after the prepared ones.
 */
#include "platform/symbols/PreparedPictures.h"

#include "platform/EventLoop.h"
#include "platform/display/Stage.h"
#include "platform/qt/Renderer.h"
#include "platform/symbols/MovieClip.h"

namespace ombrix {

namespace {

/// Products of the same scales differ in their last bits.
constexpr double SCALE_TOLERANCE = 1e-9;

// A transform with any translation matches nothing, not even itself, so callers must strip the
// position first.
bool isSameScale(const QTransform& one, const QTransform& other)
{
    return std::abs(one.m11() - other.m11()) < SCALE_TOLERANCE && std::abs(one.m22() - other.m22()) < SCALE_TOLERANCE
        && std::abs(one.m12() - other.m12()) < SCALE_TOLERANCE && std::abs(one.m21() - other.m21()) < SCALE_TOLERANCE
        && one.dx() == 0 && one.dy() == 0 && other.dx() == 0 && other.dy() == 0;
}

}

void PreparedPictures::prepare(const Owner& asker, std::string_view symbol, double scale,
    std::span<const std::string_view> parts, Point origin, const Arrangement& arrange)
{
    const auto& stage = Stage::instance();
    const double resolution = stage.resolution() * scale;
    const auto toStageDevice = QTransform::fromScale(resolution, resolution);
    const auto whole = make<MovieClip>(symbol);
    if (arrange)
        arrange(*whole);
    struct Clip {
        const void* look;
        Ref<const MovieClip> clip;
        QTransform toDevice;
    };
    std::vector<Clip> clips;
    // An asker is listed once for each picture, however often it asks.
    const auto askAlso = [&](std::vector<OwnerLink>& askers) {
        if (std::ranges::none_of(askers, [&](const OwnerLink& link) { return link.refersTo(&asker); }))
            askers.emplace_back(&asker);
    };
    const auto take = [&](Ref<const MovieClip> clip) {
        const auto* look = clip->look();
        // As the part lies in the symbol, apart from where.
        const auto within = clip->globalMatrix();
        // The part's own matrix applies first, then the stage's: a part at 0.5 within the symbol,
        // asked for at scale 2 on a stage of resolution 1.5, is painted at 0.5 * 3 = 1.5.
        const auto toDevice = QTransform(within.a, within.b, within.c, within.d, 0, 0) * toStageDevice;
        if (!look)
            return;
        // Only the look is compared here, so a request at another scale joins the picture
        // underway. This keeps one entry for each look, also when two parts of one call share a
        // timeline.
        if (const auto underway = std::ranges::find(_underway, look, &Underway::look); underway != _underway.end())
            return askAlso(underway->askers);
        if (const auto prepared = std::ranges::find_if(_pictures,
                [&](const Prepared& prepared) {
                    return prepared.look == look && isSameScale(prepared.picture->transform, toDevice);
                });
            prepared != _pictures.end())
            return askAlso(prepared->askers);
        _underway.push_back({ look, { OwnerLink(&asker) } });
        clips.push_back({ look, std::move(clip), toDevice });
    };
    if (parts.empty())
        take(whole);
    for (const auto part : parts)
        take(whole->clip(part));
    if (clips.empty())
        return;

    // Nothing of the clip may change while the other thread paints it.
    whole->stop();
    stopChildren(*whole);
    // The origin is scaled by the stage's resolution alone, without `scale`: 10.3 at a resolution
    // of 2 gives 20.6, hence pixel 21.
    const QPoint originPixel(qRound(origin.x * stage.resolution()), qRound(origin.y * stage.resolution()));
    const auto device = Renderer::stageDevice();
    const auto pictures = std::make_shared<std::vector<PaintCache>>(clips.size());
    // Held weakly, so that work underway does not keep this object alive; if it has gone, the
    // results are dropped.
    const WeakRef<PreparedPictures> self = retain(this);
    // The first function touches only what it captured, and the members are left to the second.
    // The vector already has its full size, so each result has its slot.
    EventLoop::instance().runInBackground(
        [clips, pictures, originPixel, device] {
            for (std::size_t index = 0; index < clips.size(); ++index)
                (*pictures)[index] = Renderer::picture(*clips[index].clip, clips[index].toDevice, originPixel, device);
        },
        [self, whole, clips, pictures] {
            const auto prepared = self.lock();
            for (std::size_t index = 0; prepared && index < clips.size(); ++index) {
                // The entry is there without a check because prepare() added it, and
                // letGoOfOrphans() leaves _underway alone.
                const auto underway = std::ranges::find(prepared->_underway, clips[index].look, &Underway::look);
                auto askers = std::move(underway->askers);
                prepared->_underway.erase(underway);
                // A null image is not kept, but its look is no longer underway, so a later request
                // can try again.
                if (auto& picture = (*pictures)[index]; !picture.image.isNull())
                    prepared->_pictures.push_back({ clips[index].look, whole,
                        std::make_shared<PaintCache>(std::move(picture)), std::move(askers) });
            }
        },
        EventLoop::Purpose::Picture);
}

void PreparedPictures::letGoOfOrphans()
{
    // A screen that has left the stage may live on for a while, until the last of its callbacks has run.
    const auto asks = [](const OwnerLink& link) {
        const auto asker = link.lock();
        const auto* shown = dynamic_cast<const DisplayObject*>(asker.get());
        // An asker that is no display object counts for as long as it lives; a display object
        // counts only while it is on a stage.
        return asker && (!shown || shown->stage());
    };
    std::erase_if(_pictures, [&](const Prepared& prepared) { return std::ranges::none_of(prepared.askers, asks); });
}

Ref<PaintCache> PreparedPictures::find(const void* look, const QTransform& toDevice, const QRect& needed) const
{
    if (!look)
        return nullptr;
    // The picture must cover all that is needed: at offset -10 and 100 pixels wide it reaches to
    // 89, so a rectangle that ends at 95 is refused.
    const auto serves = [&](const PaintCache& picture) {
        return isSameScale(picture.transform, toDevice) && QRect(picture.offset, picture.image.size()).contains(needed);
    };
    const auto copy = [&](const PaintCache& picture) {
        // The image itself is shared, not copied.
        auto found = std::make_shared<PaintCache>(picture);
        // The match allowed for a tolerance, so the copy takes the exact transform that was asked
        // for.
        found->transform = toDevice;
        return found;
    };
    for (const auto& [prepared, symbol, picture, askers] : _pictures) {
        if (prepared == look && serves(*picture))
            return copy(*picture);
    }
    for (const auto& [shared, weak] : _shared) {
        if (const auto picture = weak.lock(); shared == look && picture && serves(*picture))
            return copy(*picture);
    }
    return nullptr;
}

void PreparedPictures::share(const void* look, const Ref<const PaintCache>& picture)
{
    // Expired entries are cleared at each call, so the list does not grow with pictures that
    // nobody holds any longer.
    std::erase_if(_shared, [](const auto& entry) { return entry.second.expired(); });
    _shared.emplace_back(look, picture);
}

}
