#pragma once

#include "ui/settings/SettingsView.h"

namespace ombrix {

class DescriptionSetting;
class Setting;

/// The player's switches, the link with the social network and the way to the languages. Music changes at once; the
/// other switches are written when the page is left, whether they changed or not.
class AdvancedSettingsView final : public SettingsView {
public:
    explicit AdvancedSettingsView(SettingsPresenter& presenter);

private:
    void createHeader() override;
    void drawBackground() override;
    void drawContent() override;
    void enableScrollController() override;
    void returnedToStage() override;
    void leave() override;

    void drawDiscovery();
    void placeDiscovery();
    void drawFacebookState();
    void pairWithFacebook();
    void localize();
    void handOverScrollController();

    Ref<MovieClip> _view;
    Ref<Setting> _pushSetting;
    Ref<Setting> _soundSetting;
    Ref<Setting> _backgroundMusicSetting;
    Ref<DescriptionSetting> _chatSetting;
    /// These three only where the phone can find players nearby.
    Ref<DescriptionSetting> _iosConnectSetting;
    Ref<MovieClip> _iosConnect;
    Ref<MovieClip> _dividingLine;
};

}
