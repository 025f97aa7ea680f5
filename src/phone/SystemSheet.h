#pragma once

#include "platform/display/Sprite.h"

namespace ombrix {

class NativeTextInput;
class TextField;

/// A sheet of the phone's own, for the native layer, that rises from the bottom: a title, a message, a column of
/// choices and Cancel. It takes every touch until it closes, which it does at any choice, Cancel, a tap on the shade
/// or Back. Each control is named, so that the driver finds `socialLogIn.panel.cancel` or `panel.newPerson`.
class SystemSheet final : public Sprite {
public:
    struct Choice {
        /// The end of the control's name path.
        std::string name;
        std::string label;
        /// Drawn in the accent colour, as the sheet's main action.
        bool isMain = false;
    };

    struct Content {
        std::string name;
        std::string title;
        std::string message = {};
        std::vector<Choice> choices = {};
        /// Shows a text input above the choices, with this placeholder, when not empty.
        std::string inputHint = {};
    };

    /// Gets the name of the choice, or "cancel", and what the input holds.
    using Answer = std::function<void(const std::string& choice, const std::string& input)>;

    SystemSheet(Content content, Answer answer);

    /// Opens a sheet on the native layer.
    static Ref<SystemSheet> open(Content content, Answer answer);

private:
    void init() override;
    void attachInput();
    void place();
    /// The rule above the button goes on the ground, under every button.
    double addButton(Sprite& panel, Sprite& ground, const Choice& choice, double top);
    void onKey(KeyEvent& event);
    void answer(const std::string& choice);

    Content _content;
    Answer _answer;
    Ref<Sprite> _panel;
    double _panelHeight = 0;
    /// Within the panel; negative without an input.
    double _inputTop = -1;
    Ref<TextField> _hint;
    Ref<NativeTextInput> _input;
};

}
