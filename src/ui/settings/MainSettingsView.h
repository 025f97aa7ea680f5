#pragma once

#include "ui/settings/SettingsView.h"

namespace ombrix {

struct SettingsRow;

/// The root list of the settings screen: a row for each page, link and service. Leaving it leads home.
class MainSettingsView final : public SettingsView {
public:
    explicit MainSettingsView(SettingsPresenter& presenter);

private:
    void createHeader() override;
    void drawBackground() override;
    void drawContent() override;
    void removedFromStage() override;
    void returnedToStage() override;
    void leave() override;
    bool isOnBackZone(Point point) const override;

    Ref<MovieClip> drawRow(const SettingsRow& row, double y);
    void localize();
    /// The game-service row follows whether the player is signed in.
    void showGameServiceStatus();
    void followGameService();

    /// In the order of the rows, with a stand-in that is never shown for a row that this phone lacks.
    std::vector<Ref<MovieClip>> _items;
};

}
