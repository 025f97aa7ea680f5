#pragma once

#include "logic/presentation/AnswerDataViewModel.h"
#include "platform/display/Sprite.h"

namespace ombrix {

class MovieClip;

/// The band that takes the photo's place after an answer. It flashes from black to its colour, and takes no touches.
class AnswerResultView : public Sprite {
public:
    void setModel(const AnswerDataViewModel& model) { _model = model; }

    /// Shows the band and plays it from its start, with its sound.
    virtual void play();
    void hide();

protected:
    struct Look {
        std::string_view symbol;
        Color flashColor;
        Color color;
        /// The verdict, and where and on which frame it is written.
        std::string_view textId;
        std::string_view field;
        int textFrame;
    };

    AnswerResultView(double height, const Look& look);

    /// Stopped, in the middle of the band.
    Ref<MovieClip> addAnimation(std::string_view symbol);

    AnswerDataViewModel _model;

private:
    void paintBand(Color color);

    Ref<MovieClip> _animation;
};

/// Its sound climbs with the streak, and from the second right answer in a row it throws confetti.
class CorrectView : public AnswerResultView {
public:
    explicit CorrectView(double height);

    void play() override;

private:
    Ref<MovieClip> _combo;
};

class IncorrectView : public AnswerResultView {
public:
    explicit IncorrectView(double height);

    void play() override;
};

}
