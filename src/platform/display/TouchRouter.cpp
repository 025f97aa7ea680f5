/*
 * Walks the display tree from front to back to find the object under a point, and sends it the
 * events of a touch. down(), move() and up() all go through slideTo(), which keeps `_under`
 * current and sends OUT and OVER before the event itself. The pressed object is remembered from
 * down() to up(), where it decides between CLICK and RELEASE_OUTSIDE. Both are held weakly, so an
 * object that dies during the touch simply hears nothing more.
 */
#include "platform/display/TouchRouter.h"

#include "platform/display/Stage.h"

#include <ranges>

namespace ombrix {

Ref<DisplayObject> TouchRouter::targetAt(Point point) const
{
    // The native layer lies above the display tree, so it is asked first.
    for (DisplayObject* layer : { &_stage.nativeLayer(), static_cast<Sprite*>(&_stage) }) {
        if (auto* target = hitTest(*layer, point, Refusals::Respect))
            return retain(target);
    }
    return _stage.isTouchEnabled() ? retain(&_stage) : nullptr;
}

DisplayObject* TouchRouter::hitTest(DisplayObject& object, Point point, Refusals refusals)
{
    if (!object.isVisible() || object.isMask() || !object.bounds().contains(point))
        return nullptr;
    const auto toLocal = object.matrix().inverted();
    // A matrix without an inverse, such as one that scales to zero, maps through the identity here
    // and is turned down by the next test.
    const auto local = toLocal.value_or(Matrix()).map(point);
    if (!toLocal || !object.localBounds().contains(local) || !object.isWithinMask(local))
        return nullptr;

    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    const bool shieldsChildren = sprite && !sprite->touchChildren();
    const bool refuses = refusals == Refusals::Respect && !object.isTouchEnabled();
    // Later children lie in front of earlier ones, hence the reverse order.
    for (const auto& child : object.childSpan() | std::views::reverse) {
        // Under a shielding sprite a hit only stands for the sprite itself, so whether the
        // descendants accept touches no longer matters.
        auto* hit = hitTest(*child, local, shieldsChildren ? Refusals::Ignore : refusals);
        if (!hit)
            continue;
        if (!shieldsChildren && !hit->_hitsAsParent)
            return hit;
        // An object that refuses touches cannot take the hit for its child, so the search goes on
        // with the children behind.
        if (!refuses)
            return &object;
    }
    return !refuses && object.hitsOwn(local) ? &object : nullptr;
}

bool TouchRouter::takesTouches(const DisplayObject& object) const
{
    const auto* top = topOfRoute(object);
    // The climb ends at the native layer for what lies in it, and at the root for everything else,
    // where `top` is null.
    for (const auto* below = &object; below != top && below->parent(); below = below->parent()) {
        if (!below->parent()->touchChildren())
            return false;
    }
    return object.isTouchEnabled() && object.stage();
}

const DisplayObject* TouchRouter::topOfRoute(const DisplayObject& target) const
{
    return _stage.nativeLayer().contains(target) ? &_stage.nativeLayer() : nullptr;
}

void TouchRouter::send(const Ref<DisplayObject>& target, const EventType<TouchEvent>& type, Point point) const
{
    if (!target)
        return;
    TouchEvent event(point, target->globalToLocal(point));
    target->propagate(&type, type.bubbles, &DisplayObject::deliver<TouchEvent>, event, topOfRoute(*target));
}

Ref<DisplayObject> TouchRouter::slideTo(Point point)
{
    const auto target = targetAt(point);
    // `_under` changes before any handler runs, and `former` keeps the old object alive while it
    // hears OUT.
    const auto former = std::exchange(_under, target).lock();
    if (target != former) {
        send(former, TouchEvent::OUT, point);
        send(target, TouchEvent::OVER, point);
    }
    return target;
}

void TouchRouter::down(Point point)
{
    _isDown = true;
    // Forgetting the last touch makes each press start with OVER, even on the same object, and
    // without an OUT.
    _under.reset();
    const auto target = slideTo(point);
    _pressed = target;
    if (target && target->takesFocus())
        _stage.setFocus(target);
    send(target, TouchEvent::DOWN, point);
}

void TouchRouter::move(Point point)
{
    if (_isDown)
        send(slideTo(point), TouchEvent::MOVE, point);
}

void TouchRouter::up(Point point)
{
    // An up without a down is ignored, and the flag is already cleared when the handlers run.
    if (!std::exchange(_isDown, false))
        return;
    const auto pressed = _pressed.lock();
    const auto target = slideTo(point);
    send(target, TouchEvent::UP, point);
    // takesTouches() is asked again because the handlers of OUT, OVER or UP may have disabled the
    // target or taken it off the stage.
    if (pressed != target)
        send(pressed, TouchEvent::RELEASE_OUTSIDE, point);
    else if (target && takesTouches(*target))
        send(target, TouchEvent::CLICK, point);
}

}
