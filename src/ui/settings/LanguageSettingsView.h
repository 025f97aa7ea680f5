#pragma once

#include "ui/settings/SettingsView.h"

namespace ombrix {

class LanguageItemView;

/// The languages of the interface. A tap switches at once, and the pages below take the new one when they show again.
class LanguageSettingsView final : public SettingsView {
public:
    explicit LanguageSettingsView(SettingsPresenter& presenter);

private:
    void init() override;
    void createHeader() override;
    void drawBackground() override;
    void drawContent() override;
    void removedFromStage() override;
    void leave() override;

    void choose(const Ref<LanguageItemView>& item);
    void translateTitle();

    std::vector<Ref<LanguageItemView>> _items;
};

}
