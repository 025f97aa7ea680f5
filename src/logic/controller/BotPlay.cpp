/*
 * Decides how many answers the bot gets right, how fast it answers and how long it waits. The
 * constructor sums up the player's last quiz as a right count and two mean times; each turn
 * derives an aim from these and the player's lead, and answer() turns the aim into concrete
 * answers. A positive lead means that the player is ahead.
 */
#include "logic/controller/BotPlay.h"

#include "base/Lists.h"
#include "logic/controller/QuizGenerationController.h"
#include "platform/Random.h"

#include <algorithm>
#include <functional>
#include <numeric>

namespace ombrix {

namespace {

constexpr int ALL_RIGHT = QuizGenerationController::QUESTION_COUNT;
constexpr int RIGHT_COUNT_WHILE_LEADING = 4;

// In milliseconds.
constexpr int MIN_TIME = 500;
constexpr int MAX_TIME = 10'000;
constexpr int DELAY_WHILE_LEVEL = 500;
constexpr int FIRST_TURN_SPREAD = 1000;
constexpr int MIN_FREE_TIME = 1500;
constexpr int MAX_FREE_TIME = 4000;

// In seconds.
constexpr int MINUTE = 60;
constexpr int HOUR = 60 * MINUTE;

/// With more wins than this, a match is past its beginning, in which the bot replies within minutes.
constexpr int WINS_OF_A_YOUNG_MATCH = 4;
// Matches that wait for the player.
constexpr int FEW_MATCHES = 2;
constexpr int MANY_MATCHES = 5;

// As parts of the time aimed at, or of the player's.
constexpr double FASTEST = 0.8;
constexpr double SLOWEST = 1.2;
constexpr double PACE_WHILE_AHEAD = 1.3;
constexpr double PACE_WHILE_BEHIND = 0.7;
constexpr double PACE_BEHIND_A_FLAWLESS_PLAYER = 0.8;

int mean(double total, std::size_t count)
{
    return count == 0 ? 0 : static_cast<int>(total / static_cast<double>(count));
}

QuizAnswerData answer(const Questions& questions, int rightCount, const std::function<int()>& drawTime)
{
    // Starts with every position as wrong and takes out random ones. A count below 1 thus leaves
    // all wrong, and one above the number of questions makes all right.
    std::vector<std::size_t> wrong(questions.size());
    std::iota(wrong.begin(), wrong.end(), 0);
    for (int drawn = 0; drawn < rightCount && !wrong.empty(); ++drawn)
        wrong.erase(wrong.begin() + Random::instance().below(std::ssize(wrong)));

    QuizAnswerData answers;
    for (std::size_t position = 0; position < questions.size(); ++position) {
        const int right = questions[position].rightAnswerIndex();
        answers.emplace_back(includes(wrong, position) ? (right + 1) % 2 : right, drawTime(), questions[position].id());
    }
    return answers;
}

}

BotPlay::BotPlay(int playerLead, const Questions& questions, const std::optional<QuizAnswerData>& answers)
    : _playerLead(playerLead)
{
    if (!answers)
        return;

    // With right answers of 1000 and 2000 ms and a wrong one of 6000 ms, the mean time becomes
    // 3000 and the mean right time 1500.
    double totalTime = 0;
    double rightTime = 0;
    _rightCount = 0;
    for (std::size_t position = 0; position < answers->size(); ++position) {
        const Answer& given = (*answers)[position];
        totalTime += given.time();
        if (position < questions.size() && given.isRightFor(questions[position])) {
            rightTime += given.time();
            ++_rightCount;
        }
    }
    _meanTime = mean(totalTime, answers->size());
    _meanRightTime = mean(rightTime, static_cast<std::size_t>(_rightCount));
}

int BotPlay::getRandomInt(int min, int max)
{
    // `max` is left out and must be greater than `min`: 5 and 10 give 5 to 9.
    return min + Random::instance().below(max - min);
}

int BotPlay::drawReplyDelay(int waitingMatches, int winsInMatch)
{
    // The load decides first: 5 waiting matches mean 24 to 47 whole hours, 3 or 4 mean 60 to 359
    // minutes. Only below that do the wins count.
    if (waitingMatches >= MANY_MATCHES)
        return getRandomInt(24, 48) * HOUR;
    if (waitingMatches > FEW_MATCHES)
        return getRandomInt(60, 360) * MINUTE;
    if (winsInMatch > WINS_OF_A_YOUNG_MATCH)
        return getRandomInt(60, 120) * MINUTE;
    return getRandomInt(5, 10) * MINUTE;
}

BotPlay::Aim BotPlay::firstTurnAim() const
{
    const double time = _meanTime;
    if (_playerLead < 0)
        return { RIGHT_COUNT_WHILE_LEADING, time };
    // Gives -1 when the player had none right, which answer() takes as no right answer.
    if (_playerLead == 0)
        return { _rightCount - 1, time + DELAY_WHILE_LEVEL };
    return { std::max(1, _rightCount), time };
}

BotPlay::Aim BotPlay::secondTurnAim() const
{
    const double time = _meanRightTime;
    // With 6 right answers from the player this draws 5 or 6.
    if (_playerLead == 1)
        return { getRandomInt(_rightCount - 1, _rightCount + 1), time };

    const bool isBehind = _playerLead > 1;
    // Without a right answer the mean right time is 0, so a time is drawn instead.
    if (_rightCount == 0)
        return { isBehind ? getRandomInt(0, ALL_RIGHT) : 0,
            static_cast<double>(getRandomInt(MIN_FREE_TIME, MAX_FREE_TIME)) };
    // Must come before the draw below, whose range would be empty at ALL_RIGHT.
    if (_rightCount == ALL_RIGHT)
        return { ALL_RIGHT, time * (isBehind ? PACE_BEHIND_A_FLAWLESS_PLAYER : PACE_WHILE_AHEAD) };
    if (isBehind)
        return { getRandomInt(_rightCount, ALL_RIGHT), time * PACE_WHILE_BEHIND };
    return { _rightCount - 1, time * PACE_WHILE_AHEAD };
}

QuizAnswerData BotPlay::playFirstTurn(const Questions& questions) const
{
    const auto aim = firstTurnAim();
    return answer(questions, aim.rightCount, [&] {
        // A mean of 600 with a draw of -800 gives -200, which is replaced by 500 to 999.
        const int time = static_cast<int>(aim.time) + getRandomInt(-FIRST_TURN_SPREAD, FIRST_TURN_SPREAD);
        return time < 0 ? getRandomInt(MIN_TIME, 2 * MIN_TIME) : time;
    });
}

QuizAnswerData BotPlay::playSecondTurn(const Questions& questions) const
{
    const auto aim = secondTurnAim();
    // The spread follows the clamp, so a time at the upper bound of 10000 still yields 8000 to
    // 11999.
    const int time = static_cast<int>(std::clamp<double>(aim.time, MIN_TIME, MAX_TIME));
    return answer(questions, aim.rightCount,
        [&] { return getRandomInt(static_cast<int>(FASTEST * time), static_cast<int>(SLOWEST * time)); });
}

}
