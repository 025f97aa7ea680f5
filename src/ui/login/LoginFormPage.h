#pragma once

#include "ui/login/LoginPage.h"
#include "ui/toolkit/MockupStageTextfield.h"

namespace ombrix {

/// A sign-in page on which the player types. Its inputs are made anew each time that it comes on stage, so of what was
/// typed only the presenter's kept address outlasts a visit to another page.
class LoginFormPage : public LoginPage {
public:
    void freezeStageTexts() override;
    void unfreezeStageTexts() override;
    void positionTexts() override;

    /// Shows on the mark `emailValidator`, where the page has one.
    void onEmailValidationResult(bool isValid) override;

protected:
    using Input = Ref<MockupStageTextfield>;

    struct InputOptions {
        /// The text field that it lies over. The input takes that name with "Input" after it.
        std::string placeHolder;
        double width = 400;
        ReturnKeyLabel returnKey = ReturnKeyLabel::Go;
        std::function<void()> onEnter;
    };

    using LoginPage::LoginPage;

    /// An override calls the base.
    void init() override;

    /// The page has come on stage. The e-mail input is to be added first.
    virtual void createInputs() = 0;

    /// The input that takes the focus when the page comes to rest.
    virtual Input firstToType() const { return _inputs.front(); }

    Input addInput(InputOptions options, Input input = make<MockupStageTextfield>());

    /// Starts with the kept address, and has each change checked.
    Input addEmailInput(InputOptions options, Input input = make<MockupStageTextfield>());

private:
    void showInputs();
    void clearInputs();

    std::vector<Input> _inputs;
};

}
