#pragma once

#include "base/Geometry.h"
#include "base/Owner.h"

namespace ombrix {

struct PaintCache;

/// What painting remembers about one display object between frames.
struct PaintState {
    /// Around whatever the object and its descendants paint, in its own coordinates; nothing until measured.
    std::optional<Rect> extent;

    /// Where it was when the stage last looked, in its parent's coordinates.
    Rect shown;

    /// Where the children were that have left since, in its own coordinates.
    Rect vacated;

    bool hasChanged = true;
    bool hasChangedWithin = false;

    /// Counts the changes that spoil the cached bitmap.
    unsigned revision = 0;
    /// Of those, the changes of scale of an object with a nine-slice grid, which change how it is drawn but not what.
    unsigned slicedRescales = 0;
    /// The last Stage::damageCount() that found it or something within it changed.
    unsigned changedAt = 0;
    /// The last that found a change of its own: of its placement or drawing.
    unsigned ownChangedAt = 0;
    /// Whether a child that showed has left from just before it among its siblings since the stage last looked, and
    /// the last Stage::damageCount() that found so. What is painted before it has changed then, even where all that
    /// is still there holds still.
    bool hasGapBefore = false;
    unsigned gapBeforeAt = 0;
    /// The same of a child that left from the end of its own children.
    bool hasGapAtEnd = false;
    unsigned gapAtEndAt = 0;
    Ref<PaintCache> cache;
};

}
