#pragma once

#include "server/game/Quiz.h"

namespace ombrix::server {

/// The game's data of a match: the two quizzes, the win counters and whatever else clients keep there.
///
/// A client merges what it receives into its copy, however old that is, and only a null clears a member. So the data
/// remembers the name of every member that it has ever had, at every depth, and sends those that are gone as null.
class MatchData {
public:
    MatchData() = default;
    static MatchData fromStored(const Json& stored);
    Json stored() const;

    /// Identifies the moment of a match that some data shows, be it the server's or a client's copy. Two moves can
    /// have one "createdAt", as it counts seconds on two devices, so the stage of the latest quiz is part of it.
    static std::string stampOf(const Json& data);
    std::string stamp() const { return stampOf(_values); }

    Quiz currentQuiz() const { return Quiz(member(_values, "currentQuiz")); }
    Quiz previousQuiz() const { return Quiz(member(_values, "previousQuiz")); }

    /// Members not posted stay, the win counters merge by key, and the others are replaced. Seen marks are left out.
    void takeMove(const Json& posted);
    /// Takes the player's own entry of "markAsSeen".
    void takeSeenMark(const Json& posted, UserId player);
    void clear() { _values = Json::object(); }

    /// What clients get.
    Json record() const;

private:
    Json _values = Json::object();
    /// Every name there has been: a tree of objects whose leaves are null.
    Json _names = Json::object();
};

}
