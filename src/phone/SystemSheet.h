#pragma once

#include "platform/display/Sprite.h"

#include <functional>

namespace ombrix {

class BitmapData;
class NativeTextInput;
class TextField;

/// A sheet of the phone's own, over everything in the native layer: a title, a message, perhaps a picture, a list or a
/// text input, and one button for each choice. It takes every touch and key until a button closes it; Enter picks the
/// first choice and Back the last, which is therefore the one that gives up.
///
///     SystemSheet::show({ .name = "alert", .title = "Save Photo", .choices = { { "button", "OK" } } });
class SystemSheet final : public Sprite {
public:
    struct Choice {
        /// The button's name, below the sheet's "panel".
        std::string name;
        std::string label;
        /// Runs once the sheet has closed.
        std::function<void()> chosen = {};
        /// Drawn in bold, as the sheet's main action.
        bool isMain = false;
    };

    /// One line of a list: a text, and what it says of it on the right.
    struct Row {
        std::string text;
        std::string detail;
    };

    struct Content {
        std::string name;
        std::string title;
        std::string message = {};
        Ref<BitmapData> picture = {};
        std::vector<Row> rows = {};
        /// Shows a text input above the buttons, with this placeholder, when not empty.
        std::string inputHint = {};
        std::vector<Choice> choices;
    };

    /// Hears, after the choice's own `chosen`, the name of the choice and what the input held.
    using Answer = std::function<void(const std::string& choice, const std::string& typed)>;

    SystemSheet(Content content, Answer answer);

    /// Puts a sheet on top of the native layer, beneath only the soft keyboard, which must stay over its input.
    static void show(Content content, Answer answer = {});

    /// Where a view that the app put up, such as an advertisement, joins the native layer: beneath every sheet and the
    /// soft keyboard, which stay over it however late it comes.
    static int appViewIndex();

private:
    void init() override;
    void attachInput();
    /// In the middle of the screen, or on the keyboard while it is up, as the input must stay in sight.
    void place();
    double addPicture(Sprite& panel, double top);
    double addRows(Sprite& panel, double top);
    void addButton(Sprite& panel, const Choice& choice, double top);
    void onKey(KeyEvent& event);
    void choose(const Choice& choice);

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
