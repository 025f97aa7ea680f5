#pragma once

#include "base/Geometry.h"

#include <vector>

namespace ombrix {

class DisplayObject;

/// Works out which areas of the stage look different since it was last asked. It visits only the branches that changed.
class DamageTracker {
public:
    /// A few rectangles within `screen` that do not overlap. What changed is marked as changed at `count`.
    static std::vector<Rect> collect(
        const std::vector<const DisplayObject*>& layers, const Rect& screen, unsigned count);

private:
    /// `clip` is empty below an object whose whole area counts already.
    void visit(const DisplayObject& object, const Matrix& parentToStage, Rect clip);
    void add(const Rect& area, const Matrix& toStage, const Rect& clip);
    void merge(Rect area);

    std::vector<Rect> _areas;
    unsigned _count = 0;
};

}
