#pragma once

#include "platform/display/DisplayObject.h"

namespace ombrix {

/// Finds what lies under the finger, and turns the finger's movements into touch events.
class TouchRouter {
public:
    explicit TouchRouter(Stage& stage)
        : _stage(stage)
    {
    }

    Ref<DisplayObject> targetAt(Point point) const;

    void down(Point point);
    void move(Point point);
    void up(Point point);

private:
    enum class Refusals { Respect, Ignore };

    /// `point` is in the coordinates of the object's parent.
    static DisplayObject* hitTest(DisplayObject& object, Point point, Refusals refusals);
    bool takesTouches(const DisplayObject& object) const;

    /// The last object to hear of a touch on the target; null where that is the stage.
    const DisplayObject* topOfRoute(const DisplayObject& target) const;
    void send(const Ref<DisplayObject>& target, const EventType<TouchEvent>& type, Point point) const;

    /// Sends OUT and OVER as needed, and returns the object under the finger.
    Ref<DisplayObject> slideTo(Point point);

    Stage& _stage;
    bool _isDown = false;
    WeakRef<DisplayObject> _pressed;
    WeakRef<DisplayObject> _under;
};

}
