#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/FormattedText.h"

#include <climits>

namespace ombrix {

class TextLayout;

/// The edge, or the middle, that stays in place while a field fits itself around its text.
enum class AutoSize { None, Left, Center, Right };

/// Plain text in a box, which clips it. Setting the width or height resizes the box and leaves the text's size alone.
/// Positions in the text count UTF-16 units, and every measure is right as soon as anything has changed.
class TextField : public DisplayObject {
public:
    /// Between the box and the text, on every side.
    static constexpr double GUTTER = 2;

    /// The height of a line, in font sizes, whatever the font.
    static constexpr double LINE_HEIGHT = 1.2;

    explicit TextField(TextFormat format = {}, Size size = { 100, 100 });
    ~TextField() override;

    const std::string& text() const { return _content.text(); }
    int length() const { return _content.length(); }

    /// The whole text takes the default format. A "\n" always breaks the line.
    void setText(std::string_view text);

    /// The format of the texts that are set from now on.
    const TextFormat& defaultFormat() const { return _defaultFormat; }
    void setDefaultFormat(const FormatChange& change) { _defaultFormat = change.appliedTo(_defaultFormat); }

    /// Formats the present text, or the characters from `begin` up to `end`.
    void setFormat(const FormatChange& change, int begin = 0, int end = INT_MAX);
    const TextFormat& formatAt(int index) const { return _content.formatAt(index); }

    /// Changes both the present text and the default format.
    void restyle(const FormatChange& change);

    Color textColor() const { return _defaultFormat.color; }
    void setTextColor(Color color) { restyle({ .color = color }); }

    /// A field that wraps keeps its width and fits only its height.
    AutoSize autoSize() const { return _autoSize; }
    void setAutoSize(AutoSize autoSize);

    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wordWrap);

    /// Whether the player can enter line breaks.
    bool isMultiline() const { return _isMultiline; }
    void setMultiline(bool isMultiline) { _isMultiline = isMultiline; }

    /// The size of the text alone, in the field's own units; 0 while it is empty.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    /// In the field's own coordinates; nothing where there is no character.
    std::optional<int> charIndexAt(Point point) const;
    std::optional<Rect> charBounds(int index) const;

    /// An editable field takes the focus when it is touched, and sends CHANGE after each edit.
    bool isEditable() const { return _isEditable; }
    void setEditable(bool isEditable);

    /// Shows a dot for each character.
    bool isPassword() const { return _isPassword; }
    void setPassword(bool isPassword);

    /// setText() puts the caret at the end.
    void setCaretIndex(int index);

protected:
    Rect ownBounds() const override { return { 0, 0, _box.width, _box.height }; }
    void paint(Canvas& canvas) const override;
    bool overlapsItself() const override { return false; }
    void resize(std::optional<double> width, std::optional<double> height) override;
    bool takesFocus() const override { return _isEditable; }
    void receiveKey(Key key) override;
    void receiveText(std::string_view text) override { edit(_caret, _caret, text); }

private:
    const TextLayout& layout() const;
    void setContent(FormattedText content);
    void relayout();
    void fitBox();

    /// Where the layout's origin lies in the field: within the gutter, and scrolled so that the caret shows.
    Point textOrigin() const;
    bool showsCaret() const;
    void placeCaret(const TouchEvent& touch);
    void edit(int begin, int end, std::string_view replacement);

    TextFormat _defaultFormat;
    FormattedText _content;
    Size _box;
    AutoSize _autoSize = AutoSize::None;
    bool _wordWrap = false;
    bool _isMultiline = false;
    bool _isEditable = false;
    bool _isPassword = false;
    int _caret = 0;
    mutable std::unique_ptr<TextLayout> _layout;
};

}
