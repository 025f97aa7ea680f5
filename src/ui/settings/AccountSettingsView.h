#pragma once

#include "ui/settings/SettingsView.h"

namespace ombrix {

/// Who is playing, under which address, and the way out of the account.
class AccountSettingsView final : public SettingsView {
public:
    explicit AccountSettingsView(SettingsPresenter& presenter);

private:
    void createHeader() override;
    void drawBackground() override;
    void drawContent() override;
    void leave() override;
};

}
