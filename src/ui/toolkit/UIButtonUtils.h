#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

/// The pressed state of buttons, which only Android shows. A registered button takes the touches of its children. A
/// null button is ignored.
class UIButtonUtils {
public:
    /// Frame 2 while pressed, and frame 1 when released.
    static void registerButton(const Ref<MovieClip>& button);

    /// Stops the clip. One with a single frame has no pressed state. `down` and `up` are touch listeners of the owner.
    template<std::derived_from<Owner> Self>
    static void registerButtonWithCallbacks(const Ref<MovieClip>& button, Self* owner, auto down, auto up)
    {
        if (!button)
            return;
        button->stop();
        button->setTouchChildren(false);
        if (button->totalFrames() > 1)
            registerSpriteWithCallbacks(button, owner, down, up);
    }

    template<std::derived_from<Owner> Self>
    static void registerSpriteWithCallbacks(const Ref<Sprite>& button, Self* owner, auto down, auto up)
    {
        if (!button)
            return;
        button->setTouchChildren(false);
        if (!showsPressedState())
            return;
        for (const auto* type : { &TouchEvent::OVER, &TouchEvent::DOWN })
            button->on(*type, owner, down);
        for (const auto* type : { &TouchEvent::UP, &TouchEvent::OUT, &TouchEvent::RELEASE_OUTSIDE })
            button->on(*type, owner, up);
    }

    /// The colours of a pressed and of a released label, which is white or else blue.
    static void applyOverColor(const Ref<TextField>& label, bool isWhite);
    static void applyOutColor(const Ref<TextField>& label, bool isWhite);

private:
    static bool showsPressedState();
};

}
