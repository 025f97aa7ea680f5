#pragma once

#include "base/Scope.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchRouter.h"

namespace ombrix {

enum class Orientation { Default, RotatedLeft, RotatedRight, UpsideDown };

/// The device is being turned. Preventing the default keeps the stage as it is.
class OrientationEvent : public Event {
public:
    static constexpr EventType<OrientationEvent> CHANGING {};

    OrientationEvent() = default;
    explicit OrientationEvent(Orientation after)
        : _after(after)
    {
    }

    Orientation afterOrientation() const { return _after; }

private:
    Orientation _after {};
};

/// The top of the display tree: the device's upright screen, one unit to a pixel, from its top left corner. A touch
/// that hits nothing else hits the stage.
class Stage final : public Sprite {
public:
    /// The Scope's one stage, as large as the Device's screen.
    static Stage& instance();
    /// Whether instance() has made the stage yet; a tool that shows no screen has none.
    static bool exists();

    explicit Stage(Size size);
    ~Stage() override;

    double stageWidth() const { return _size.width; }
    double stageHeight() const { return _size.height; }

    Color color() const { return _color; }
    void setColor(Color color);

    double frameRate() const;
    void setFrameRate(double framesPerSecond);

    Orientation orientation() const { return _orientation; }

    /// Where keys and typed text go; null for the stage itself. An object loses the focus when it leaves the stage.
    Ref<DisplayObject> focus() const { return _focus.lock(); }
    void setFocus(const Ref<DisplayObject>& object);

    /// Follows FOCUS_OUT and FOCUS_IN.
    Signal<> focusChanged;

    /// The phone's own views. It lies above the stage's children without being one, and keeps its touches to itself.
    Sprite& nativeLayer() const { return *_nativeLayer; }

    /// The object that a touch there would go to.
    Ref<DisplayObject> touchTargetAt(Point point) const { return _touches.targetAt(point); }

    // For the host: a window, the driver or a test. Each input is a turn of the loop. Painting is in qt/StagePainter.h.

    void touchDown(Point point);
    void touchMove(Point point);
    void touchUp(Point point);

    /// Returns false if a listener prevented the key's default action.
    bool keyDown(Key key);
    void typeText(std::string_view text);
    void turnDevice(Orientation orientation);

    /// The host's pixels to one unit of the stage.
    double resolution() const { return _resolution; }
    void setResolution(double resolution) { _resolution = resolution; }

    /// The areas to paint again, at the end of a frame in which something visible changed.
    Signal<std::vector<Rect>> damaged;

    /// Counts the looks for what changed, one at the end of each frame: an object whose PaintState::changedAt is not
    /// this one has held still since the last paint.
    unsigned damageCount() const { return _damageCount; }

private:
    friend class Sprite;

    void init() override;
    Rect ownBounds() const override;
    bool hitsOwn(Point) const override { return false; }
    void releaseFocusWithin(const DisplayObject& leaving);
    void reportDamage();

    Size _size;
    Color _color = 0xFFFFFF;
    Orientation _orientation = Orientation::Default;
    double _resolution = 1;
    unsigned _damageCount = 0;
    WeakRef<DisplayObject> _focus;
    Ref<Sprite> _nativeLayer = make<Sprite>();
    TouchRouter _touches { *this };
};

}
