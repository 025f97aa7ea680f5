#pragma once

#include "platform/symbols/MovieClip.h"

#include <array>

namespace ombrix {

class QuizPresenter;

/// Above the photo: both players with their totals, the question's number, and the pulse of a streak.
class QuizHeader : public MovieClip {
public:
    explicit QuizHeader(const QuizPresenter& quiz);

    void showStanding(const QuizPresenter& quiz);

private:
    void showStreak(int comboLevel);

    Ref<MovieClip> _pulse;
};

/// Below the photo: the burning fuse, the question and its two answers.
class AnswerBar : public MovieClip {
public:
    static constexpr int NO = 0;
    static constexpr int YES = 1;

    explicit AnswerBar(const QuizPresenter& quiz);

    /// With the index of the answer.
    Signal<int> tapped;

    /// Lights one button, or neither.
    void highlight(std::optional<int> answerIndex);
    void restartTimer();
    void stopTimer();

private:
    void setQuestion(const std::string& question);
    void setAnswer(int index, std::string_view field, const std::string& answer);

    std::array<Ref<MovieClip>, 2> _buttons;
    Ref<MovieClip> _timer;
};

}
