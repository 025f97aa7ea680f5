/*
 * Reads the questions and answers of a quiz and works out its stage, its scores and the coins for
 * a result. Nothing is stored or changed: each call derives its result from the JSON again.
 */
#include "server/game/Quiz.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <set>

namespace ombrix::server {

namespace {

constexpr int WINNER_COINS = 3;
constexpr int LOSER_OR_TIE_COINS = 1;

constexpr double INSTANT_POINTS = 2000;
constexpr double POINTS_PER_MS = -0.15;
constexpr double SLOW_MS = 10'000;
constexpr int SLOW_POINTS = 200;
constexpr double COMBO_MS = 2000;
constexpr std::array BONUS_PERCENT_BY_COMBO = { 0, 0, 10, 25, 50, 75, 100 };

int pointsFor(double milliseconds)
{
    // 1000 ms gives 1850 points and 9999 ms gives 500, but 10000 ms drops to 200.
    return milliseconds < SLOW_MS ? static_cast<int>(POINTS_PER_MS * milliseconds + INSTANT_POINTS) : SLOW_POINTS;
}

}

std::string Quiz::stage() const
{
    // A player with an empty answer list has not answered yet and is left out.
    std::set<std::string> players;
    for (const auto& [player, answers] : entries(member(_quiz, "answers"))) {
        if (!elements(answers).empty())
            players.insert(player);
    }
    return fmt::format("{} {}", photoIds(), players);
}

bool Quiz::isAnsweredBy(UserId player) const
{
    return !answersOf(player).empty();
}

int Quiz::scoreOf(UserId player) const
{
    const auto& questions = elements(member(_quiz, "questions"));
    const auto& answers = answersOf(player);

    int score = 0;
    std::size_t combo = 0;
    for (std::size_t i = 0; i < std::min(questions.size(), answers.size()); ++i) {
        // The object check keeps a malformed answer from reading as index 0 and so matching a
        // question whose right index is 0.
        const bool isRight
            = answers[i].is_object() && intAt(answers[i], "index") == intAt(questions[i], "rightAnswerIndex");
        const double time = std::max(0, intAt(answers[i], "time"));
        // A right answer of 2000 ms or more also ends the run. The third fast one in a row at 1000
        // ms has combo 3: 1850 + 25% = 2312.
        combo = isRight && time < COMBO_MS ? std::min(combo + 1, BONUS_PERCENT_BY_COMBO.size() - 1) : 0;
        const int points = isRight ? pointsFor(time) : 0;
        score += points + points * BONUS_PERCENT_BY_COMBO[combo] / 100;
    }
    return score;
}

int Quiz::coinsFor(int score, int opponentScore)
{
    return score > opponentScore ? WINNER_COINS : LOSER_OR_TIE_COINS;
}

std::vector<std::string> Quiz::photoIds() const
{
    std::vector<std::string> ids;
    for (const Json& question : elements(member(_quiz, "questions")))
        ids.push_back(textAt(question, "id"));
    return ids;
}

const Json::array_t& Quiz::answersOf(UserId player) const
{
    return elements(member(_quiz, "answers", player.text()));
}

}
