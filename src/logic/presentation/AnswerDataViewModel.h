#pragma once

namespace ombrix {

/// What the quiz screen's feedback needs to know of the last answer.
class AnswerDataViewModel {
public:
    void init(int comboLevel) { _comboLevel = comboLevel; }

    int comboLevel() const { return _comboLevel; }

private:
    int _comboLevel = 0;
};

}
