/*
 * Takes a script line apart from the front. Each reader removes what it returns from the trimmed
 * rest, so the order of calls is the order of the arguments. expectEnd then finds leftovers.
 */
#include "drive/Arguments.h"

#include "base/Json.h"
#include "base/Text.h"

namespace ombrix::drive {

namespace {

/// Far more than any script needs, and little enough to count in.
constexpr double LARGEST_NUMBER = 1e9;

}

Arguments::Arguments(std::string_view line)
    : _rest(trim(line))
{
}

bool Arguments::startsWithNumber() const
{
    // Reads the word from a copy, so that looking ahead consumes nothing.
    return !isEmpty() && std::isfinite(textToNumber(Arguments(*this).word()));
}

std::string Arguments::word()
{
    if (isEmpty())
        throw std::runtime_error("an argument is missing");
    auto word = _rest.substr(0, _rest.find_first_of(" \t"));
    _rest = trim(_rest.substr(word.size()));
    return word;
}

double Arguments::number()
{
    const auto spelling = word();
    const double number = textToNumber(spelling);
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(std::abs(number) <= LARGEST_NUMBER))
        throw std::runtime_error(spelling + " is not a usable number");
    return number;
}

double Arguments::amount()
{
    const double amount = number();
    if (amount < 0)
        throw std::runtime_error("the number cannot be negative");
    return amount;
}

std::string Arguments::text()
{
    if (isEmpty())
        throw std::runtime_error("a text is missing");
    if (!startsWithQuote())
        return std::exchange(_rest, {});

    // Takes the whole rest, so a quoted text can only be the last argument.
    const auto quoted = parseJson(std::exchange(_rest, {}));
    if (!quoted)
        throw std::runtime_error("the quoted text is malformed");
    return toText(*quoted);
}

void Arguments::expectEnd() const
{
    if (!isEmpty())
        throw std::runtime_error("unexpected: " + _rest);
}

}
