/*
 * Draws the page for the typed search and hands the text to the presenter. drawContent() lays an
 * input over the sheet's "textfield" clip, and both the go button and the input's done key end in
 * search(). That freezes the input until the presenter reports a failed search through
 * unfreezeStageTexts(), or until a tap on the clip calls resumeTyping().
 */
#include "ui/opponents/EmailTypeSelectionView.h"

#include "logic/presentation/SoundManager.h"
#include "ui/opponents/TypeSelectionPresenter.h"
#include "ui/toolkit/MockupStageTextfield.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr Size INPUT_SIZE { 500, 48 };
constexpr double INPUT_INSET = 20;

}

EmailTypeSelectionView::EmailTypeSelectionView(TypeSelectionPresenter& presenter)
    : TypeSelectionView(presenter, "FIND_OPPONENT_TITLE")
{
}

void EmailTypeSelectionView::drawContent()
{
    const auto sheet = drawSheet("typeSelection.OpponentEmailView");
    drawInput(*sheet);

    const auto goButton = sheet->clip("goButton");
    UIButtonUtils::registerButton(goButton);
    goButton->on(TouchEvent::CLICK, this, &EmailTypeSelectionView::search);
}

void EmailTypeSelectionView::drawInput(MovieClip& sheet)
{
    const auto ground = sheet.clip("textfield");
    // The clip takes the tap as a whole, which matters once the input is frozen and the player
    // wants to type again.
    ground->setTouchChildren(false);
    ground->on(TouchEvent::CLICK, this, &EmailTypeSelectionView::resumeTyping);
    const auto& format = ground->textField("typed")->defaultFormat();
    _input = make<MockupStageTextfield>();
    _input->setName("opponentInput");
    _input->restyle({ .size = format.size, .color = format.color, .align = Align::Left });
    _input->setWidth(INPUT_SIZE.width);
    _input->setHeight(INPUT_SIZE.height);
    // Takes the clip's position as its centre: at x 320 and a width of 540 the left edge is 50,
    // and the inset puts the input at 70.
    _input->setPosition(
        ground->x() - ground->width() / 2 + INPUT_INSET, ground->y() - ground->height() / 2 + INPUT_INSET);
    _input->setCurrentScale(_currentScale);
    _input->stageText().keyboardType = KeyboardType::Email;
    _input->stageText().returnKeyLabel = ReturnKeyLabel::Go;
    _input->setDoneFunction([this] { search(); });
    sheet.addChild(_input);
}

void EmailTypeSelectionView::search()
{
    SoundManager::instance().play(SoundBundler::SoundClick);
    freezeStageTexts();
    presenter().searchOpponent(std::string(_input->typedText()));
}

/// A search can succeed and still leave the player here, who has declined to unblock the person found.
void EmailTypeSelectionView::resumeTyping()
{
    unfreezeStageTexts();
    _input->stageText().assignFocus();
}

void EmailTypeSelectionView::freezeStageTexts()
{
    if (!isOnStage())
        return;
    _input->freeze();
}

void EmailTypeSelectionView::unfreezeStageTexts()
{
    // A search may fail after removedFromStage() has cleared the input, so this call can come too
    // late to matter.
    if (!isOnStage())
        return;
    _input->unfreeze();
}

void EmailTypeSelectionView::removedFromStage()
{
    _input->clear();
    TypeSelectionView::removedFromStage();
}

}
