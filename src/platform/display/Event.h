#pragma once

#include "base/Geometry.h"

namespace ombrix {

class DisplayObject;
class Event;

/// A kind of event whose listeners receive an `E`. Kinds are told apart by address, so each is a constant:
/// `static constexpr EventType<> CARD_TAPPED { .bubbles = true };`
template<class E = Event>
struct EventType {
    bool bubbles = false;
};

/// Something that happens to a display object. It travels down to its target past the capturing listeners and, if its
/// kind bubbles, up again to the stage.
class Event {
public:
    /// Sent to an object and then to its descendants. stage() answers during both.
    static constexpr EventType<> ADDED_TO_STAGE {};
    static constexpr EventType<> REMOVED_FROM_STAGE {};

    /// The steps of a frame, in order. They reach whatever listens, hidden or off stage too; the middle two are the
    /// clips'.
    static constexpr EventType<> FRAME {};
    static constexpr EventType<> ADVANCE {};
    static constexpr EventType<> RUN_SCRIPTS {};
    static constexpr EventType<> FRAME_END {};

    static constexpr EventType<> FOCUS_IN { .bubbles = true };
    static constexpr EventType<> FOCUS_OUT { .bubbles = true };

    /// The player has edited a text.
    static constexpr EventType<> CHANGE { .bubbles = true };

    DisplayObject& target() const { return *_target; }

    /// The object whose listener is running.
    DisplayObject& currentTarget() const { return *_currentTarget; }

    /// The current target's other listeners still hear the event; no further object does.
    void stopPropagation() { _isStopped = true; }

    /// Nobody else hears the event.
    void stopImmediatePropagation() { _isStopped = _isStoppedAtOnce = true; }

    void preventDefault() { _isDefaultPrevented = true; }
    bool isDefaultPrevented() const { return _isDefaultPrevented; }

private:
    friend class DisplayObject;
    friend class EventTarget;

    DisplayObject* _target = nullptr;
    DisplayObject* _currentTarget = nullptr;
    bool _isStopped = false;
    bool _isStoppedAtOnce = false;
    bool _isDefaultPrevented = false;
};

/// What the one finger does.
class TouchEvent : public Event {
public:
    static constexpr EventType<TouchEvent> DOWN { .bubbles = true };
    static constexpr EventType<TouchEvent> MOVE { .bubbles = true };
    static constexpr EventType<TouchEvent> UP { .bubbles = true };

    /// Follows UP when the finger went down and up on the same object, and that still takes touches.
    static constexpr EventType<TouchEvent> CLICK { .bubbles = true };

    /// Follows UP, at the object that the finger went down on, when it came up somewhere else.
    static constexpr EventType<TouchEvent> RELEASE_OUTSIDE { .bubbles = true };

    /// The finger lands on or slides onto an object, and slides off it.
    static constexpr EventType<TouchEvent> OVER { .bubbles = true };
    static constexpr EventType<TouchEvent> OUT { .bubbles = true };

    TouchEvent() = default;
    TouchEvent(Point stagePoint, Point localPoint)
        : _stagePoint(stagePoint)
        , _localPoint(localPoint)
    {
    }

    Point stagePoint() const { return _stagePoint; }

    /// In the target's coordinates.
    Point localPoint() const { return _localPoint; }

private:
    Point _stagePoint;
    Point _localPoint;
};

enum class Key {
    Backspace = 8,
    Enter = 13,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Delete = 46,
    Back = 0x01000016,
};

/// Goes to the object with the focus, or else to the stage. Characters arrive as text, not as keys.
class KeyEvent : public Event {
public:
    static constexpr EventType<KeyEvent> DOWN { .bubbles = true };

    KeyEvent() = default;
    explicit KeyEvent(Key key)
        : _key(key)
    {
    }

    Key key() const { return _key; }

private:
    Key _key {};
};

}
