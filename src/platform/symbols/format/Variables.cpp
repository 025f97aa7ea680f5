/*
 * Computes arithmetic over named text parameters and fills them into texts. A Calculator does all
 * its work in its constructor, reading the expression from the left by recursive descent and
 * shortening _rest as it goes. Problems are noted rather than thrown in there; evaluate() turns
 * the noted one into BadValue, and tryEvaluate() into an empty optional. holds() and substitute()
 * both try their text as a parameter's name before they treat it as an expression.
 */
#include "platform/symbols/format/Variables.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

namespace ombrix {

namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

struct Operator {
    std::string_view sign;
    int precedence;
    double (*apply)(double, double);
};

// Signs that begin like a shorter one come first.
constexpr Operator OPERATORS[] = {
    { "==", 1, [](double a, double b) -> double { return a == b; } },
    { "!=", 1, [](double a, double b) -> double { return a != b; } },
    { "<=", 1, [](double a, double b) -> double { return a <= b; } },
    { ">=", 1, [](double a, double b) -> double { return a >= b; } },
    { "<", 1, [](double a, double b) -> double { return a < b; } },
    { ">", 1, [](double a, double b) -> double { return a > b; } },
    { "+", 2, [](double a, double b) { return a + b; } },
    { "-", 2, [](double a, double b) { return a - b; } },
    { "*", 3, [](double a, double b) { return a * b; } },
    { "/", 3, [](double a, double b) { return a / b; } },
    { "%", 3, [](double a, double b) { return std::fmod(a, b); } },
};

/// Looks random, but is the same in every run.
double scatter(double seed)
{
    // The fraction of a large sine. Subtracting the floor keeps it from 0 up to 1 for negative
    // values too: -3.25 gives -3.25 + 4 = 0.75.
    const double noise = std::sin(seed * 12.9898 + 1) * 43758.5453;
    return noise - std::floor(noise);
}

using Arguments = std::span<const double>;

// The table's functions index their arguments unchecked, so call() must compare the arity before
// it applies one.
struct Function {
    std::string_view name;
    std::size_t arity;
    double (*apply)(Arguments);
};

// Angles are in degrees: sin(90) is 1.
constexpr Function FUNCTIONS[] = {
    { "min", 2, [](Arguments a) { return std::min(a[0], a[1]); } },
    { "max", 2, [](Arguments a) { return std::max(a[0], a[1]); } },
    { "abs", 1, [](Arguments a) { return std::abs(a[0]); } },
    { "floor", 1, [](Arguments a) { return std::floor(a[0]); } },
    { "sin", 1, [](Arguments a) { return std::sin(a[0] * RADIANS_PER_DEGREE); } },
    { "cos", 1, [](Arguments a) { return std::cos(a[0] * RADIANS_PER_DEGREE); } },
    { "random", 1, [](Arguments a) { return scatter(a[0]); } },
};

/// Works out one expression. After the first problem it only winds down.
class Calculator {
public:
    Calculator(std::string_view expression, const Variables& variables)
        : _rest(expression)
        , _variables(variables)
    {
        _result = chain(1);
        skipSpaces();
        if (!_rest.empty())
            fail(fmt::format("\"{}\" is left over", _rest));
        // Catches a division by zero and a remainder by zero, which raise no error of their own in
        // floating point.
        if (!std::isfinite(_result))
            fail("it has no finite value");
    }

    double result() const { return _result; }
    const std::string& problem() const { return _problem; }

private:
    // Applies operators from the left for as long as they bind at least as tightly as
    // `lowestPrecedence`. In "2+3*4-1" the "+" asks for chain(3), which takes 3*4 and stops at
    // "-", giving 14; the loop then takes off 1 and returns 13.
    double chain(int lowestPrecedence)
    {
        double value = operand();
        for (;;) {
            skipSpaces();
            // The first sign that fits wins, so "<=" has to be tried before "<".
            const auto next = std::ranges::find_if(OPERATORS, [this](auto& op) { return _rest.starts_with(op.sign); });
            if (next == std::end(OPERATORS) || next->precedence < lowestPrecedence)
                return value;
            _rest.remove_prefix(next->sign.size());
            // One level higher for the right side makes equal operators group from the left:
            // 10-4-3 is 3, not 9.
            value = next->apply(value, chain(next->precedence + 1));
        }
    }

