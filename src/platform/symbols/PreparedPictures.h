#pragma once

#include "base/Geometry.h"
#include "base/Scope.h"

#include <functional>
#include <span>
#include <string_view>
#include <vector>

class QRect;
class QTransform;

namespace ombrix {

class MovieClip;
struct PaintCache;

/// Pictures of symbols, made off the app's thread before they are needed. An object cached as a bitmap is otherwise
/// drawn anew in the first frame that shows it, and pictured in the second: a large drawing, such as the rays behind a
/// screen, then costs that screen's first frame as much as all the rest of it. Any untouched clip of a prepared symbol
/// (see DisplayObject::look()) takes the picture at its first paint, where the transform and the pixels match.
class PreparedPictures : public Singleton<PreparedPictures> {
public:
    /// Arranges the clip of a symbol as the screen will, before its parts are pictured.
    using Arrangement = std::function<void(MovieClip& symbol)>;

    /// Pictures the clips at those paths within the symbol, or where none are named the symbol itself, as the stage
    /// would paint them at `scale` times its resolution, at their own scale within the symbol, with their origin at
    /// that point of the stage; each unless it is pictured so already, or holds anything but drawings. The pictures
    /// are kept while the asker, or another that asked for them too, lives and, where it is a display object, is on
    /// the stage; a clip that has taken one keeps it. Throws SymbolError.
    void prepare(const Owner& asker, std::string_view symbol, double scale,
        std::span<const std::string_view> parts = {}, Point origin = {}, const Arrangement& arrange = {});

    /// Lets go of the pictures whose askers have all gone, or left the stage.
    void letGoOfOrphans();

    /// A picture of the look at that transform, without translation, which holds those pixels; null if none.
    Ref<PaintCache> find(const void* look, const QTransform& toDevice, const QRect& needed) const;

    /// Lends a picture just made of an untouched clip to the other clips of its look at its scale, for as long as the
    /// clip keeps it: the grounds of a list's rows that share a height are pictured once between them.
    void share(const void* look, const Ref<const PaintCache>& picture);

private:
    struct Prepared {
        const void* look;
        Ref<const MovieClip> symbol; ///< Keeps the look alive.
        Ref<const PaintCache> picture;
        std::vector<OwnerLink> askers;
    };
    /// A picture being made, and who asked for it meanwhile.
    struct Underway {
        const void* look;
        std::vector<OwnerLink> askers;
    };

    std::vector<Prepared> _pictures;
    std::vector<std::pair<const void*, WeakRef<const PaintCache>>> _shared;
    std::vector<Underway> _underway;
};

}
