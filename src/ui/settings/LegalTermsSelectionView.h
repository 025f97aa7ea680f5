#pragma once

#include "ui/settings/SettingsView.h"

namespace ombrix {

/// Leads to the terms of service and to the privacy policy.
class LegalTermsSelectionView final : public SettingsView {
public:
    explicit LegalTermsSelectionView(SettingsPresenter& presenter);

private:
    void createHeader() override;
    void drawBackground() override;
    void drawContent() override;
    void leave() override;
};

}
