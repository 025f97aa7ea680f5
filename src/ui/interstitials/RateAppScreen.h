#pragma once

#include "ui/toolkit/BaseScreen.h"

namespace ombrix {

class MockupStageTextfield;
class MovieClip;
class RateAppPresenter;

/// Asks for one to five stars. Four or five open the store's rating page and end the prompts; fewer open a form whose
/// text goes to the game's server with the stars. It leaves once, whichever way, back to the settings or else on.
class RateAppScreen final : public BaseScreen {
public:
    explicit RateAppScreen(bool isFromSetting);

private:
    void init() override;
    void drawContent() override;
    void removedFromStage() override;

    void setTexts(std::initializer_list<std::pair<std::string_view, std::string_view>> texts);
    void armStars();
    void armCloseControl();
    void lightStar(int star);
    void decide();
    void showForm();
    void awaitFeedback();
    void send();
    void close();

    Ref<RateAppPresenter> _presenter;
    Ref<MovieClip> _view;
    Ref<MockupStageTextfield> _feedback;
    /// The highest star lit, from 0.
    int _selectedStar = 0;
    bool _isFromSetting;
    bool _hasFocusedText = false;
    bool _isCloseArmed = false;
    bool _hasClosed = false;
};

}
