#include "base/Url.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <charconv>

namespace ombrix {

namespace {

bool isUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || contains("-._~", { &c, 1 });
}

/// Takes what lies before the first of the delimiters off the front of the text.
std::string takeUntil(std::string_view& text, std::string_view delimiters)
{
    std::string taken(text.substr(0, text.find_first_of(delimiters)));
    text.remove_prefix(taken.size());
    return taken;
}

}

std::optional<Url> Url::parse(std::string_view address)
{
    constexpr std::string_view AFTER_SCHEME = "://";

    Url url;
    url.scheme = toLower(takeUntil(address, ":/?#"));
    if (url.scheme.empty() || !address.starts_with(AFTER_SCHEME))
        return std::nullopt;
    address.remove_prefix(AFTER_SCHEME.size());
    url.host = takeUntil(address, "/?#");
    url.path = takeUntil(address, "?#");
    if (address.starts_with('?'))
        url.query = takeUntil(address, "#").substr(1);
    return url;
}

std::string encodeUrlComponent(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string decodeUrlComponent(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            decoded += static_cast<char>(byte);
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

std::optional<std::string> encodePathSegment(std::string_view text)
{
    if (text.empty() || text == "." || text == "..")
        return std::nullopt;
    return encodeUrlComponent(text);
}

std::string encodeForm(const FormFields& fields)
{
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields)
        pairs.push_back(encodeUrlComponent(name) + '=' + encodeUrlComponent(value));
    return join(pairs, "&");
}

FormFields decodeForm(std::string_view text)
{
    FormFields fields;
    for (const auto& pair : split(replaceAll(text, "+", " "), "&")) {
        if (pair.empty())
            continue;
        std::string_view value = pair;
        const auto name = takeUntil(value, "=");
        fields.emplace_back(decodeUrlComponent(name), decodeUrlComponent(value.substr(value.empty() ? 0 : 1)));
    }
    return fields;
}

}
