#pragma once

#include "base/Geometry.h"
#include "base/Owner.h"

namespace ombrix {

class BitmapData;
class DisplayObject;

/// A view of the phone's own. It lies above the whole display tree, in a rectangle of the stage, and does not move with
/// anything. It leaves the screen when it is destroyed.
class NativeView : public Owner {
public:
    ~NativeView() override;

    /// Puts the view on the screen.
    void attach();
    /// Puts it just above an object of the native layer, such as a sheet of the phone's that holds it.
    void attachAbove(const DisplayObject& object);
    void detach();
    bool isAttached() const;

    /// Empty at first.
    Rect viewport() const { return _viewport; }

    /// Refuses a rectangle of a negative size or far beyond any screen: then it returns false and keeps the old one.
    bool setViewport(const Rect& viewport);

    /// A hidden view loses the focus.
    bool isVisible() const;
    void setVisible(bool isVisible);

    /// Draws the viewport's content into the picture's top left corner, even while the view is hidden or detached.
    void drawViewportTo(BitmapData& picture) const;

    /// The name by which the driver finds the view.
    void setName(std::string name);

    bool hasFocus() const;

    /// Does nothing unless this view has it.
    void clearFocus();

protected:
    /// Setting the size of `content` must resize it rather than scale it.
    explicit NativeView(Ref<DisplayObject> content);

    const Ref<DisplayObject>& content() const { return _content; }

private:
    Ref<DisplayObject> _content;
    Rect _viewport;
};

}
