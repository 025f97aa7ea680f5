#pragma once

#include <string>
#include <string_view>

namespace ombrix::drive {

/// Reads one line of a script from left to right. Whatever does not fit throws.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool isEmpty() const { return _rest.empty(); }
    bool startsWithNumber() const;
    bool startsWithQuote() const { return _rest.starts_with('"'); }

    std::string word();
    double number();

    /// A number that is not negative.
    double amount();

    /// All that is left: as it stands, or as a JSON string if it is in quotes.
    std::string text();

    void expectEnd() const;

private:
    std::string _rest;
};

}
