#pragma once

#include "platform/display/Color.h"
#include "platform/display/EventTarget.h"
#include "platform/display/PaintState.h"

#include <span>

namespace ombrix {

class Canvas;
class Path;
class Sprite;
class Stage;

/// Anything that has a place in the display tree. Position, size and bounds() are in the parent's coordinates.
class DisplayObject : public EventTarget {
public:
    ~DisplayObject() override;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    /// What tools and error messages call this kind of object.
    virtual std::string className() const;

    /// Names what the object shows where every object that names the same shows the same at the same transform, as an
    /// untouched instance of a symbol that only draws does, however its nine-slice grid is stretched; null otherwise.
    /// Its cached picture may then be one made ahead.
    virtual const void* look() const { return nullptr; }

    Sprite* parent() const { return _parent; }

    /// Null while the object is not on it.
    Stage* stage() const;
    void removeFromParent();

    // Placement. A value that is not finite is ignored.

    double x() const { return _position.x; }
    double y() const { return _position.y; }
    Point position() const { return _position; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y) { place(_position, { x, y }); }
    void setPosition(Point position) { place(_position, position); }
    void moveBy(double dx, double dy) { setPosition(x() + dx, y() + dy); }

    double scaleX() const { return _scale.x; }
    double scaleY() const { return _scale.y; }
    void setScaleX(double scale) { setScale(scale, scaleY()); }
    void setScaleY(double scale) { setScale(scaleX(), scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double x, double y);

    /// Degrees, clockwise.
    double rotation() const { return _rotation; }
    void setRotation(double degrees);

    /// Those of bounds(). Setting one scales the object, unless it is empty.
    double width() const;
    double height() const;
    void setWidth(double width);
    void setHeight(double height);
    void setSize(double width, double height);

    // Geometry. Bounds count hidden children and transparent fills, and disregard masks.

    /// From the object's coordinates to its parent's.
    Matrix matrix() const;

    /// From the object's coordinates to those of the top of its tree.
    Matrix globalMatrix() const;
    Point localToGlobal(Point point) const { return globalMatrix().map(point); }
    Point globalToLocal(Point point) const;

    Rect bounds() const { return matrix().mapRect(localBounds()); }
    Rect stageBounds() const { return globalMatrix().mapRect(localBounds()); }
    Rect boundsIn(const DisplayObject& space) const;

    /// In the object's own coordinates: the scroll rectangle if there is one, and otherwise contentBounds().
    Rect localBounds() const { return _scrollRect ? *_scrollRect : contentBounds(); }

    /// Around all that the object holds, however it is scrolled.
    Rect contentBounds() const;

    /// Makes contentBounds() this rectangle, whatever the object holds. What lies outside shows, but takes no touches.
    void setFixedBounds(std::optional<Rect> bounds);

    // Looks.

    bool isVisible() const { return _isVisible; }
    void setVisible(bool isVisible);

    /// On the stage and visible, as are all its ancestors.
    bool isShown() const;

    /// The opacity of the object as a whole. It may leave the range from 0 to 1.
    double alpha() const { return _alpha; }
    void setAlpha(double alpha);

    const std::optional<Tint>& tint() const { return _tint; }
    void setTint(std::optional<Tint> tint);
    void setTint(Color color) { setTint(Tint { color }); }

    /// The object shows, and is hit, only within the mask's fills. The mask is not drawn and serves one object at a
    /// time. One without a parent counts as a sibling.
    const Ref<DisplayObject>& mask() const { return _mask; }
    void setMask(Ref<DisplayObject> mask);
    bool isMask() const { return _masked != nullptr; }

    /// The piece of the content that shows, with its top left corner at the object's position.
    const std::optional<Rect>& scrollRect() const { return _scrollRect; }
    void setScrollRect(std::optional<Rect> rect);

    /// Scaling stretches only this middle piece and the edges beside it; the corners keep their size.
    void setScale9Grid(std::optional<Rect> grid);

    /// Paints the object from a picture at the screen's resolution for as long as nothing in it changes.
    void setCacheAsBitmap(bool isCached);
    bool isCachedAsBitmap() const { return _isCached; }

    /// The same, and the picture also serves while the object turns: far cheaper for a large drawing that spins, at the
    /// price of edges a little softer while it is turned.
    void setCacheAsTurningBitmap(bool isCached);

    /// Pictures a cached object on the stage now, as the stage would paint it where it lies, unless its picture serves
    /// already: a row out of sight, say, in a frame with time to spare, so that it costs nothing as it scrolls in.
    /// Returns whether it drew.
    bool prepareBitmap() const;

    // Input.

    /// When false, touches pass through the object, though not through its children.
    bool isTouchEnabled() const { return _isTouchEnabled; }
    void setTouchEnabled(bool isEnabled) { _isTouchEnabled = isEnabled; }

    /// A touch on the object counts as a touch on its parent. So it is with shapes and bitmaps.
    void setHitsAsParent(bool hitsAsParent) { _hitsAsParent = hitsAsParent; }

    /// Sends an event with this object as its target. Returns false if a listener prevented its default.
    template<class E>
    bool dispatch(const EventType<E>& type, std::type_identity_t<E> event = {})
    {
        return propagate(&type, type.bubbles, &deliver<E>, event);
    }

protected:
    // What a new kind of object overrides. All of it concerns the object without its children, in its own coordinates.

    /// Holds everything that paint() touches.
    virtual Rect ownBounds() const { return {}; }
    virtual void paint(Canvas&) const { }
    virtual bool hitsOwn(Point point) const { return ownBounds().contains(point); }

    /// An upright rectangle that paint() covers with opaque paint, so that nothing beneath it shows there; empty where
    /// there is none. Painting leaves out what such rectangles above it hide.
    virtual Rect opaqueArea() const { return {}; }

    /// What the object lets through as a mask.
    virtual std::vector<Path> ownOutlines() const;

    /// False when no point is painted twice, children included: fading is much cheaper then.
    virtual bool overlapsItself() const { return true; }

    /// Gives the object that size in its parent, along the axes that have a value.
    virtual void resize(std::optional<double> width, std::optional<double> height);

    /// Whether a finger that lands here moves the focus here. Keys that nobody cancelled, and typed text, follow it.
    virtual bool takesFocus() const { return false; }
    virtual void receiveKey(Key) { }
    virtual void receiveText(std::string_view) { }

    /// To be called after anything has changed that ownBounds() or paint() depend on.
    void invalidate();

    /// Grows with each change to what the object or its descendants paint, other than a change of its own scale.
    unsigned paintRevision() const { return _paint.revision - _paint.slicedRescales; }

private:
    friend class DamageTracker;
    friend class Graphics;
    friend class Renderer;
    friend class Sprite;
    friend class Stage;
    friend class TouchRouter;

    virtual std::span<const Ref<DisplayObject>> childSpan() const { return {}; }
    void listenerAdded(Kind kind) final;
    void runFrameStep(std::size_t index);
    bool propagate(Kind kind, bool bubbles, Delivery delivery, Event& event, const DisplayObject* top = nullptr);
    void announceStage(bool isOnStage);

    void place(Point& member, Point value);
    void cacheAsBitmap(bool isCached, bool turns);
    void setMasked(DisplayObject* masked);

    /// From the mask's coordinates to the object's.
    Matrix maskMatrix() const;
    bool isWithinMask(Point point) const;

    /// Whether the point, in the object's coordinates, lies on it or on a descendant, hidden or not.
    bool covers(Point point) const;

    bool isPainted() const { return _isVisible && _alpha > 0 && !_masked; }
    Rect paintedExtent() const;
    Rect paintedBounds() const;

    void contentChanged();
    void reportChange(bool shows, bool tellMasked = true);

    std::string _name;
    Sprite* _parent = nullptr;
    Point _position;
    Point _scale { 1, 1 };
    double _rotation = 0;
    double _alpha = 1;
    Size _requestedSize;
    std::optional<Tint> _tint;
    std::optional<Rect> _scrollRect;
    std::optional<Rect> _scale9Grid;
    std::optional<Rect> _fixedBounds;
    Ref<DisplayObject> _mask;
    DisplayObject* _masked = nullptr;
    bool _isVisible = true;
    bool _isCached = false;
    bool _cacheTurns = false;
    bool _isTouchEnabled = true;
    bool _hitsAsParent = false;
    bool _knowsStage = false;
    mutable std::optional<Rect> _contentBounds;
    mutable PaintState _paint;
};

}
