#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ombrix {

/// The variables of a form or a query, in order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// The pieces of an absolute address, still percent-encoded.
struct Url {
    std::string scheme;
    /// With its port, if it names one.
    std::string host;
    std::string path;
    std::string query;

    static std::optional<Url> parse(std::string_view address);
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string encodeUrlComponent(std::string_view text);

/// A "%" that starts no escape stays as it is.
std::string decodeUrlComponent(std::string_view text);

/// Outside input as exactly one segment of a path; nothing for "", "." and "..", which no encoding makes safe.
std::optional<std::string> encodePathSegment(std::string_view text);

std::string encodeForm(const FormFields& fields);

/// Reads "+" as a blank.
FormFields decodeForm(std::string_view text);

}
