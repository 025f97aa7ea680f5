#pragma once

#include "kivsdk/core/ModelField.h"

/// How fields lie in the cells of the local database.
namespace ombrix::ModelCells {

/// Where a stored reference points.
struct Reference {
    std::string table;
    std::string id;

    /// Splits at the first "|"; an id may hold further ones.
    static Reference parse(std::string_view text);
};

/// "table_KivChat|17"
std::string referenceTo(const KivModel& model);

const char* columnType(const ModelField& field);

/// A list becomes "empty^[]", or "basic^" or "model^" and a JSON array of texts. A secret is sealed.
Json encode(const ModelField& field, const FieldValue& value);

/// The value of a field that holds neither a record nor a list; nothing for a secret that cannot be unsealed.
std::optional<Json> decodePlain(const ModelField& field, const Json& cell);

/// The texts or references of a list; nothing when the cell is damaged.
std::optional<std::vector<std::string>> decodeList(const Json& cell);
/// The same from the text of a cell.
std::optional<std::vector<std::string>> decodeList(std::string_view text);

}
