#pragma once

#include "base/Json.h"
#include "base/Scope.h"

#include <filesystem>

namespace ombrix {

/// What belongs to a deployment and not to the code: addresses, keys, account ids. It starts as config/settings.json.
///
/// A name reaches into groups with dots: "backEnds.prod". In a text, "{server}" stands for the setting "server".
class Settings : public Singleton<Settings> {
public:
    Settings();

    /// Lays a file's values over the present ones. Throws one line that names the file when it cannot be used.
    void load(const std::filesystem::path& file);

    /// Null when there is no such setting.
    const Json& value(std::string_view name) const;
    std::string text(std::string_view name) const;

    void set(std::string_view name, Json value);

private:
    Json _values = Json::object();
};

}
