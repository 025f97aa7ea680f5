/*
 * Wraps an editable text field as a native view, and passes its events on as signals. The text,
 * format and password state live in the field alone. Whether the focus comes from a touch or from
 * assignFocus(), the field's FOCUS_IN leads to gainFocus(), which calls up the keyboard.
 */
#include "platform/native/NativeTextInput.h"

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/native/SoftKeyboard.h"

namespace ombrix {

namespace {

class InputField final : public TextField {
public:
    std::string className() const override { return "NativeTextInput"; }

private:
    void receiveKey(Key key) override
    {
        // Back ends editing in any input, Enter only in one with a single line; neither then
        // reaches TextField. The focus is dropped only if this field still holds it.
        const bool endsEditing = key == Key::Back || (key == Key::Enter && !isMultiline());
        if (!endsEditing)
            TextField::receiveKey(key);
        else if (Stage::instance().focus().get() == this)
            Stage::instance().setFocus(nullptr);
    }
};

}

NativeTextInput::NativeTextInput(bool isMultiline)
    : NativeView(make<InputField>())
{
    field().setEditable(true);
    field().setMultiline(isMultiline);
    field().setWordWrap(isMultiline);
}

void NativeTextInput::init()
{
    field().on(Event::FOCUS_IN, this, &NativeTextInput::gainFocus);
    field().on(Event::FOCUS_OUT, this, [this] { focusOut.dispatch(); });
    field().on(Event::CHANGE, this, [this] { changed.dispatch(); });
    field().on(KeyEvent::DOWN, this, [this](KeyEvent& event) { keyDown.dispatch(event); });
}

bool NativeTextInput::isMultiline() const
{
    return field().isMultiline();
}

const std::string& NativeTextInput::text() const
{
    return field().text();
}

void NativeTextInput::setText(std::string_view text)
{
    field().setText(text);
}

const TextFormat& NativeTextInput::format() const
{
    return field().defaultFormat();
}

void NativeTextInput::setFormat(const FormatChange& change)
{
    // restyle() also changes the default format, which format() reports and later texts take.
    field().restyle(change);
}

bool NativeTextInput::isPassword() const
{
    return field().isPassword();
}

void NativeTextInput::setPassword(bool isPassword)
{
    field().setPassword(isPassword);
}

void NativeTextInput::assignFocus()
{
    if (!isAttached() || !isVisible())
        return;
    // A tap's handler may call this after the tap has scheduled a dismissal, which would otherwise
    // take the focus away again.
    SoftKeyboard::instance().stayUp();
    Stage::instance().setFocus(content());
}

void NativeTextInput::gainFocus()
{
    focusIn.dispatch();
    // A focusIn listener may have moved the focus on, and then the keyboard must not come up for
    // this input.
    if (hasFocus())
        SoftKeyboard::instance().serve(retain(this));
}

TextField& NativeTextInput::field() const
{
    return static_cast<TextField&>(*content());
}

}
