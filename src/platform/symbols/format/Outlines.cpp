/*
 * Turns path data, in the manner of SVG but with expressions for numbers, into a Path. The text is
 * split into words once, and parse() then takes a command letter at a time while run() draws the
 * arguments it needs from the same list. The pen, the start of the outline and the origin carry
 * over between commands.
 */
#include "platform/symbols/format/Outlines.h"

#include "platform/symbols/format/Element.h"

#include <fmt/format.h>

#include <complex>
#include <numbers>

namespace ombrix {

namespace {

using Vector = std::complex<double>;

constexpr double HALF_TURN = std::numbers::pi;
constexpr Vector QUARTER_TURN { 0, 1 };

Point toPoint(Vector vector)
{
    return { vector.real(), vector.imag() };
}

class OutlineParser {
public:
    OutlineParser(std::string data, const Variables& variables)
        : _variables(variables)
    {
        // Commas only separate. Letters and numbers must stand apart too, so "M10 5" is refused
        // where "M 10 5" is read.
        std::ranges::replace(data, ',', ' ');
        _words = splitWords(data);
    }

    Path parse()
    {
        while (_next < _words.size()) {
            const auto& word = _words[_next++];
            if (word.size() != 1)
                throw BadValue(fmt::format("the path has \"{}\" in place of a command", word));
            // A small letter counts from the pen. The origin is set once per command, so all the
            // points of a curve count from where it began.
            _origin = std::islower(word[0]) ? _pen : Vector();
            run(char(std::toupper(word[0])));
        }
        return _path;
    }

private:
    void run(char command)
    {
        switch (command) {
        case 'M':
            _start = _pen = point();
            _path.moveTo(toPoint(_pen));
            break;
        case 'L':
            lineTo(point());
            break;
        case 'H':
            // With the pen at (10, 5), "h 4" leads to (14, 5) and "H 4" to (4, 5).
            lineTo({ _origin.real() + number(), _pen.imag() });
            break;
        case 'V':
            lineTo({ _pen.real(), _origin.imag() + number() });
            break;
        case 'Q': {
            // Braces evaluate from left to right, which the arguments of a call need not do, and
            // each point() uses up words.
            const std::array points { point(), point() };
            _path.quadTo(toPoint(points[0]), toPoint(_pen = points[1]));
            break;
        }
        case 'C': {
            const std::array points { point(), point(), point() };
            _path.cubicTo(toPoint(points[0]), toPoint(points[1]), toPoint(_pen = points[2]));
            break;
        }
        case 'A':
            arc();
            break;
        case 'Z':
            _path.close();
            // A relative command after this counts from the start of the outline.
            _pen = _start;
            break;
        default:
            throw BadValue(fmt::format("the path has an unknown command {}", command));
        }
    }

    void arc()
    {
        const auto [radius, secondRadius, tilt, large, clockwise]
            = std::array { number(), number(), number(), number(), number() };
        const Vector to = point();
        const Vector halfChord = (to - _pen) / 2.0;
        // Without a chord the arc has no direction, and the division below would be by zero.
        if (halfChord == Vector())
            return;
        // How far the centre lies from the chord's middle, in half chords. Radius 5 over a chord
        // of 6 gives sqrt(25 / 9 - 1) = 4/3, so 4 units. A radius too short to span the chord
        // gives 0, and thus a half circle.
        const double rise = std::sqrt(std::max(radius * radius / std::norm(halfChord) - 1, 0.0));
        const Vector center = _pen + halfChord + halfChord * QUARTER_TURN * (large == clockwise ? -rise : rise);
        const double shortSweep = 2 * std::atan2(1, rise);
        _path.arcAround(
            toPoint(center), toPoint(_pen), (large ? 2 * HALF_TURN - shortSweep : shortSweep) * (clockwise ? 1 : -1));
        _pen = to;
    }

    void lineTo(Vector to)
    {
        _path.lineTo(toPoint(to));
        _pen = to;
    }

    double number()
    {
        if (_next == _words.size())
            throw BadValue("the path ends in the middle of a command");
        return _variables.evaluate(_words[_next++]);
    }

    Vector point() { return _origin + Vector { number(), number() }; }

    const Variables& _variables;
    std::vector<std::string> _words;
    std::size_t _next = 0;
    Path _path;
    Vector _pen, _start, _origin;
};

}

Path parseOutline(std::string_view data, const Variables& variables)
{
    return OutlineParser(std::string(data), variables).parse();
}

}
