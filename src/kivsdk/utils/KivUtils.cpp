/*
 * Turns JSON values into form fields or lists, and judges typed phone numbers and email addresses
 * by their shape alone. It keeps no state, so the calls can come in any order.
 */
#include "kivsdk/utils/KivUtils.h"

#include <algorithm>

namespace ombrix {

namespace {

constexpr std::size_t SHORTEST_PHONE_NUMBER = 3;
constexpr std::size_t SHORTEST_DOMAIN_ENDING = 2;
constexpr std::size_t LONGEST_DOMAIN_ENDING = 4;

bool isLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDomainEnding(std::string_view text)
{
    return text.size() >= SHORTEST_DOMAIN_ENDING && text.size() <= LONGEST_DOMAIN_ENDING
        && std::ranges::all_of(text, [](char c) { return isLetterOrDigit(c) || c == '_'; });
}

}

FormFields KivUtils::objectToURLVariables(const Json& object)
{
    FormFields fields;
    for (const auto& [name, value] : entries(object)) {
        if (!value.is_null())
            fields.emplace_back(name, toText(value));
    }
    return fields;
}

Json KivUtils::toArray(const Json& iterable)
{
    return iterable.is_structured() ? Json::array_t(iterable.begin(), iterable.end()) : Json::array_t();
}

bool KivUtils::isValidPhoneNumber(std::string_view text)
{
    // The plus is dropped before the length test, so "+12" fails with two characters left. A
    // second plus fails the character search.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    return text.size() >= SHORTEST_PHONE_NUMBER && text.find_first_not_of("0123456789 ()-") == text.npos;
}

bool KivUtils::isValidEmailAddress(std::string_view text)
{
    const auto lastDot = text.rfind('.');
    // Finding a dot proves that the text is not empty, so this test has to come before front().
    if (lastDot == text.npos || !isLetterOrDigit(text.front()) || text.find_first_of("\r\n") != text.npos)
        return false;

    const auto head = text.substr(0, lastDot);
    const auto startsDomain = [](char first, char second) { return first == '@' && isLetterOrDigit(second); };
    return isDomainEnding(text.substr(lastDot + 1)) && std::ranges::adjacent_find(head, startsDomain) != head.end();
}

}
