/*
 * Keeps the ordered list of children and their parent pointers in step, and tells the stage and
 * the painting state of each change. addChildAt() and removeChild() both call leavePlace() before
 * they erase a child, so that the gap is noted on whatever follows it. Lookups by path go down one
 * name at a time through childNamed().
 */
#include "platform/display/Sprite.h"

#include "base/Lists.h"
#include "base/TypeName.h"
#include "platform/EventLoop.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

#include <fmt/format.h>

namespace ombrix {

Sprite::~Sprite()
{
    // A child may outlive this sprite through another Ref, and its plain pointer to the parent
    // would dangle.
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Sprite::addChildAt(Ref<DisplayObject> child, int index)
{
    if (!child)
        throw std::invalid_argument(description() + " was given a null child");
    if (const auto sprite = as<Sprite>(child); sprite && sprite->contains(*this))
        throw std::invalid_argument(sprite->description() + " cannot be added to itself or to its own descendant");

    // Those who hear of its leaving may find it yet another parent.
    while (child->_parent && child->_parent != this)
        child->removeFromParent();
    if (child->_parent == this) {
        const int from = childIndex(*child);
        // The child itself takes up one of the places, so the last index is one less than the
        // count: among three children, 9 means 2.
        if (from == std::clamp(index, 0, numChildren() - 1))
            return;
        // Must come before the erasure, since it looks up the child and its neighbour by index.
        leavePlace(static_cast<std::size_t>(from), !child->_paint.shown.isEmpty());
        std::erase(_children, child);
    }

    // The index counts in the list without the child: moving A to 1 in A, B, C gives B, A, C.
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), child);
    child->_parent = this;
    child->reportChange(child->isPainted());
    if (stage())
        child->announceStage(true);
}

void Sprite::removeChild(Ref<DisplayObject> child)
{
    if (!child || child->_parent != this)
        return;
    // Listeners told below may let go of the last other reference to this sprite.
    const auto self = retain(this);
    if (EventLoop::hasInstance())
        EventLoop::instance().keepUntilTurnEnds(child);

    // The child still has its parent while the focus and the stage leave it, so listeners find the
    // tree whole.
    if (auto* stage = this->stage()) {
        stage->releaseFocusWithin(*child);
        child->announceStage(false);
    }
    // A listener may have removed the child or moved it elsewhere, in which case the rest is done
    // already.
    if (child->_parent != this)
        return;

    // What the child last covered is added to the vacated area of this sprite, and cleared on the
    // child so that it is not counted again.
    const auto shown = std::exchange(child->_paint.shown, {});
    _paint.vacated = _paint.vacated.united(shown);
    child->reportChange(child->isPainted() || !shown.isEmpty());
    child->_parent = nullptr;
    leavePlace(static_cast<std::size_t>(childIndex(*child)), !shown.isEmpty());
    std::erase(_children, child);
}

void Sprite::leavePlace(std::size_t index, bool hasShown)
{
    // The gap passes to what follows, with any gap before the child itself, which it no longer stands for.
    const auto& leaving = _children[index]->_paint;
    // If B leaves A, B, C, the gap is noted before C; if C leaves, it is noted at the end of the
    // sprite.
    const bool isLast = index + 1 == _children.size();
    auto& next = isLast ? _paint : _children[index + 1]->_paint;
    (isLast ? next.hasGapAtEnd : next.hasGapBefore) |= hasShown || leaving.hasGapBefore;
    auto& at = isLast ? next.gapAtEndAt : next.gapBeforeAt;
    at = std::max(at, leaving.gapBeforeAt);
}

void Sprite::removeChildren()
{
    // children() is a copy, so removals do not upset the loop, and a child that a listener has
    // already taken away is ignored.
    for (const auto& child : children())
        removeChild(child);
}

Ref<DisplayObject> Sprite::childAt(int index) const
{
    return index >= 0 && index < numChildren() ? _children[static_cast<std::size_t>(index)] : nullptr;
}

int Sprite::childIndex(const DisplayObject& child) const
{
    const auto found = std::ranges::find(_children, &child, &Ref<DisplayObject>::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

bool Sprite::contains(const DisplayObject& object) const
{
    return &object == this || (object._parent && contains(*object._parent));
}

Ref<TextField> Sprite::textField(std::string_view path) const
{
    return child<TextField>(path);
}

void Sprite::setTouchable(bool isTouchable)
{
    setTouchEnabled(isTouchable);
    setTouchChildren(isTouchable);
}

bool Sprite::overlapsItself() const
{
    // The sprite's own drawing counts as one layer: above it a single painted child is enough,
    // without it there must be two.
    const auto numPainted = std::ranges::count_if(_children, &DisplayObject::isPainted);
    return Shape::overlapsItself() || numPainted > (ownBounds().isEmpty() ? 1 : 0);
}

Ref<DisplayObject> Sprite::childNamed(std::string_view name) const
{
    return firstWhere(_children, [&](const auto& child) { return child->name() == name; });
}

Ref<DisplayObject> Sprite::descendant(std::string_view path) const
{
    const auto dot = path.find('.');
    // For "a.b.c" this finds "a" and leaves "b.c" to the sprite found. Without a dot the whole
    // path is the name.
    const auto first = childNamed(path.substr(0, dot));
    if (dot == std::string_view::npos)
        return first;
    const auto sprite = as<Sprite>(first);
    return sprite ? sprite->descendant(path.substr(dot + 1)) : nullptr;
}

void Sprite::throwMissingChild(std::string_view path, const std::type_info& type) const
{
    throw std::runtime_error(fmt::format("{} has no {} named \"{}\"", description(), shortTypeName(type), path));
}

}
