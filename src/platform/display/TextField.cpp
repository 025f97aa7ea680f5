/*
 * Shows, measures and edits formatted text in a box. Changes of content go through setContent(),
 * which drops the cached layout and, unless just colours differ, fits the box again. layout()
 * rebuilds the lines when they are next needed, so whatever alters the text, its wrapping or the
 * password mode has to reset them first. Keys that change the text end in edit(), which replaces a
 * range, sets the caret and dispatches CHANGE.
 */
#include "platform/display/TextField.h"

#include "base/Text.h"
#include "platform/display/Stage.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/QtGeometry.h"
#include "platform/qt/TextLayout.h"

namespace ombrix {

namespace {

constexpr double CARET_WIDTH = 2;

bool differsInColourAlone(const FormattedText& one, const FormattedText& other)
{
    if (one.text() != other.text())
        return false;
    // Each stretch of one format in both starts where a run of one of them starts.
    for (const auto* runs : { &one.runs(), &other.runs() }) {
        for (const auto& run : *runs) {
            // Gives the one format the other's colour; if they still differ, more than the colour
            // has changed. With runs starting at 0 and 5 in one text and 0 and 3 in the other, the
            // checks at 0, 3 and 5 cover every stretch.
            auto format = one.formatAt(run.begin);
            format.color = other.formatAt(run.begin).color;
            if (format != other.formatAt(run.begin))
                return false;
        }
    }
    return true;
}

/// How much of its growth a field takes from its left.
double leftShare(AutoSize anchor)
{
    return anchor == AutoSize::Center ? 0.5 : anchor == AutoSize::Right ? 1 : 0;
}

}

// The content reads the stored format, as `format` has been moved from by then, so _defaultFormat
// must be declared before _content.
TextField::TextField(TextFormat format, Size size)
    : _defaultFormat(std::move(format))
    , _content("", _defaultFormat)
    , _box(size)
{
}

TextField::~TextField() = default;

void TextField::setText(std::string_view text)
{
    // Formats set on parts of the old text are lost, as the new text takes the default throughout.
    setContent({ text, _defaultFormat });
    setCaretIndex(length());
}

void TextField::setFormat(const FormatChange& change, int begin, int end)
{
    // Changes a copy, so that setContent() can still compare it with the old content.
    auto content = _content;
    content.apply(change, begin, end);
    setContent(std::move(content));
}

void TextField::restyle(const FormatChange& change)
{
    // The default changes too, so a later setText() keeps the new style.
    setDefaultFormat(change);
    setFormat(change);
}

void TextField::setContent(FormattedText content)
{
    if (content == _content)
        return;
    // Has to be settled before the old content is overwritten.
    const bool isRecoloured = differsInColourAlone(content, _content);
    _content = std::move(content);
    // A shorter text pulls the caret back to its end.
    _caret = std::min(_caret, length());
    if (!isRecoloured) {
        relayout();
        return;
    }
    // The box stays as it is, and the lines are laid out again when they are next drawn or measured.
    _layout.reset();
    invalidate();
}

void TextField::setAutoSize(AutoSize autoSize)
{
    _autoSize = autoSize;
    fitBox();
}

void TextField::setWordWrap(bool wordWrap)
{
    if (std::exchange(_wordWrap, wordWrap) != wordWrap)
        relayout();
}

void TextField::setPassword(bool isPassword)
{
    if (std::exchange(_isPassword, isPassword) != isPassword)
        relayout();
}

void TextField::resize(std::optional<double> width, std::optional<double> height)
{
    // The sizes asked for include the object's scale, the box does not: 200 at a scale of 2 or -2
    // makes a box of 100. A scale of 0 cannot be divided by, so the length is taken as it is.
    const auto unscaled = [](double length, double scale) { return scale == 0 ? length : length / std::abs(scale); };
    const Size box { width ? unscaled(*width, scaleX()) : _box.width,
        height ? unscaled(*height, scaleY()) : _box.height };
    const auto former = std::exchange(_box, box);
    if (box == former)
        return;
    // Only wrapped lines depend on the width; a new height never breaks them differently.
    if (_wordWrap && box.width != former.width)
        _layout.reset();
    // With automatic sizing this may override the size just set, except for the width of wrapped
    // text.
    fitBox();
    invalidate();
}

void TextField::relayout()
{
    _layout.reset();
    fitBox();
    invalidate();
}

void TextField::fitBox()
{
    if (_autoSize == AutoSize::None)
        return;
    const auto text = layout().size();
    // Wrapped text keeps its width and only its height follows the lines.
    const Size box { _wordWrap ? _box.width : text.width + 2 * GUTTER, text.height + 2 * GUTTER };
    if (box == _box)
        return;
    // A centred field growing from 100 to 140 moves its origin 20 to the left. Going through the
    // matrix makes the shift follow the field's scale and rotation.
    const double growth = box.width - std::exchange(_box, box).width;
    setPosition(matrix().map({ -growth * leftShare(_autoSize), 0 }));
    invalidate();
}

const TextLayout& TextField::layout() const
{
    const double room = _box.width - 2 * GUTTER;
    if (!_layout)
        _layout = std::make_unique<TextLayout>(_content, _wordWrap ? std::optional(room) : std::nullopt, _isPassword);
    // Done at each call, since the box may have changed width while the lines stayed the same.
    _layout->alignWithin(room);
    return *_layout;
}

double TextField::textWidth() const
{
    return layout().size().width;
}

double TextField::textHeight() const
{
    // An empty text counts as 0 high here, whereas fitBox() goes by the layout's own height.
    return text().empty() ? 0 : layout().size().height;
}

int TextField::numLines() const
{
    return layout().numLines();
}

std::optional<int> TextField::charIndexAt(Point point) const
{
    return layout().charIndexAt(point - textOrigin());
}

std::optional<Rect> TextField::charBounds(int index) const
{
    const auto bounds = layout().charBounds(index);
    return bounds ? std::optional(bounds->translated(textOrigin())) : std::nullopt;
}

Point TextField::textOrigin() const
{
    if (!showsCaret())
        return { GUTTER, GUTTER };
    const auto caret = layout().caretBounds(_caret);
    // Scrolls the text just far enough to show the caret: in a box 100 wide with the caret at 150,
    // the text starts at -50 - GUTTER and the caret stands GUTTER from the right edge. Downwards
    // the caret's foot is kept inside the box, but if the box is lower than the line, its top
    // wins. The outer min() keeps short text at its usual place.
    return { std::min(GUTTER, _box.width - GUTTER - caret.x),
        std::min(GUTTER, std::max(_box.height - caret.bottom(), GUTTER - caret.y)) };
}

void TextField::paint(Canvas& canvas) const
{
    auto& painter = canvas.painter();
    const auto origin = textOrigin();
    const auto text = layout().size();
    // A visible caret may have scrolled the text, so then it is clipped whatever its size. The
    // same flag must guard save() and restore() to keep them paired.
    const bool overflows = text.width + GUTTER > _box.width || text.height + GUTTER > _box.height || showsCaret();
    if (overflows) {
        painter.save();
        painter.setClipRect(toQt(ownBounds()), Qt::IntersectClip);
    }

    layout().draw(painter, origin);
    if (showsCaret()) {
        auto caret = layout().caretBounds(_caret).translated(origin);
        caret.width = CARET_WIDTH;
        canvas.fillRect(toQt(caret), toQColor(formatAt(_caret).color));
    }
    if (overflows)
        painter.restore();
}

void TextField::setEditable(bool isEditable)
{
    _isEditable = isEditable;
    on(TouchEvent::DOWN, this, &TextField::placeCaret);
    // The focus decides whether the caret shows and whether the text is scrolled to it, so gaining
    // or losing it needs a repaint.
    on(Event::FOCUS_IN, this, &TextField::invalidate);
    on(Event::FOCUS_OUT, this, &TextField::invalidate);
    invalidate();
}

bool TextField::showsCaret() const
{
    return _isEditable && stage() && stage()->focus().get() == this;
}

void TextField::setCaretIndex(int index)
{
    index = std::clamp(index, 0, length());
    if (std::exchange(_caret, index) != index && showsCaret())
        invalidate();
}

void TextField::placeCaret(const TouchEvent& touch)
{
    // The touch is measured against the text as it is scrolled now, before the caret moves and may
    // scroll it.
    setCaretIndex(layout().caretIndexAt(touch.localPoint() - textOrigin()));
}

void TextField::receiveKey(Key key)
{
    const auto caret = layout().caretBounds(_caret);
    const auto moveTo = [&](double x, int linesDown) {
        // Aims at the middle of a line: with the caret's centre at 30 and a height of 20, Up looks
        // at 10 and Down at 50.
        setCaretIndex(layout().caretIndexAt({ x, caret.center().y + linesDown * caret.height }));
    };

    switch (key) {
    case Key::Backspace:
        return edit(layout().previousBoundary(_caret), _caret, "");
    case Key::Delete:
        return edit(_caret, layout().nextBoundary(_caret), "");
    case Key::Enter:
        // In a field of one line this is an empty edit, which edit() ignores.
        return edit(_caret, _caret, _isMultiline ? "\n" : "");
    case Key::Left:
        return setCaretIndex(layout().previousBoundary(_caret));
    case Key::Right:
        return setCaretIndex(layout().nextBoundary(_caret));
    case Key::Up:
        return moveTo(caret.x, -1);
    case Key::Down:
        return moveTo(caret.x, 1);
    case Key::Home:
        return moveTo(0, 0);
    case Key::End:
        // Box and text width together lie beyond the end of the line, however it is aligned.
        return moveTo(_box.width + textWidth(), 0);
    case Key::Back:
        return;
    }
}

void TextField::edit(int begin, int end, std::string_view replacement)
{
    // An empty range with nothing to insert changes nothing, so no CHANGE is sent.
    if (!_isEditable || (begin == end && replacement.empty()))
        return;
    // Carriage returns go first, so that "\r\n" leaves one line break, or one space in a field of
    // one line.
    const auto inserted = replaceAll(replaceAll(replacement, "\r", ""), "\n", _isMultiline ? "\n" : " ");
    // Positions count UTF-16 units. Replacing 1 to 3 of "abcd" with "X" gives the head "aX", the
    // text "aXd" and the caret at 2.
    const auto head = utf16Substring(text(), 0, static_cast<std::size_t>(begin)) + inserted;
    setText(head + utf16Substring(text(), static_cast<std::size_t>(end)));
    // Must follow setText(), which puts the caret at the end of the whole text.
    setCaretIndex(static_cast<int>(utf16Length(head)));
    // Sent last, so listeners find both text and caret in place. setText() called on its own sends
    // no CHANGE.
    dispatch(Event::CHANGE);
}

}
