#include "kivsdk/datastore/ModelCells.h"

#include "kivsdk/core/KivModel.h"
#include "platform/Secrets.h"

#include <fmt/format.h>

namespace ombrix::ModelCells {

namespace {

constexpr std::string_view EMPTY_LIST = "empty^[]";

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
    if (field.type == FieldType::Flag)
        return std::make_optional<Json>(toText(cell) == "1");
    if (field.type == FieldType::DynamicObject && cell.is_string()) {
        auto parsed = parseJson(cell.get_ref<const std::string&>());
        return parsed ? std::move(parsed) : std::make_optional(cell);
    }
    return std::make_optional(cell);
}

std::optional<std::vector<std::string>> decodeList(const Json& cell)
{
    const auto copy = cell.is_string() ? std::string() : toText(cell);
    const std::string_view text = cell.is_string() ? cell.get_ref<const std::string&>() : copy;
    // Most lists of a record are empty, and need no parse.
    if (text == EMPTY_LIST)
        return std::make_optional<std::vector<std::string>>();
    const auto list = parseJson(text.substr(text.find('^') + 1));
    return list && list->is_array() ? std::make_optional(toTexts(*list)) : std::nullopt;
}

}
