/*
 * Works out how figures and layers look at a given frame. Keyed tracks are sampled first, and
 * poseAt() then lays the entry and exit effects over the sampled pose. isKeyed(), looksAlike() and
 * moves() tell whether frames can differ at all.
 */
#include "platform/symbols/format/Timeline.h"

#include "platform/symbols/format/Outlines.h"

namespace ombrix {

namespace {

/// An effect's fade takes only this share of its time, so that the motion is seen.
constexpr double FADE_SHARE = 0.6;

double progress(const Effect& effect, int frame)
{
    // With start 10 and length 5, frame 12 gives 0.4. Frames before the start give 0, and those
    // from 15 on give 1.
    return std::clamp(double(frame - effect.start) / effect.length, 0.0, 1.0);
}

/// `distance` is 1 at the effect's far end and 0 in place.
void displace(Pose& pose, const Effect& effect, double distance, Point center)
{
    const double scale = std::lerp(1.0, effect.scale, distance);
    // Scales about `center`: with a centre at 40 and a scale of 0.5, x grows by 20, and 20 + 40 *
    // 0.5 is 40 again. The old pose scale is needed here, so it is changed last.
    pose.x += effect.offset.x * distance + center.x * pose.scaleX * (1 - scale);
    pose.y += effect.offset.y * distance + center.y * pose.scaleY * (1 - scale);
    pose.scaleX *= scale;
    pose.scaleY *= scale;
}

}

bool FigureDesign::isKeyed() const
{
    return width.isKeyed() || height.isKeyed() || radius.isKeyed() || start.isKeyed() || sweep.isKeyed()
        || (fill && fill->isKeyed()) || (stroke && stroke->isKeyed());
}

bool FigureDesign::looksAlike(int frame, int other) const
{
    const auto alike = [&](const auto& track) { return track.at(frame) == track.at(other); };
    return alike(width) && alike(height) && alike(radius) && alike(start) && alike(sweep) && (!fill || alike(*fill))
        && (!stroke || alike(*stroke));
}

Path FigureDesign::outlineAt(int frame) const
{
    const double w = std::max(width.at(frame), 0.0);
    const double h = std::max(height.at(frame), 0.0);
    const double r = std::max(radius.at(frame), 0.0);
    const Rect bounds { -w * anchor.x, -h * anchor.y, w, h };
    switch (kind) {
    case Kind::Rectangle:
        // A corner radius is held to half the shorter side, so 30 on a 40 by 20 box becomes 10.
        return Path::roundRect(bounds, std::min({ r, w / 2, h / 2 }));
    case Kind::Ellipse:
        return Path::ellipse(bounds);
    case Kind::Arc:
        return Path::arc(r, start.at(frame), sweep.at(frame), fill.has_value());
    case Kind::Rays:
        return Path::rays(raysAt(frame));
    case Kind::Free:
        break;
    }
    return freeOutline;
}

Rays FigureDesign::raysAt(int frame) const
{
    return { std::max(radius.at(frame), 0.0), count, start.at(frame), sweep.at(frame) };
}

bool Layer::moves() const
{
    return entry || exit || (tint && tint->isKeyed())
        || std::ranges::any_of(std::array { &x, &y, &scaleX, &scaleY, &rotation, &alpha }, &Track<double>::isKeyed);
}

Pose Layer::poseAt(int frame, Point center) const
{
    static const Ease arriving = easeNamed("back");
    static const Ease leaving = easeNamed("in");

    Pose pose { x.at(frame), y.at(frame), scaleX.at(frame), scaleY.at(frame), rotation.at(frame),
        std::clamp(alpha.at(frame), 0.0, 1.0) };
    if (entry) {
        const double done = progress(*entry, frame);
        displace(pose, *entry, 1 - arriving(done), center);
        // The fade follows plain progress and not the eased motion. Over 10 frames it is complete
        // after 6.
        pose.alpha *= std::min(done / FADE_SHARE, 1.0);
    }
    // The exit works on the pose that the entry has left, so where both apply their scales and
    // fades multiply. Its fade follows the eased motion over the whole length.
    if (exit) {
        const double gone = leaving(progress(*exit, frame));
        displace(pose, *exit, gone, center);
        pose.alpha *= 1 - gone;
    }
    return pose;
}

}
