/*
 * Plays a symbol frame by frame on the event loop and paints the chosen frames into captioned
 * bitmaps. expose() picks the frames and steps a stopped clip through the whole timeline in order,
 * while the helpers let time pass, paint and caption. Time passes between frames, so what a
 * picture shows of the clips inside the symbol depends on the frames before it.
 */
#include "Exposure.h"

#include "platform/display/FrameClock.h"
#include "platform/symbols/MovieClip.h"
#include "platform/symbols/SymbolLibrary.h"
#include "platform/symbols/format/Timeline.h"

#include <fmt/format.h>

namespace ombrix::gallery {

namespace {

constexpr std::size_t MOST_KEY_FRAMES = 4;
constexpr int FRAMES_TO_SETTLE = 45;
constexpr double PADDING = 12;
constexpr Rect LARGEST_VIEW { -900, -1300, 1800, 2900 };
constexpr Color GROUND = 0x9CC3CE; // Shows white, ink and the theme's colours alike.
constexpr Color OUTLINE = 0xFF00AA;

/// The frames that a symbol rests on or names, and a few of those in between.
std::set<int> keyFramesOf(const Timeline& timeline)
{
    auto frames = timeline.stops;
    for (const auto& label : timeline.labels)
        frames.insert(label.frame);
    // Quarters of the timeline: 10 frames add 2, 5, 7 and 10. With fewer than four frames the
    // first quotient is 0, which max() lifts to frame 1, and the set drops duplicates.
    const int count = timeline.frameCount;
    for (std::size_t step = 1; step <= MOST_KEY_FRAMES; ++step)
        frames.insert(std::max(1, int(count * step / MOST_KEY_FRAMES)));
    return frames;
}

void passFrames(int count)
{
    EventLoop::instance().runFor(count * 1000 / FrameClock::instance().rate());
}

void outlineChildren(const Sprite& parent, const MovieClip& symbol, Sprite& overlay)
{
    // Boxes are measured in the coordinates of the whole symbol at any depth, so the overlay can
    // be painted with the same camera as the symbol. Unnamed children get no box, but are searched
    // for named ones.
    for (const auto& child : parent.children()) {
        if (!child->name().empty()) {
            const auto box = child->boundsIn(symbol);
            overlay.graphics().stroke(Path::rect(box), OUTLINE, 1);
            const auto tag = overlay.add<TextField>(TextFormat { .size = 13, .color = OUTLINE }, Size { 300, 20 });
            tag->setText(child->name());
            tag->setPosition(box.topLeft());
        }
        if (const auto inner = as<Sprite>(child))
            outlineChildren(*inner, symbol, overlay);
    }
}

Ref<BitmapData> photograph(const MovieClip& clip, const ExposureOptions& options)
{
    // The camera brings the view's top left corner to the bitmap's origin before it scales: a view
    // that begins at -30 is moved by 30.
    const auto view = clip.localBounds().inflated(PADDING).intersected(LARGEST_VIEW);
    const auto camera = Matrix::translation(-std::floor(view.x), -std::floor(view.y))
                            .then(Matrix::scaling(options.scale, options.scale));
    auto picture = make<BitmapData>(int(view.width * options.scale), int(view.height * options.scale), GROUND);
    picture->draw(clip, camera);
    if (options.outlines) {
        const auto overlay = make<Sprite>();
        overlay->graphics().stroke(
            Path().moveTo({ -10, 0 }).lineTo({ 10, 0 }).moveTo({ 0, -10 }).lineTo({ 0, 10 }), OUTLINE, 3);
        outlineChildren(clip, clip, *overlay);
        picture->draw(*overlay, camera);
    }
    return picture;
}

std::string captionOf(const Timeline& timeline, int frame)
{
    const auto label = std::ranges::find(timeline.labels, frame, &FrameLabel::frame);
    if (label != timeline.labels.end())
        return fmt::format("{} {}", frame, label->name);
    return timeline.frameCount > 1 ? std::to_string(frame) : "";
}

}

std::vector<Exposure> expose(const std::string& symbol, const ExposureOptions& options)
{
    const auto timeline = SymbolLibrary::instance().timeline(symbol);
    const auto frames = options.frames.empty() ? keyFramesOf(*timeline) : options.frames;
    const auto clip = make<MovieClip>(timeline);
    std::vector<Exposure> exposures;
    // Frames that are not wanted are played as well, to reach the later ones as the game would. A
    // wanted number outside 1 to frameCount gives no picture.
    for (int frame = 1; frame <= timeline->frameCount; ++frame) {
        clip->gotoAndStop(frame);
        if (frames.contains(frame)) {
            // Where the symbol rests, the clips inside it get the time to arrive.
            if (timeline->frameCount == 1 || timeline->stops.contains(frame))
                passFrames(FRAMES_TO_SETTLE);
            exposures.push_back({ captionOf(*timeline, frame), photograph(*clip, options) });
        }
        passFrames(1);
    }
    return exposures;
}

}
