#pragma once

#include "server/core/Ids.h"

namespace ombrix::server {

/// A reading of a quiz as clients write it. Clients drop members whose value is 0, so what is absent reads as 0; what
/// is no quiz at all reads as one with no questions.
class Quiz {
public:
    explicit Quiz(Json quiz)
        : _quiz(std::move(quiz))
    {
    }

    /// Its photos and who has answered them: equal for every copy of a quiz at one stage of its life.
    std::string stage() const;

    bool asksTheSameAs(const Quiz& other) const { return photoIds() == other.photoIds(); }
    bool isAnsweredBy(UserId player) const;

    /// The total that the player sees on screen: speed, with the bonus for a run of fast answers.
    int scoreOf(UserId player) const;
    static int coinsFor(int score, int opponentScore);

private:
    std::vector<std::string> photoIds() const;
    const Json::array_t& answersOf(UserId player) const;

    Json _quiz;
};

}
