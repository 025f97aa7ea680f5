#pragma once

#include "base/Geometry.h"
#include "base/Scope.h"
#include "platform/Timer.h"

namespace ombrix {

class NativeTextInput;

/// Where the on-screen keyboard is, and whom it serves. The phone draws it.
class SoftKeyboard : public Singleton<SoftKeyboard> {
public:
    /// In stage pixels; all zero while the keyboard is down.
    Rect rect() const { return _rect; }
    bool isUp() const { return !_rect.isEmpty(); }

    /// The input that it types into; null while it is down.
    Ref<NativeTextInput> input() const { return _input.lock(); }

    /// Takes the focus from that input, which brings the keyboard down.
    void dismiss();

    /// It has come up, gone down or turned to another input.
    Signal<> changed;

private:
    friend class NativeTextInput;

    void init() override;
    void serve(const Ref<NativeTextInput>& input);

    /// The tap that is being handled is not to dismiss the keyboard.
    void stayUp() { _dismissal.cancel(); }
    void dismissAfterTap();
    void followFocus();

    Rect _rect;
    WeakRef<NativeTextInput> _input;
    DelayedCall _dismissal;
};

}
