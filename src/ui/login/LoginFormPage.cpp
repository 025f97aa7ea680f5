/*
 * Looks after the inputs of a sign-in form for as long as the page is on stage. On arrival the
 * subclass creates them, and a frame later they join the display; on leaving they are cleared and
 * dropped. Freezing, thawing and placing go over the same _inputs.
 */
#include "ui/login/LoginFormPage.h"

#include "ui/login/LoginPresenter.h"

namespace ombrix {

namespace {

constexpr int NOT_VALID_FRAME = 1;
constexpr int VALID_FRAME = 2;

}

void LoginFormPage::init()
{
    on(Event::ADDED_TO_STAGE, this, [this] {
        createInputs();
        // If the page leaves again before this frame, _inputs is already empty and nothing is
        // added.
        once(Event::FRAME, this, &LoginFormPage::showInputs);
    });
    on(Event::REMOVED_FROM_STAGE, this, &LoginFormPage::clearInputs);
}

LoginFormPage::Input LoginFormPage::addInput(InputOptions options, Input input)
{
    const auto placeHolder = textField(options.placeHolder);
    placeHolder->setVisible(true);

    input->setName(options.placeHolder + "Input");
    input->setWidth(options.width);
    // This needs a parent, which the page has by the time it is on stage.
    input->setCurrentScale(parent()->scaleX());
    input->setPlaceHolder(placeHolder);
    input->setDoneFunction(std::move(options.onEnter));
    // The input holds this function itself, so it captures a plain pointer. A Ref would make the
    // input keep itself alive.
    input->setBackFunction([field = input.get()] { field->stageText().clearFocus(); });
    input->stageText().returnKeyLabel = options.returnKey;
    return _inputs.emplace_back(std::move(input));
}

LoginFormPage::Input LoginFormPage::addEmailInput(InputOptions options, Input input)
{
    input->setText(presenter().getEnteredEmail());
    input->setChangeFunction([this, field = input.get()] { presenter().validateEmail(field->typedText()); });
    input->stageText().keyboardType = KeyboardType::Email;
    return addInput(std::move(options), std::move(input));
}

void LoginFormPage::showInputs()
{
    for (const auto& input : _inputs)
        addChild(input);
}

void LoginFormPage::clearInputs()
{
    // The exchange empties _inputs at once, so the next visit starts from an empty list.
    for (const auto& input : std::exchange(_inputs, {})) {
        input->clear();
        removeChild(input);
    }
}

void LoginFormPage::freezeStageTexts()
{
    std::ranges::for_each(_inputs, &MockupStageTextfield::freeze);
}

void LoginFormPage::unfreezeStageTexts()
{
    std::ranges::for_each(_inputs, &MockupStageTextfield::unfreeze);
}

void LoginFormPage::positionTexts()
{
    // Off stage there are no inputs, and front() must not be called on an empty vector.
    if (_inputs.empty())
        return;
    std::ranges::for_each(_inputs, &MockupStageTextfield::draw);
    // Checking here sets the mark for a prefilled address before the player changes anything.
    presenter().validateEmail(_inputs.front()->typedText());
    firstToType()->stageText().assignFocus();
}

void LoginFormPage::onEmailValidationResult(bool isValid)
{
    if (const auto mark = findChild<MovieClip>("emailValidator"))
        mark->gotoAndStop(isValid ? VALID_FRAME : NOT_VALID_FRAME);
}

}
