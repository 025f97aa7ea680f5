/*
 * Shows the verdict on an answer as a full-width band whose colours and text are driven by frame
 * scripts on one animation. The constructor hangs these scripts and leaves the band hidden and
 * stopped; play() shows it and starts the timeline, and hide() halts it again. The subclasses
 * supply the look and add their sound, and a right answer also starts a second animation for the
 * streak. That streak is read from the model inside play(), so setModel() has to come first.
 */
#include "ui/quiz/AnswerResultView.h"

#include "base/Text.h"
#include "logic/presentation/FontManager.h"
#include "logic/presentation/SoundBundler.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/symbols/MovieClip.h"

#include <algorithm>

namespace ombrix {

namespace {

// Painted by play() itself, before a script repaints the band on frames 2 and 3.
constexpr Color FIRST_COLOR = 0x000000;
constexpr int FLASH_FRAME = 2;
constexpr int COLOR_FRAME = 3;

/// By the length of the streak.
constexpr std::array STREAK_SOUNDS = { SoundBundler::SoundGood, SoundBundler::SoundGood, SoundBundler::SoundCombo2,
    SoundBundler::SoundCombo3, SoundBundler::SoundCombo4, SoundBundler::SoundCombo5, SoundBundler::SoundComboMax };

}

AnswerResultView::AnswerResultView(double height, const Look& look)
{
    // The rectangle is set before any animation is added, since addAnimation() dereferences it to
    // find the centre and paintBand() fills exactly its area.
    const Rect area { 0, 0, UIUtils::currentWidth(), height };
    setScrollRect(area);
    setTouchable(false);
    setVisible(false);

    _animation = addAnimation(look.symbol);
    // The scripts hold their own copy of `look`, as they run long after the constructor's argument
    // is gone. Its string views stay valid because both subclasses pass literals.
    _animation->setFrameScript(FLASH_FRAME, this, [this, look] { paintBand(look.flashColor); });
    _animation->setFrameScript(COLOR_FRAME, this, [this, look] { paintBand(look.color); });
    _animation->setFrameScript(look.textFrame, this, [this, look] {
        FontManager::setFormatedText(
            _animation->textField(look.field), toUpper(TranslationManager::getText(look.textId)));
    });
    // Sparkles and the streak would otherwise go on under a band that no longer moves.
    _animation->setFrameScript(_animation->totalFrames(), this, [this] { stopChildren(*this); });
}

Ref<MovieClip> AnswerResultView::addAnimation(std::string_view symbol)
{
    auto animation = add<MovieClip>(symbol);
    animation->setScale(UIUtils::widthScale());
    animation->setPosition(scrollRect()->center());
    animation->stop();
    return animation;
}

void AnswerResultView::paintBand(Color color)
{
    // Without the clearing, every replay would pile three more rectangles onto the earlier ones.
    graphics().clear();
    graphics().fill(Path::rect(*scrollRect()), color);
}

void AnswerResultView::play()
{
    setVisible(true);
    paintBand(FIRST_COLOR);
    _animation->gotoAndPlay(1);
}

void AnswerResultView::hide()
{
    setVisible(false);
    // Hiding alone would leave the timelines running unseen, with their frame scripts.
    stopChildren(*this);
}

CorrectView::CorrectView(double height)
    : AnswerResultView(height,
        { .symbol = "quiz.CorrectAnimationView",
            .flashColor = 0x94D194,
            .color = 0x5CD65C,
            .textId = "CORRECT_LABEL",
            .field = "correctText.correctAnswer",
            .textFrame = 7 })
    , _combo(addAnimation("quiz.ComboAnimation"))
{
}

void CorrectView::play()
{
    AnswerResultView::play();
    const auto streak = static_cast<std::size_t>(_model.comboLevel());
    // Streaks of 0 and 1 share the plain sound, 2 takes the first combo sound, and anything from 6
    // up stays on the last entry: a streak of 9 gives min(9, 6) = 6.
    SoundManager::instance().play(STREAK_SOUNDS[std::min(streak, STREAK_SOUNDS.size() - 1)]);

    // Set on each play, because the view is reused and an earlier streak may have left the
    // confetti visible.
    _combo->setVisible(streak > 1);
    if (streak > 1)
        _combo->gotoAndPlay(1);
}

IncorrectView::IncorrectView(double height)
    : AnswerResultView(height,
        { .symbol = "quiz.IncorrectAnimationView",
            .flashColor = 0xDC8788,
            .color = 0xEC4344,
            .textId = "INCORRECT_LABEL",
            .field = "incorrectText.incorrectAnswer",
            .textFrame = 4 })
{
}

void IncorrectView::play()
{
    AnswerResultView::play();
    SoundManager::instance().play(SoundBundler::SoundWrong);
}

}
