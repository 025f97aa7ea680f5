#pragma once

#include "platform/display/Sprite.h"

#include <functional>

namespace ombrix {

class BitmapData;

/// A sheet of the phone's own, over everything in the native layer: a title, a message, perhaps a picture or a list,
/// and one button for each choice. It takes every touch and key until a button closes it; Enter picks the first
/// choice and Back the last, which is therefore the one that gives up.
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
        std::vector<Choice> choices;
    };

    explicit SystemSheet(Content content);

    /// Puts a sheet on top of the native layer.
    static void show(Content content);

private:
    void init() override;
    double addPicture(Sprite& panel, double top);
    double addRows(Sprite& panel, double top);
    void addButton(Sprite& panel, const Choice& choice, double top);
    void onKey(KeyEvent& event);
    void choose(const Choice& choice);

    Content _content;
};

}
