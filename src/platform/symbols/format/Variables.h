#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ombrix {

/// Something wrong in a value of a symbol file. The reader adds the place.
class BadValue : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The parameters in reach at one place of a symbol file, and the arithmetic over them.
class Variables {
public:
    void set(const std::string& name, std::string value) { _values[name] = std::move(value); }
    void set(const std::string& name, double value);
    const std::string* find(std::string_view name) const;

    /// The value of an expression such as "max(w/2 - 10, 0)". Throws BadValue.
    double evaluate(std::string_view expression) const;
    std::optional<double> tryEvaluate(std::string_view expression) const;

    /// A parameter holds unless it is empty or "0"; an expression, unless it is 0.
    bool holds(std::string_view condition) const;

    /// The text with each "{parameter}" and "{expression}" replaced by its value.
    std::string substitute(std::string_view text) const;

private:
    std::map<std::string, std::string, std::less<>> _values;
};

}
