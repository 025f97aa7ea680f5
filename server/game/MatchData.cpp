/*
 * Merges what clients post into a match's data and remembers each member name that was stored.
 * Moves and seen marks change the values and then note their names; record later lays the names
 * over the values, so that members now gone go out as null. The names outlive clear, which lets a
 * new match wipe the old one's members on clients.
 */
#include "server/game/MatchData.h"

#include "server/core/Secrets.h"

#include <fmt/format.h>

namespace ombrix::server {

namespace {

constexpr const char* SEEN_MARKS = "markAsSeen";

bool mergesByKey(std::string_view name)
{
    return name == "weeklyScores" || name == "globalScores";
}

void mergeByKey(Json& target, const Json& source)
{
    // Also the case of a key seen for the first time: [] has just made it null, so the source is
    // taken whole.
    if (!target.is_object() || !source.is_object()) {
        target = source;
        return;
    }
    for (const auto& [key, value] : source.items())
        mergeByKey(target[key], value);
}

void noteNames(Json& names, const Json& value)
{
    if (!value.is_object())
        return;
    // names[name] adds a null leaf, which becomes an object once an inner name is noted. Names are
    // added and not removed.
    for (const auto& [name, inner] : value.items())
        noteNames(names[name], inner);
}

void addNulls(Json& value, const Json& names)
{
    if (!value.is_object() || !names.is_object())
        return;
    // With names {a: {b}}, the values {} become {a: null}, while {a: {}} becomes {a: {b: null}}.
    for (const auto& [name, innerNames] : names.items())
        addNulls(value[name], innerNames);
}

}

MatchData MatchData::fromStored(const Json& stored)
{
    MatchData data;
    data._values = stored.at("values");
    data._names = stored.at("names");
    return data;
}

Json MatchData::stored() const
{
    return { { "values", _values }, { "names", _names } };
}

std::string MatchData::stampOf(const Json& data)
{
    const Quiz latest(member(data, flagAt(data, "currentQuiz") ? "currentQuiz" : "previousQuiz"));
    return sha256(fmt::format("{} {}", textAt(data, "createdAt"), latest.stage()));
}

void MatchData::takeMove(const Json& posted)
{
    for (const auto& [name, value] : posted.items()) {
        // Stored {x: 1} and posted {y: 2} give {x: 1, y: 2} for these two members; any other
        // member would lose x.
        if (mergesByKey(name))
            mergeByKey(_values[name], value);
        else if (name != SEEN_MARKS)
            _values[name] = value;
    }
    noteNames(_names, _values);
}

void MatchData::takeSeenMark(const Json& posted, UserId player)
{
    const Json& mark = member(posted, SEEN_MARKS, player.text());
    if (!mark.is_number())
        return;
    _values[SEEN_MARKS][player.text()] = mark;
    noteNames(_names, _values);
}

Json MatchData::record() const
{
    Json data = _values;
    addNulls(data, _names);
    return data;
}

}
