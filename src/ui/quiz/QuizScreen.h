#pragma once

#include "ui/toolkit/BaseScreen.h"

namespace ombrix {

class AnswerBar;
class AnswerResultView;
class QuizHeader;
class QuizPhoto;
class QuizPresenter;
class TutorialOverlay;

/// The ten photos of a quiz. Each takes exactly one answer, by a swipe or by a button, and then gives way to the
/// verdict for a second. There is no way back.
class QuizScreen : public BaseScreen {
public:
    QuizScreen();

private:
    struct Drag {
        double startX;
        /// The one that letting go would give.
        std::optional<int> answer;
    };

    void draw() override;
    void removedFromStage() override;

    void showQuestion();
    void answer(int index);

    void startDrag(const TouchEvent& touch);
    void followDrag(const TouchEvent& touch);
    void endDrag();

    void showTutorialStep();
    void hideTutorialHand();

    Ref<QuizPresenter> _presenter;
    Ref<QuizPhoto> _photo;
    Ref<QuizHeader> _scores;
    Ref<AnswerBar> _answerBar;
    Ref<AnswerResultView> _correctView;
    Ref<AnswerResultView> _incorrectView;

    bool _isSwipeEnabled = false;
    std::optional<Drag> _drag;

    Ref<TutorialOverlay> _tutorialOverlay;
    int _tutorialStep = 0;
    int _scoreAtLastStep = 0;
};

}