    double operand()
    {
        // The minus takes a single operand, so it binds tighter than any operator: -2*3 is (-2)*3.
        if (take('-'))
            return -operand();
        if (take('(')) {
            const double value = chain(1);
            return take(')') ? value : fail("a bracket is left open");
        }
        if (const auto name = takeName(); !name.empty())
            return take('(') ? call(name) : variable(name);
        return takeNumber(_rest).value_or(0);
    }

    double call(std::string_view name)
    {
        // Reads at least one argument, so a call with empty brackets fails on the missing number.
        // Each further round uses up a comma, which ends the loop even after a problem.
        std::vector<double> arguments;
        do
            arguments.push_back(chain(1));
        while (take(','));
        const auto function = std::ranges::find(FUNCTIONS, name, &Function::name);
        if (function == std::end(FUNCTIONS) || function->arity != arguments.size() || !take(')'))
            return fail(fmt::format("the call of {}() is wrong", name));
        return function->apply(arguments);
    }

    double variable(std::string_view name)
    {
        const auto* text = _variables.find(name);
        if (!text)
            return fail(fmt::format("there is no parameter \"{}\"", name));
        // A copy, since takeNumber() moves the view it is given. The whole text must be a number:
        // "12px" leaves "px" and is refused.
        std::string_view digits = *text;
        const auto value = takeNumber(digits);
        return value && digits.empty() ? *value : fail(fmt::format("{} is \"{}\"", name, *text));
    }

    // Takes the number off the front of `text`; on failure `text` stays as it was.
    std::optional<double> takeNumber(std::string_view& text)
    {
        double value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc()) {
            fail(fmt::format("\"{}\" is no number", text));
            return std::nullopt;
        }
        text.remove_prefix(end - text.data());
        return value;
    }

    std::string_view takeName()
    {
        if (_rest.empty() || !std::isalpha(static_cast<unsigned char>(_rest.front())))
            return {};
        const auto end = std::ranges::find_if_not(_rest, [](unsigned char c) { return std::isalnum(c); });
        const std::string_view name(_rest.begin(), end);
        _rest.remove_prefix(name.size());
        return name;
    }

    bool take(char sign)
    {
        skipSpaces();
        if (!_rest.starts_with(sign))
            return false;
        _rest.remove_prefix(1);
        return true;
    }

    // With nothing but spaces left, the search gives npos, and the minimum turns that into the
    // whole length.
    void skipSpaces() { _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size())); }

    // Keeps the first problem, as later ones tend to follow from it. The 0 stands in for the
    // value, so that callers can return it and wind down.
    double fail(std::string problem)
    {
        if (_problem.empty())
            _problem = std::move(problem);
        return 0;
    }

    std::string_view _rest;
    const Variables& _variables;
    std::string _problem;
    double _result = 0;
};

// Rounds to four decimals and drops trailing zeros: 1/3 becomes "0.3333", and 2.50 becomes "2.5".
std::string plainDigits(double value)
{
    return fmt::format("{:.10g}", std::round(value * 1e4) / 1e4);
}

}

void Variables::set(const std::string& name, double value)
{
    set(name, plainDigits(value));
}

const std::string* Variables::find(std::string_view name) const
{
    const auto found = _values.find(name);
    return found == _values.end() ? nullptr : &found->second;
}

double Variables::evaluate(std::string_view expression) const
{
    const Calculator calculator(expression, *this);
    if (!calculator.problem().empty())
        throw BadValue(fmt::format("cannot work out \"{}\": {}", expression, calculator.problem()));
    return calculator.result();
}

std::optional<double> Variables::tryEvaluate(std::string_view expression) const
{
    const Calculator calculator(expression, *this);
    return calculator.problem().empty() ? std::optional(calculator.result()) : std::nullopt;
}

bool Variables::holds(std::string_view condition) const
{
    // A parameter may hold plain words, which evaluate() would refuse as no number. A name that is
    // not set falls through to evaluate() and throws.
    if (const auto* value = find(condition))
        return !value->empty() && *value != "0";
    return evaluate(condition) != 0;
}

std::string Variables::substitute(std::string_view text) const
{
    std::string result;
    // With w at 15, "Size {w*2} px" first yields "Size 30", and " px" is appended after the loop.
    // Values put in are not searched again, so a brace within a parameter's text stays as it is.
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos)
            throw BadValue(fmt::format("a brace is left open in \"{}\"", text));
        const auto inside = text.substr(open + 1, close - open - 1);
        const auto* value = find(inside);
        result.append(text.substr(0, open)).append(value ? *value : plainDigits(evaluate(inside)));
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}
