/*
 * Reads the game's members from a match record and builds the data of an update. A move starts
 * from `carriedOver`, the setters then replace or add members, and `read` looks at the result
 * through the same accessors as a stored match. Both classes use the names below, so that what one
 * writes the other finds.
 */
#include "logic/model/MatchData.h"

namespace ombrix {

namespace {

constexpr auto CURRENT_QUIZ = "currentQuiz";
constexpr auto PREVIOUS_QUIZ = "previousQuiz";
constexpr auto ORIGIN = "origin";
constexpr auto BOT_TIMESTAMP = "botTimestamp";
constexpr auto CREATED_AT = "createdAt";
constexpr auto CREATOR = "creator";
constexpr auto GLOBAL_SCORES = "globalScores";
constexpr auto WEEKLY_SCORES = "weeklyScores";
constexpr auto MARK_AS_SEEN = "markAsSeen";
// The time of creation and the creator are not among them, so an update has these only if they are
// set anew. The order counts, as it becomes the order of the members in the update.
constexpr const char* CARRIED_OVER[]
    = { ORIGIN, CURRENT_QUIZ, PREVIOUS_QUIZ, BOT_TIMESTAMP, GLOBAL_SCORES, WEEKLY_SCORES, MARK_AS_SEEN };

/// A member that is absent, or falsy as the merge of custom data leaves it, counts as none.
std::optional<double> numberIfAny(const Json& data, std::string_view name)
{
    return flagAt(data, name) ? std::optional(numberAt(data, name)) : std::nullopt;
}

}

const Json& MatchData::currentQuiz() const
{
    return member(_data, CURRENT_QUIZ);
}

const Json& MatchData::previousQuiz() const
{
    return member(_data, PREVIOUS_QUIZ);
}

std::optional<std::string> MatchData::origin() const
{
    return flagAt(_data, ORIGIN) ? std::optional(textAt(_data, ORIGIN)) : std::nullopt;
}

std::optional<double> MatchData::botTimestamp() const
{
    return numberIfAny(_data, BOT_TIMESTAMP);
}

std::optional<double> MatchData::createdAt() const
{
    return numberIfAny(_data, CREATED_AT);
}

int MatchData::weekWins(std::string_view weekId, std::string_view playerId) const
{
    return intAt(member(_data, WEEKLY_SCORES, weekId), playerId);
}

Json MatchData::weeklyScores() const
{
    const Json& scores = member(_data, WEEKLY_SCORES);
    // Returned by value, since the empty object that stands in for missing scores has no place in
    // the data to refer to.
    return scores.is_object() ? scores : Json::object();
}

const Json& MatchData::seenMark(std::string_view playerId) const
{
    return member(_data, MARK_AS_SEEN, playerId);
}

MatchUpdate MatchData::carriedOver() const
{
    Json object = Json::object();
    for (const auto* name : CARRIED_OVER) {
        // A quiz that was cleared to null is left out rather than carried on as null.
        if (const Json& value = member(_data, name); !value.is_null())
            object[name] = value;
    }
    return MatchUpdate(std::move(object));
}

void MatchUpdate::setCurrentQuiz(Json quiz)
{
    _data[CURRENT_QUIZ] = std::move(quiz);
}

void MatchUpdate::setPreviousQuiz(Json quiz)
{
    _data[PREVIOUS_QUIZ] = std::move(quiz);
}

void MatchUpdate::setOrigin(std::string_view origin)
{
    _data[ORIGIN] = origin;
}

void MatchUpdate::setBotTimestamp(double time)
{
    _data[BOT_TIMESTAMP] = time;
}

void MatchUpdate::setCreatedAt(double time)
{
    _data[CREATED_AT] = time;
}

void MatchUpdate::setCreator(std::string_view playerId)
{
    _data[CREATOR] = playerId;
}

void MatchUpdate::setGlobalWins(Json wins)
{
    _data[GLOBAL_SCORES] = std::move(wins);
}

void MatchUpdate::setWeekWins(std::string_view weekId, Json wins)
{
    // Creates the outer object when it is missing. Only the given week is replaced; the wins of
    // other weeks stay.
    ensureMember(ensureMember(_data, WEEKLY_SCORES), weekId) = std::move(wins);
}

void MatchUpdate::setSeenMark(std::string_view playerId, double time)
{
    ensureMember(ensureMember(_data, MARK_AS_SEEN), playerId) = time;
}

void MatchUpdate::addMissing(const MatchUpdate& other)
{
    // A name that is already present keeps its value, even a null. This looks at the top level
    // alone: if both sides have weekly scores, the weeks of `other` are not mixed in.
    for (const auto& [name, value] : other._data.items())
        _data.emplace(name, Json(value));
}

}
