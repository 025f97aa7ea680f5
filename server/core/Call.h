#pragma once

#include "base/Json.h"
#include "server/core/ApiError.h"
#include "server/core/Http.h"
#include "server/core/Ids.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ombrix::server {

/// A request as its handler sees it: the fields of its query and form, the variable parts of its path, and who sent
/// it. Every reader throws "INVALID_INPUT" for a field that is missing, malformed or too big.
class Call {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    /// Far more than any call has.
    static constexpr std::size_t MOST_FIELDS = 256;
    static constexpr std::size_t LONGEST_TEXT = 2048;
    static constexpr std::size_t LONGEST_LIST = 500;
    static constexpr int DEEPEST_NESTING = 32;
    static constexpr int MOST_JSON_VALUES = 20'000;
    /// An object finds a member by comparing its name with each of the others, so each name read costs more than
    /// the one before: a big object is refused before it has been read. A match keeps a score for each week in which
    /// it was played, and this leaves room for some nineteen years of them.
    static constexpr int MOST_MEMBERS = 1000;

    Call(const Request& request, Values pathValues, Values fields, std::optional<UserId> caller);

    const Request& request() const { return _request; }

    /// The owner of the request's token. Throws "AUTHENTICATION_FAILED" when there is none.
    UserId caller() const { return required(_caller, errors::AUTHENTICATION_FAILED); }
    std::optional<UserId> optionalCaller() const { return _caller; }

    /// What stood in the place of `{name}` in the route's pattern, decoded.
    const std::string& pathText(const std::string& name) const { return _pathValues.at(name); }
    template<typename IdType>
    IdType pathId(const std::string& name) const
    {
        return required(IdType::parse(pathText(name)), errors::NOT_FOUND);
    }

    bool has(std::string_view field) const { return _fields.contains(field); }

    /// Valid UTF-8, and not empty.
    std::string text(std::string_view field, std::size_t longest = LONGEST_TEXT) const;
    /// None when the field is absent; may be empty.
    std::optional<std::string> optionalText(std::string_view field, std::size_t longest = LONGEST_TEXT) const;
    template<typename IdType>
    IdType id(std::string_view field) const
    {
        return required(IdType::parse(text(field)));
    }

    bool flag(std::string_view field) const;
    bool flagOr(std::string_view field, bool fallback) const { return has(field) ? flag(field) : fallback; }
    double number(std::string_view field) const;
    Json object(std::string_view field) const;
    Json list(std::string_view field) const;
    std::vector<std::string> texts(std::string_view field) const;
    /// Empty when the field is absent.
    std::vector<std::string> optionalTexts(std::string_view field) const;

    /// A field holding any JSON text.
    Json json(std::string_view field) const;

private:
    const Request& _request;
    Values _pathValues;
    Values _fields;
    std::optional<UserId> _caller;
};

}
