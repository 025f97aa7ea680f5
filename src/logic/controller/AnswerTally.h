#pragma once

#include "logic/model/Answer.h"

#include <array>

namespace ombrix {

/// Counts the right and wrong answers of one quiz for the statistics, apart for each of the two labels.
class AnswerTally {
public:
    void count(const Question& question, const Answer& answer);

    /// Sends the events of a finished quiz, and whatever else the server's queue holds.
    void report(int xpWon) const;

private:
    /// By the question's right index.
    using Counts = std::array<int, 2>;

    Counts _right {};
    Counts _wrong {};
};

}
