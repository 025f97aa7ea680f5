#pragma once

#include "ui/settings/SettingsView.h"

namespace ombrix {

/// The family's other apps, each of which a tap opens, or its store page where it is missing.
class OtherAppView final : public SettingsView {
public:
    explicit OtherAppView(SettingsPresenter& presenter);

private:
    void createHeader() override;
    void drawBackground() override;
    void drawContent() override;
    void leave() override;
};

}
