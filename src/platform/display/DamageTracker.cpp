/*
 * Walks the changed branches of the display tree and gathers, in stage coordinates, where things
 * were and where they are now. The walk uses up the flags that DisplayObject raises in its paint
 * state and stamps them with the count.
 */
#include "platform/display/DamageTracker.h"

#include "platform/display/DisplayObject.h"

#include <algorithm>

namespace ombrix {

namespace {

/// Antialiasing, snapping to pixels and the overhang of letters reach this far beyond an object's bounds.
constexpr double BLEED = 4;

/// Each area costs a walk of the tree.
constexpr std::size_t MOST_AREAS = 6;

}

std::vector<Rect> DamageTracker::collect(
    const std::vector<const DisplayObject*>& layers, const Rect& screen, unsigned count)
{
    DamageTracker tracker;
    tracker._count = count;
    for (const auto* layer : layers)
        tracker.visit(*layer, {}, screen);
    return std::move(tracker._areas);
}

void DamageTracker::visit(const DisplayObject& object, const Matrix& parentToStage, Rect clip)
{
    auto& state = object._paint;
    if (std::exchange(state.hasGapBefore, false))
        state.gapBeforeAt = _count;
    if (!state.hasChanged && !state.hasChangedWithin)
        return;
    state.changedAt = _count;
    if (std::exchange(state.hasGapAtEnd, false))
        state.gapAtEndAt = _count;

    // An object that moved damages two places: the one noted at the last walk and the present one.
    const auto before = std::exchange(state.shown, object.paintedBounds());
    if (state.hasChanged || object._scale9Grid)
        state.ownChangedAt = _count;
    if (std::exchange(state.hasChanged, false) || object._scale9Grid) {
        add(before, parentToStage, clip);
        add(state.shown, parentToStage, clip);
        // The children are still visited, to settle their own flags and noted bounds, but with an
        // empty clip they add nothing.
        clip = {};
    }
    // A hidden object keeps hasChangedWithin, so what changed below it is found once it shows.
    if (!object.isPainted() || !std::exchange(state.hasChangedWithin, false))
        return;

    const auto toStage = object.matrix().then(parentToStage);
    if (object._scrollRect)
        clip = clip.intersected(toStage.mapRect(*object._scrollRect).inflated(BLEED));
    add(std::exchange(state.vacated, {}), toStage, clip);
    for (const auto& child : object.childSpan())
        visit(*child, toStage, clip);
}

void DamageTracker::add(const Rect& area, const Matrix& toStage, const Rect& clip)
{
    if (area.isEmpty())
        return;
    if (const auto visible = toStage.mapRect(area).inflated(BLEED).intersected(clip); !visible.isEmpty())
        merge(visible);
}

void DamageTracker::merge(Rect area)
{
    // How much the other area would grow by taking this one in.
    const auto waste = [&](const Rect& other) {
        const auto both = area.united(other);
        return both.width * both.height - other.width * other.height;
    };

    // A joined area may reach others that neither part touched, so the search starts over until
    // nothing overlaps. With six areas taken, a separate seventh joins the one that grows least.
    for (;;) {
        auto partner = std::ranges::find_if(_areas, [&](const Rect& other) { return other.intersects(area); });
        if (partner == _areas.end() && _areas.size() == MOST_AREAS)
            partner = std::ranges::min_element(_areas, {}, waste);
        if (partner == _areas.end())
            break;
        area = area.united(*partner);
        _areas.erase(partner);
    }
    _areas.push_back(area);
}

}
