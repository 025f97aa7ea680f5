#pragma once

#include "ui/opponents/TypeSelectionView.h"

namespace ombrix {

class MockupStageTextfield;

/// The page on which the player looks for an opponent by e-mail address or user name.
class EmailTypeSelectionView final : public TypeSelectionView {
public:
    explicit EmailTypeSelectionView(TypeSelectionPresenter& presenter);

    /// The phone's input lies above veils and pop-ups, so it is hidden during a search. Neither does anything once the
    /// page has left the stage.
    void freezeStageTexts();
    void unfreezeStageTexts();

private:
    void drawContent() override;
    void removedFromStage() override;

    void drawInput(MovieClip& sheet);
    void resumeTyping();
    void search();

    Ref<MockupStageTextfield> _input;
};

}
