#pragma once

#include "base/Json.h"

#include <optional>
#include <string>

namespace ombrix {

class MatchUpdate;

/// The members that the game keeps in the data of a match record, read where they lie: the data must outlive this.
/// They are named here and in MatchUpdate alone.
///
/// The data goes through one cycle for each quiz. A player creates the current quiz and answers it, which passes the
/// turn. The other answers it, moves it to the previous quiz, counts the win, and keeps the turn to create the next.
class MatchData {
public:
    explicit MatchData(const Json& data)
        : _data(data)
    {
    }
    MatchData(Json&&) = delete;

    /// Null or absent while there is none.
    const Json& currentQuiz() const;
    /// The last quiz that both have answered, with their scores; null or absent while there is none.
    const Json& previousQuiz() const;

    // Nothing while the data holds none that counts.

    /// How the match was started, as Pvp names it.
    std::optional<std::string> origin() const;
    /// From when the bot's reply counts as arrived, by the device's clock, in seconds since the epoch.
    std::optional<double> botTimestamp() const;
    /// When the latest quiz was created, in seconds since the epoch.
    std::optional<double> createdAt() const;

    /// The quizzes that a player has won in a week; 0 while none are counted.
    int weekWins(std::string_view weekId, std::string_view playerId) const;
    /// A copy of the wins by week id and player id; always an object.
    Json weeklyScores() const;
    /// When the quiz was created whose warning that the match is about to expire a player last opened; null while none.
    const Json& seenMark(std::string_view playerId) const;

    /// The members that an update of the match carries over.
    MatchUpdate carriedOver() const;

private:
    const Json& _data;
};

/// Game data on its way to the server: that of a new match, or of a move in one, which starts from what the match
/// carries over. Members keep the order in which they were first set, as the data is posted in it.
class MatchUpdate {
public:
    MatchUpdate() = default;

    MatchData read() const { return MatchData(_data); }
    const Json& json() const& { return _data; }
    Json json() && { return std::move(_data); }

    /// Null clears it.
    void setCurrentQuiz(Json quiz);
    void setPreviousQuiz(Json quiz);
    void setOrigin(std::string_view origin);
    void setBotTimestamp(double time);
    void setCreatedAt(double time);
    /// Whoever made the move.
    void setCreator(std::string_view playerId);
    /// Quizzes won, under the two players' ids.
    void setGlobalWins(Json wins);
    void setWeekWins(std::string_view weekId, Json wins);
    void setSeenMark(std::string_view playerId, double time);

    /// Takes in, after its own, the members of `other` that this lacks.
    void addMissing(const MatchUpdate& other);

private:
    friend class MatchData;

    explicit MatchUpdate(Json data)
        : _data(std::move(data))
    {
    }

    Json _data = Json::object();
};

}
