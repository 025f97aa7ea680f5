#include "kivsdk/datastore/ModelCells.h"

#include "base/Lists.h"
#include "kivsdk/core/KivModelBase.h"
#include "kivsdk/core/ModelKind.h"
#include "platform/Secrets.h"

#include <fmt/format.h>

namespace ombrix::ModelCells {

namespace {

constexpr std::string_view EMPTY_LIST = "empty^[]";

/// The texts of a list as encodeList() writes them, read without a parse: a start-up reads thousands. Nothing when
/// the list holds anything but printable ASCII outside of an escape, which only a parse can read.
std::optional<std::vector<std::string>> readPlainList(std::string_view list)
{
    if (list.size() < 2 || list.front() != '[' || list.back() != ']')
        return std::nullopt;
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    std::vector<std::string> items;
    std::size_t at = list.find_first_not_of(' ', 1);
    while (list[at] != ']') {
        if (list[at] != '"')
            return std::nullopt;
        const auto end = std::find_if_not(list.begin() + static_cast<std::ptrdiff_t>(at) + 1, list.end(), isPlain);
        if (end == list.end() || *end != '"')
            return std::nullopt;
        const auto close = static_cast<std::size_t>(end - list.begin());
        items.emplace_back(list.substr(at + 1, close - at - 1));
        at = list.find_first_not_of(' ', close + 1);
        if (list[at] == ',') {
            at = list.find_first_not_of(' ', at + 1);
            if (list[at] != '"')
                return std::nullopt;
        } else if (list[at] != ']')
            return std::nullopt;
    }
    return at + 1 == list.size() ? std::make_optional(std::move(items)) : std::nullopt;
}

std::string encodeList(std::string_view tag, const std::vector<std::string>& items)
{
    if (items.empty())
        return std::string(EMPTY_LIST);
    const auto quoted = mapped(items, [](const std::string& item) { return toJsonText(item); });
    return fmt::format("{}[{}]", tag, fmt::join(quoted, ", "));
}

}

Reference Reference::parse(std::string_view text)
{
    const auto bar = text.find('|');
    return { std::string(text.substr(0, bar)),
        bar == std::string_view::npos ? std::string() : std::string(text.substr(bar + 1)) };
}

std::string referenceTo(const KivModel& model)
{
    return model.kind().tableName() + '|' + model.id();
}

const char* columnType(const ModelField& field)
{
    if (field.type == FieldType::Flag)
        return "BOOLEAN";
    return field.type == FieldType::Number ? "REAL" : "TEXT";
}

Json encode(const ModelField& field, const FieldValue& value)
{
    switch (field.type) {
    case FieldType::Record:
        return value.records.empty() ? Json() : Json(referenceTo(*value.records.front()));
    case FieldType::RecordList:
        return encodeList(
            "model^", mapped(value.records, [](const Ref<KivModel>& record) { return referenceTo(*record); }));
    case FieldType::TextList:
        return encodeList("basic^", toTexts(value.plain));
    case FieldType::DynamicObject:
        return value.plain.is_null() ? Json() : Json(toJsonText(value.plain));
    default:
        return field.isSecret ? Json(Secrets::instance().seal(toText(value.plain))) : value.plain;
    }
}

std::optional<Json> decodePlain(const ModelField& field, const Json& cell)
{
    if (field.isSecret) {
        const auto secret = Secrets::instance().unseal(toText(cell));
        return secret ? std::make_optional<Json>(*secret) : std::nullopt;
    }
    if (field.type == FieldType::Flag) {
        // As toText(cell) == "1" would tell, without writing the number out.
        const bool isSet = cell.is_number() ? cell.get<double>() == 1
                                            : cell.is_string() && cell.get_ref<const std::string&>() == "1";
        return std::make_optional<Json>(isSet);
    }
    if (field.type == FieldType::DynamicObject && cell.is_string()) {
        auto parsed = parseJson(cell.get_ref<const std::string&>());
        return parsed ? std::move(parsed) : std::make_optional(cell);
    }
    return std::make_optional(cell);
}

std::optional<std::vector<std::string>> decodeList(const Json& cell)
{
    if (cell.is_string())
        return decodeList(std::string_view(cell.get_ref<const std::string&>()));
    const auto text = toText(cell);
    return decodeList(std::string_view(text));
}

std::optional<std::vector<std::string>> decodeList(std::string_view text)
{
    // Most lists of a record are empty, and need no parse.
    if (text == EMPTY_LIST)
        return std::make_optional<std::vector<std::string>>();
    const auto items = text.substr(text.find('^') + 1);
    if (auto plain = readPlainList(items))
        return plain;
    const auto list = parseJson(items);
    return list && list->is_array() ? std::make_optional(toTexts(*list)) : std::nullopt;
}

}
