/*
 * Keeps two pairs of counters through one quiz and turns them into three analytics events at its
 * end. Call count() for each answer before report(), which does not reset the counters.
 */
#include "logic/controller/AnswerTally.h"

#include "logic/Game.h"
#include "logic/constant/AnalyticsConstants.h"
#include "logic/controller/WeeklyResultController.h"

namespace ombrix {

void AnswerTally::count(const Question& question, const Answer& answer)
{
    // The answer picks the array and the question's right index the slot, so that index must be 0
    // or 1.
    ++(answer.isRightFor(question) ? _right : _wrong)[question.rightAnswerIndex()];
}

void AnswerTally::report(int xpWon) const
{
    auto& game = Game::instance();
    // Both queued events share this one time.
    const double now = WeeklyResultController::instance().getCurrentTimestamp();
    const auto send = [&](const char* event, const Counts& counts) {
        // The reports know the first label as "right" and the second as "wrong".
        const Json fields = { { "overall", counts[0] + counts[1] }, { "right", counts[0] }, { "wrong", counts[1] } };
        game.natives().tracker->logEvent(event, fields);
        game.tracker().queueEvent(event, fields, now);
    };
    send(AnalyticsConstants::CORRECT_ANSWERS, _right);
    send(AnalyticsConstants::INCORRECT_ANSWERS, _wrong);
    game.natives().tracker->logEvent(AnalyticsConstants::XP_EARNED_PER_QUIZ, { { "value", xpWon } });
    game.tracker().flushEventQueue();
}

}
