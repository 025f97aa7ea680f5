/*
 * Keeps the keyboard's state in step with the focus. An input that gains the focus calls serve();
 * when it loses it, the stage's focusChanged leads to followFocus(), which clears the state. A tap
 * only schedules dismiss(), which takes the focus away and so ends on the same path.
 */
#include "platform/native/SoftKeyboard.h"

#include "platform/Device.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeTextInput.h"

#include <climits>

namespace ombrix {

void SoftKeyboard::init()
{
    auto& stage = Stage::instance();
    stage.focusChanged.add(this, &SoftKeyboard::followFocus);
    // The highest priority schedules the dismissal ahead of the stage's other listeners, so that a
    // later handler's assignFocus() can still cancel it. The second listener acts only on taps
    // whose target is the stage itself.
    stage.on(TouchEvent::CLICK, this, &SoftKeyboard::dismissAfterTap, { .capture = true, .priority = INT_MAX });
    stage.on(TouchEvent::CLICK, this,
        [this](const TouchEvent& touch) {
            if (&touch.target() == &touch.currentTarget())
                dismissAfterTap();
        },
        { .priority = INT_MAX });
}

void SoftKeyboard::dismiss()
{
    if (const auto served = input())
        served->clearFocus();
}

void SoftKeyboard::serve(const Ref<NativeTextInput>& input)
{
    // A listener may take the focus away here; then nothing has changed yet and nothing needs
    // undoing.
    input->keyboardActivating.dispatch();
    if (!input->hasFocus())
        return;

    const auto& device = Device::instance().facts();
    _rect = Rect::fromEdges(0, device.screenHeight - device.keyboardHeight, device.screenWidth, device.screenHeight);
    _input = input;
    changed.dispatch();
    input->keyboardActivated.dispatch();
}

void SoftKeyboard::dismissAfterTap()
{
    if (isUp())
        _dismissal = callLater(this, 0, &SoftKeyboard::dismiss);
}

void SoftKeyboard::followFocus()
{
    const auto served = input();
    if (!isUp() || (served && served->hasFocus()))
        return;

    // The state is cleared before the signals go out, so listeners find isUp() false and input()
    // null.
    _rect = {};
    _input.reset();
    changed.dispatch();
    if (served)
        served->keyboardDeactivated.dispatch();
}

}
