#pragma once

#include "platform/display/Shape.h"

namespace ombrix {

class TextField;

/// A container: a vector drawing of its own with children above it, the first child lowest. It takes touches.
class Sprite : public Shape {
public:
    Sprite() { setHitsAsParent(false); }
    ~Sprite() override;

    /// Makes a child and puts it on top.
    template<std::derived_from<DisplayObject> T, class... Args>
    Ref<T> add(Args&&... args)
    {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    /// Puts the child on top, taking it from any other parent.
    template<std::derived_from<DisplayObject> T>
    Ref<T> addChild(Ref<T> child)
    {
        addChildAt(child, numChildren());
        return child;
    }

    /// Also moves a child that is here already. An index out of range means the nearest end.
    void addChildAt(Ref<DisplayObject> child, int index);

    /// Does nothing for null or for somebody else's child. What leaves lives until the turn of the loop ends.
    void removeChild(Ref<DisplayObject> child);
    void removeChildren();

    int numChildren() const { return static_cast<int>(_children.size()); }

    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<DisplayObject>> children() const { return _children; }

    /// Null when out of range.
    Ref<DisplayObject> childAt(int index) const;

    /// -1 for anything but a child.
    int childIndex(const DisplayObject& child) const;

    /// Whether the object is this one or lies anywhere below it.
    bool contains(const DisplayObject& object) const;

    /// The descendant at a path of names, such as "coinHeader.coinAmount"; null if there is none, or it is no `T`.
    template<class T = DisplayObject>
    Ref<T> findChild(std::string_view path) const
    {
        return as<T>(descendant(path));
    }

    /// Like findChild(), but throws in place of answering null.
    template<class T = Sprite>
    Ref<T> child(std::string_view path) const
    {
        if (auto found = findChild<T>(path))
            return found;
        throwMissingChild(path, typeid(T));
    }

    Ref<TextField> textField(std::string_view path) const;

    /// When false, a touch on any descendant counts as a touch on this object.
    bool touchChildren() const { return _touchChildren; }
    void setTouchChildren(bool touchChildren) { _touchChildren = touchChildren; }

    /// Switches touches on or off for the object and its children alike.
    void setTouchable(bool isTouchable);

protected:
    bool overlapsItself() const override;

    /// One step of a path of names.
    virtual Ref<DisplayObject> childNamed(std::string_view name) const;

    /// How the error about a missing child names this object.
    virtual std::string description() const { return className(); }

private:
    std::span<const Ref<DisplayObject>> childSpan() const final { return _children; }
    Ref<DisplayObject> descendant(std::string_view path) const;
    /// Notes, for painting, that the child at that index leaves its place, which it had shown in or not.
    void leavePlace(std::size_t index, bool hasShown);
    [[noreturn]] void throwMissingChild(std::string_view path, const std::type_info& type) const;

    std::vector<Ref<DisplayObject>> _children;
    bool _touchChildren = true;
};

}
