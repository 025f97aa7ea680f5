/*
 * Switches a clip's frame or a label's colour between pressed and released. The frame listeners go
 * through the header's templates, which check the platform first, while the two colour methods
 * apply wherever they are called.
 */
#include "ui/toolkit/UIButtonUtils.h"

#include "platform/DebugOutput.h"
#include "platform/Device.h"

namespace ombrix {

namespace {

constexpr int RELEASED_FRAME = 1;
constexpr int PRESSED_FRAME = 2;

constexpr Color RELEASED_WHITE = 0xFFFFFF;
constexpr Color PRESSED_WHITE = 0xE6E7E8;
constexpr Color RELEASED_BLUE = 0x00CEFA;
constexpr Color PRESSED_BLUE = 0x66E2FC;

// Acts on whatever the listener is attached to, so the cast holds only for a MovieClip.
auto showFrame(int frame)
{
    return [frame](const TouchEvent& touch) { static_cast<MovieClip&>(touch.currentTarget()).gotoAndStop(frame); };
}

void applyColor(const Ref<TextField>& label, Color color)
{
    // A label that already has the colour is left alone, so OVER followed by DOWN sets it once.
    if (!label)
        DebugOutput::write("UIButtonUtils error textfield is null");
    else if (label->textColor() != color)
        label->setTextColor(color);
}

}

void UIButtonUtils::registerButton(const Ref<MovieClip>& button)
{
    registerButtonWithCallbacks(button, button.get(), showFrame(PRESSED_FRAME), showFrame(RELEASED_FRAME));
}

void UIButtonUtils::applyOverColor(const Ref<TextField>& label, bool isWhite)
{
    applyColor(label, isWhite ? PRESSED_WHITE : PRESSED_BLUE);
}

void UIButtonUtils::applyOutColor(const Ref<TextField>& label, bool isWhite)
{
    applyColor(label, isWhite ? RELEASED_WHITE : RELEASED_BLUE);
}

bool UIButtonUtils::showsPressedState()
{
    return Device::instance().facts().isAndroid();
}

}
