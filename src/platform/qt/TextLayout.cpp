/*
 * Shapes a formatted text into lines with Qt's text layout and answers where its characters and
 * carets lie. The constructor tries ever looser ways of holding words together until the lines
 * fit, and layOut() fills the lines and the size that the other methods read. Callers give and get
 * indices into the text, which are converted on the way in and out because the layout's string may
 * also hold joiners. Alignment is no part of the layout: indent() works it out whenever a line is
 * drawn or measured, so its width may be set later.
 */
#include "platform/qt/TextLayout.h"

#include "base/Text.h"
#include "platform/display/Fonts.h"
#include "platform/display/TextField.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtGeometry.h"

#include <QPainter>

namespace ombrix {

namespace {

/// How far down a line its baseline lies: this centres capitals, and leaves room for their accents.
constexpr double BASELINE = 0.8;
constexpr double UNLIMITED_WIDTH = 1e6;
constexpr QChar PASSWORD_DOT(0x2022);
constexpr QChar ZERO_WIDTH_SPACE(0x200B);

// Each replacement is one unit for one, so that indices into the content hold for the shown text
// too. Qt's layout breaks a line at a line separator, not at a newline.
QString shownText(const FormattedText& content, bool isPassword)
{
    if (isPassword)
        return QString(content.length(), PASSWORD_DOT);
    return QString::fromStdU16String(toUtf16(content.text()))
        .replace('\n', QChar::LineSeparator)
        .replace('\r', ZERO_WIDTH_SPACE);
}

double largestSize(const FormattedText& content, int begin, int end)
{
    // Starting from the format at `begin` gives a size even where no run overlaps the range, as in
    // an empty text.
    double size = content.formatAt(begin).size;
    for (const auto& run : content.runs()) {
        if (run.begin < end && run.end > begin)
            size = std::max(size, run.format.size);
    }
    return std::max(size, 1.0);
}

}

TextLayout::TextLayout(const FormattedText& content, std::optional<double> wrapWidth, bool isPassword)
    : _breaks(shownText(content, isPassword))
    , _layout(_breaks.joined(), toQFont(content.formatAt(0)))
{
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setUseDesignMetrics(true);
    option.setWrapMode(wrapWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    // Without wrapping, spaces at a line's end count towards its natural width, and so towards the
    // size and the indent.
    option.setFlags(wrapWidth ? QTextOption::Flags() : QTextOption::IncludeTrailingSpaces);
    _layout.setTextOption(option);
    _layout.setCacheEnabled(true);
    if (!wrapWidth) {
        layOut(content, wrapWidth);
        return;
    }

    // A word wider than its line is torn anywhere, even before a full stop: such a text holds less together.
    const auto& language = Fonts::instance().language();
    const auto shown = _breaks.joined();
    for (const auto keep : { LineBreaks::Keep::Words, LineBreaks::Keep::Phrases, LineBreaks::Keep::Characters }) {
        _breaks = LineBreaks(shown, language, keep);
        if (layOut(content, wrapWidth) || _breaks.keeps() == LineBreaks::Keep::Characters)
            return;
    }
}

bool TextLayout::layOut(const FormattedText& content, std::optional<double> wrapWidth)
{
    _layout.setText(_breaks.joined());
    QList<QTextLayout::FormatRange> ranges;
    for (const auto& run : content.runs()) {
        QTextCharFormat format;
        format.setFont(toQFont(run.format));
        format.setForeground(toQColor(run.format.color));
        const int begin = _breaks.toJoined(run.begin);
        ranges.push_back({ begin, _breaks.toJoined(run.end) - begin, format });
    }
    _layout.setFormats(ranges);

    // The constructor may come here several times, so what an earlier try left is dropped; its
    // lines refer to a layout that has been redone.
    _lines.clear();
    _size = {};
    bool isWhole = true;
    double top = 0;
    _layout.beginLayout();
    for (auto line = _layout.createLine(); line.isValid(); line = _layout.createLine()) {
        line.setLineWidth(std::clamp(wrapWidth.value_or(UNLIMITED_WIDTH), 1.0, UNLIMITED_WIDTH));
        isWhole = isWhole && !_breaks.isJoiner(line.textStart()) && !_breaks.isJoiner(line.textStart() - 1);

        // The fonts' own line heights differ, and a text must not move when it falls back to another one.
        const int begin = _breaks.toText(line.textStart());
        const double height = largestSize(content, begin, _breaks.toText(line.textStart() + line.textLength()))
            * TextField::LINE_HEIGHT;
        // Qt places a line by its top, so the ascent is taken off the baseline: with a height of
        // 24 and an ascent of 18, the first line goes to 19.2 - 18 = 1.2.
        line.setPosition({ 0, top + height * BASELINE - line.ascent() });

        const auto& format = content.formatAt(begin);
        _lines.push_back({ line, top, height, format.align });
        // Leading counts only between lines: two of height 24 with a leading of 4 start at 0 and
        // 28, and the size is 52 high.
        _size = { std::max(_size.width, line.naturalTextWidth()), top + height };
        top += height + format.leading;
    }
    _layout.endLayout();
    return isWhole;
}

double TextLayout::indent(const Line& line) const
{
    // A line of 60 within 100 is indented by 20 if centred and by 40 if right-aligned; one wider
    // than that starts at 0.
    const double spare = std::max(0.0, _alignWidth - line.glyphs.naturalTextWidth());
    return line.align == Align::Center ? spare / 2 : line.align == Align::Right ? spare : 0;
}

const TextLayout::Line& TextLayout::lineAt(double y) const
{
    // The search stops short of the last line, which thus serves for any point below. A point in
    // the leading between two lines gets the lower one.
    return *std::find_if(
        _lines.begin(), _lines.end() - 1, [&](const Line& line) { return y < line.top + line.height; });
}

int TextLayout::caretIndexAt(Point point) const
{
    const auto& line = lineAt(point.y);
    return _breaks.toText(line.glyphs.xToCursor(std::clamp(point.x - indent(line), 0.0, UNLIMITED_WIDTH)));
}

Rect TextLayout::caretBounds(int index) const
{
    const int joined = _breaks.toJoined(index);
    // Searched from the last line up, so that an index where a wrapped line begins gets its caret
    // there, not at the end of the line before.
    const auto& line = *std::find_if(
        _lines.rbegin(), _lines.rend() - 1, [&](const Line& each) { return each.glyphs.textStart() <= joined; });
    return { indent(line) + line.glyphs.cursorToX(joined), line.top, 0, line.height };
}

int TextLayout::previousBoundary(int index) const
{
    int joined = _layout.previousCursorPosition(_breaks.toJoined(index));
    // The places before and after a joiner are the same in the text, so stopping here could leave
    // the caret where it was.
    if (_breaks.isJoiner(joined))
        joined = _layout.previousCursorPosition(joined);
    return _breaks.toText(joined);
}

int TextLayout::nextBoundary(int index) const
{
    return _breaks.toText(_layout.nextCursorPosition(_breaks.toJoined(index)));
}

std::optional<int> TextLayout::charIndexAt(Point point) const
{
    const int caret = caretIndexAt(point);
    // The nearest caret lies after a character if the point is in its far half: for one from 30 to
    // 40, a point at 38 gives the caret at 40, and the character is the one before.
    for (const int index : { caret, previousBoundary(caret) }) {
        if (const auto bounds = charBounds(index); bounds && bounds->contains(point))
            return index;
    }
    return std::nullopt;
}

std::optional<Rect> TextLayout::charBounds(int index) const
{
    if (index < 0 || _breaks.toJoined(index) >= _layout.text().size()
        || _layout.text().at(_breaks.toJoined(index)) == QChar::LineSeparator)
        return std::nullopt;
    const auto start = caretBounds(index);
    const auto& line = lineAt(start.center().y);
    // The far edge is measured on this same line, as the next caret may already belong to the line
    // below. In right-to-left text it lies to the left, hence the sorting.
    const auto [left, right]
        = std::minmax({ start.x, indent(line) + line.glyphs.cursorToX(_breaks.toJoined(nextBoundary(index))) });
    return Rect::fromEdges(left, start.y, right, start.bottom());
}

void TextLayout::draw(QPainter& painter, Point origin) const
{
    for (const auto& line : _lines)
        line.glyphs.draw(&painter, { origin.x + indent(line), origin.y });
}

}
