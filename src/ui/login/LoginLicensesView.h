#pragma once

#include "ui/login/LoginPage.h"

namespace ombrix {

class LegalText;

/// The terms of use. The page stays empty when they cannot be fetched.
class LoginLicensesView : public LoginPage {
public:
    explicit LoginLicensesView(LoginPresenter& presenter);

    void freezeStageTexts() override;
    void positionTexts() override;

protected:
    virtual std::string getUrl() const;

private:
    void init() override;
    void addedToStage();

    /// Only while the page is on the stage.
    Ref<LegalText> _text;
};

class LoginPrivacyPolicyView final : public LoginLicensesView {
public:
    using LoginLicensesView::LoginLicensesView;

private:
    std::string getUrl() const override;
};

}
