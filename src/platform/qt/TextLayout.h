#pragma once

#include "base/Geometry.h"
#include "platform/display/FormattedText.h"
#include "platform/qt/LineBreaks.h"

#include <QTextLayout>

namespace ombrix {

/// A text shaped and broken into lines, from the origin down. Positions in it count UTF-16 units.
class TextLayout {
public:
    TextLayout(const FormattedText& content, std::optional<double> wrapWidth, bool isPassword);

    /// Sets the width that lines are centred or right-aligned in.
    void alignWithin(double width) { _alignWidth = width; }

    /// An empty text has one empty line.
    Size size() const { return _size; }
    int numLines() const { return static_cast<int>(_lines.size()); }

    std::optional<int> charIndexAt(Point point) const;
    std::optional<Rect> charBounds(int index) const;

    /// The place between two characters that is nearest to the point.
    int caretIndexAt(Point point) const;
    Rect caretBounds(int index) const;

    /// The neighbouring places for a caret, which never lie inside an emoji or between a letter and its accent.
    int previousBoundary(int index) const;
    int nextBoundary(int index) const;

    void draw(QPainter& painter, Point origin) const;

private:
    struct Line {
        QTextLine glyphs;
        double top;
        double height;
        Align align;
    };

    /// Shapes the text and breaks it into lines; false if a line had to start inside a word that the joiners hold.
    bool layOut(const FormattedText& content, std::optional<double> wrapWidth);
    double indent(const Line& line) const;
    const Line& lineAt(double y) const;

    /// The layout holds the text with the joiners that keep East Asian words together; these methods count without.
    LineBreaks _breaks;
    QTextLayout _layout;
    std::vector<Line> _lines;
    Size _size;
    double _alignWidth = 0;
};

}
