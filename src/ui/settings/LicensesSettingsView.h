#pragma once

#include "ui/settings/SettingsView.h"

namespace ombrix {

class LegalText;

/// The terms of service, in the phone's web view under the header. The page stays empty when they cannot be fetched.
class LicensesSettingsView : public SettingsView {
public:
    explicit LicensesSettingsView(SettingsPresenter& presenter);

protected:
    LicensesSettingsView(SettingsPresenter& presenter, const char* titleId);

    /// Nothing is fetched for an empty one.
    virtual std::string getUrl() const;

private:
    void createHeader() override;
    void drawContent() override;
    void removedFromStage() override;
    void leave() override;

    const char* _titleId;
    Ref<LegalText> _text;
};

class PrivacyPolicyView final : public LicensesSettingsView {
public:
    explicit PrivacyPolicyView(SettingsPresenter& presenter);

private:
    std::string getUrl() const override;
};

}
