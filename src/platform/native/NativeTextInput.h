#pragma once

#include "base/Signal.h"
#include "platform/display/Event.h"
#include "platform/display/TextFormat.h"
#include "platform/native/NativeView.h"

namespace ombrix {

class TextField;

enum class KeyboardType { Default, Email };
enum class ReturnKeyLabel { Default, Go, Next };
enum class AutoCapitalize { None, Sentence };

/// The phone's text input. While it has the focus the soft keyboard is up. It loses the focus to another input, to a
/// tap elsewhere (after that tap's own handlers), to Enter if it has one line, and to a back key that nobody prevented.
class NativeTextInput : public NativeView {
public:
    explicit NativeTextInput(bool isMultiline = false);

    bool isMultiline() const;

    /// Setting the text does not count as a change.
    const std::string& text() const;
    void setText(std::string_view text);

    /// Font, size in stage pixels, colour and alignment, for the whole text.
    const TextFormat& format() const;
    void setFormat(const FormatChange& change);

    bool isPassword() const;
    void setPassword(bool isPassword);

    /// Does nothing while the input is detached or hidden.
    void assignFocus();

    // The soft keyboard reads these each time the input gains the focus. It never corrects what is typed.

    KeyboardType keyboardType = KeyboardType::Default;
    ReturnKeyLabel returnKeyLabel = ReturnKeyLabel::Default;
    AutoCapitalize autoCapitalize = AutoCapitalize::None;

    Signal<> focusIn;
    Signal<> focusOut;

    /// The player has edited the text.
    Signal<> changed;

    /// Unless a listener stops the event, it goes on to the stage.
    Signal<KeyEvent&> keyDown;

    /// Before and after the keyboard comes up for this input, and after it has gone down.
    Signal<> keyboardActivating;
    Signal<> keyboardActivated;
    Signal<> keyboardDeactivated;

private:
    void init() override;
    void gainFocus();
    TextField& field() const;
};

}
