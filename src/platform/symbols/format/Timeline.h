#pragma once

#include "base/Geometry.h"
#include "platform/display/Path.h"
#include "platform/display/TextFormat.h"
#include "platform/symbols/format/Track.h"

#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace ombrix {

struct Timeline;

/// A filled or stroked outline.
struct FigureDesign {
    enum class Kind { Rectangle, Ellipse, Arc, Rays, Free };

    Kind kind = Kind::Free;
    Point anchor; ///< Where the origin lies in the figure's box, from (0, 0) to (1, 1).
    Track<double> width, height, radius;
    Track<double> start, sweep; ///< Of an arc or the first ray: degrees, clockwise from the top.
    int count = 0; ///< Of rays.
    Path freeOutline;

    std::optional<Track<Rgba>> fill, stroke;
    std::optional<Rgba> gradientEnd;
    std::optional<double> gradientAngle; ///< Absent for a radial gradient.
    double lineWidth = 0;

    bool isKeyed() const;
    /// Whether it is drawn alike on both frames.
    bool looksAlike(int frame, int other) const;
    Path outlineAt(int frame) const;
    Rays raysAt(int frame) const;
};

struct TextDesign {
    TextFormat format;
    Track<Rgba> color;
    double width = 0;
    double height = 0;
    bool wraps = false;
    bool upperCase = false;
    bool centeredVertically = false;
    std::string text;
    std::string translationId;
    std::string sample; ///< What the gallery shows in a field that code fills.
};

struct ArtDesign {
    std::string source;
    double size = 0;
    Rgba color; ///< Of an icon.
};

/// Where and how a child stands on one frame.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    double alpha = 1;
};

/// A ready-made way to arrive or to leave.
struct Effect {
    Point offset; ///< Of the far end from the child's own place.
    double scale = 1; ///< At the far end.
    int start = 1;
    int length = 1;
};

/// Whether a child is painted from a picture of itself, and while it does what.
enum class Caching { None, Moves, Turns };

/// One child of a timeline.
struct Layer {
    static constexpr int OPEN_END = std::numeric_limits<int>::max();

    std::string name;
    int from = 1;
    int to = OPEN_END;
    Track<double> x, y, scaleX { 1 }, scaleY { 1 }, rotation, alpha { 1 };
    std::optional<Track<Rgba>> tint; ///< Its alpha is the tint's strength.
    std::optional<Effect> entry, exit;
    bool visible = true;
    bool touchable = true;
    Caching caching = Caching::None;
    bool masksParent = false;
    std::variant<FigureDesign, TextDesign, ArtDesign, std::shared_ptr<const Timeline>> content;

    bool existsOn(int frame) const { return from <= frame && frame <= to; }

    bool moves() const;

    /// Effects scale about `center`, a point in the child's own space.
    Pose poseAt(int frame, Point center) const;
};

struct FrameLabel {
    std::string name;
    int frame = 1;
};

/// What a symbol, or a clip or group inside one, shows on each of its frames. All instances share it.
struct Timeline {
    std::string file; ///< "home.xml"
    std::string symbol; ///< The symbol that this is, or is part of: "home.PlayButton".
    bool isSymbol = false;
    bool followsParent = false; ///< A group: its spans and keys count the frames of the clip around it.

    int frameCount = 1;
    int loopStart = 1;
    std::set<int> stops;
    std::vector<FrameLabel> labels;
    std::set<int> keyFrames; ///< Where something starts, ends or turns.

    std::optional<Rect> box; ///< The bounds to report in place of the drawing's.
    std::optional<Rect> sliceGrid;
    std::vector<Layer> layers; ///< Back to front.
};

}
