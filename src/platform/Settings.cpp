/*
 * Holds one JSON tree of settings, filled from a file on construction, which later files and set()
 * change in place. Dotted names are walked from the root one step at a time, for reading and
 * writing alike.
 */
#include "platform/Settings.h"

#include "base/Installation.h"
#include "base/Text.h"

#include <fstream>

namespace ombrix {

Settings::Settings()
{
    load(configDirectory() / "settings.json");
}

void Settings::load(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    if (!stream || !is_regular_file(file))
        throw std::runtime_error(file.string() + ": the settings cannot be read");
    const auto values = parseJson(std::string(std::istreambuf_iterator(stream), {}));
    if (!values || !values->is_object())
        throw std::runtime_error(file.string() + ": the settings are not a JSON object");
    // Groups merge member by member, other values replace, and a null removes the setting. A file
    // refused above has changed nothing.
    _values.merge_patch(*values);
}

const Json& Settings::value(std::string_view name) const
{
    const Json* found = &_values;
    for (const auto& step : split(name, "."))
        found = &member(*found, step);
    return *found;
}

std::string Settings::text(std::string_view name) const
{
    return replaceAll(toText(value(name)), "{server}", textAt(_values, "server"));
}

void Settings::set(std::string_view name, Json value)
{
    Json* place = &_values;
    for (const auto& step : split(name, "."))
        place = &ensureMember(*place, step);
    *place = std::move(value);
}

}
