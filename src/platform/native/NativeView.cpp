/*
 * Shows a display object in the stage's native layer and manages its place, visibility and focus.
 * Being attached means nothing more than that the content has a parent, so size, name and
 * visibility can be set before attach() and last through detach().
 */
#include "platform/native/NativeView.h"

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"

namespace ombrix {

namespace {

constexpr double FARTHEST_EDGE = 8192;

}

NativeView::NativeView(Ref<DisplayObject> content)
    : _content(std::move(content))
{
    // Matches the viewport, which starts out empty.
    _content->setSize(0, 0);
}

NativeView::~NativeView()
{
    detach();
}

void NativeView::attach()
{
    // At the bottom, so that the keyboard and the phone's sheets stay above it.
    if (!isAttached())
        Stage::instance().nativeLayer().addChildAt(_content, 0);
}

void NativeView::attachAbove(const DisplayObject& object)
{
    auto& layer = Stage::instance().nativeLayer();
    // Detaching comes before the index is read, since removal shifts it: with the content at 0 and
    // the object at 1, the object drops to 0 and the content goes in at 1.
    detach();
    layer.addChildAt(_content, layer.childIndex(object) + 1);
}

void NativeView::detach()
{
    _content->removeFromParent();
}

bool NativeView::isAttached() const
{
    return _content->parent() != nullptr;
}

bool NativeView::setViewport(const Rect& viewport)
{
    const std::array edges { viewport.x, viewport.y, viewport.right(), viewport.bottom() };
    // The far edges count as well: x = 8000 with a width of 300 ends at 8300 and is refused. NaN
    // fails the comparison, so it is refused too.
    const bool isNear = std::ranges::all_of(edges, [](double edge) { return std::abs(edge) <= FARTHEST_EDGE; });
    if (!isNear || viewport.width < 0 || viewport.height < 0)
        return false;

    _viewport = viewport;
    _content->setSize(viewport.width, viewport.height);
    _content->setPosition(viewport.topLeft());
    return true;
}

bool NativeView::isVisible() const
{
    return _content->isVisible();
}

void NativeView::setVisible(bool isVisible)
{
    _content->setVisible(isVisible);
    // For a text input, losing the focus also brings the keyboard down.
    if (!isVisible)
        clearFocus();
}

void NativeView::drawViewportTo(BitmapData& picture) const
{
    picture.draw(*_content);
}

void NativeView::setName(std::string name)
{
    _content->setName(std::move(name));
}

bool NativeView::hasFocus() const
{
    return Stage::instance().focus() == _content;
}

void NativeView::clearFocus()
{
    if (hasFocus())
        Stage::instance().setFocus(nullptr);
}

}
