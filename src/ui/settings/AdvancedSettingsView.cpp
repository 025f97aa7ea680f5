/*
 * Binds the player's switches to the clips of one symbol, and carries their values back to the
 * presenter. drawContent() creates the switches and settles the state of the social network's
 * button, then localize() fills in the texts; it runs again whenever the page returns to the
 * stage, since the language may have changed meanwhile. The switches themselves hold the current
 * values until leave() reads them. The three members for nearby players are set together or stay
 * null, and _iosConnectSetting is the one tested.
 */
#include "ui/settings/AdvancedSettingsView.h"

#include "logic/presentation/TranslationManager.h"
#include "platform/display/TextField.h"
#include "platform/symbols/MovieClip.h"
#include "ui/settings/Setting.h"
#include "ui/settings/SettingsPresenter.h"
#include "ui/toolkit/UIButtonUtils.h"

namespace ombrix {

namespace {

constexpr int CONNECTED_FRAME = 1;
constexpr int OFFER_FRAME = 2;
constexpr double LINE_X = 320;
constexpr double LINE_GAP = 10;
constexpr double DISCOVERY_GAP = 20;
constexpr double GROUP_GAP = 20;
/// A social network that this phone lacks is offered, but cannot be chosen.
constexpr double UNAVAILABLE_ALPHA = 0.5;

std::string text(std::string_view id)
{
    return TranslationManager::getText(id);
}

}

AdvancedSettingsView::AdvancedSettingsView(SettingsPresenter& presenter)
    : SettingsView(presenter)
{
}

void AdvancedSettingsView::createHeader()
{
    _header = makeDefaultHeader("OPTIONS_LABEL");
}

void AdvancedSettingsView::drawBackground()
{
    drawWhiteBackground();
}

void AdvancedSettingsView::drawContent()
{
    BaseScreen::drawContent();
    _container->setY(headerBottom());
    _view = _container->add<MovieClip>("settings.AdvancedSettings");

    auto& settings = presenter();
    _pushSetting = make<Setting>(
        _view->clip("pushNotif"), text("PUSH_NOTIFICATIONS_LABEL"), settings.getPushNotificationSetting());
    _soundSetting = make<Setting>(_view->clip("sound"), text("SOUND_LABEL"), settings.getSoundSetting());
    // The only switch here with a callback, which writes each change at once; leave() therefore
    // passes it over. The lambda keeps a reference, so the presenter must outlive the switch.
    _backgroundMusicSetting = make<Setting>(_view->clip("music"), text("BACKGROUND_MUSIC_LABEL"),
        settings.getBackgroundMusicSetting(), [&settings](bool isOn) { settings.changeBackgroundMusicSetting(isOn); });
    _chatSetting = make<DescriptionSetting>(
        _view->clip("randomChat"), text("CHAT_RANDOM_LABEL"), text("CHAT_RANDOM_DESC"), settings.getChatSetting());
    // Has to come before localize(), which translates and places this block only if it exists.
    if (settings.isSupportingLocalDiscovery())
        drawDiscovery();

    // Also before localize(), which looks at the button's current frame to know which texts to
    // fill.
    drawFacebookState();

    const auto language = _view->clip("language");
    registerPressed(language, language->clip("background"));
    onTap(language, &presenter(), &SettingsPresenter::showLanguageSettings);

    localize();
}

void AdvancedSettingsView::drawDiscovery()
{
    _dividingLine = _view->add<MovieClip>("settings.DividingLine");
    _iosConnect = _view->add<MovieClip>("settings.SliderSettingsElementDescription");
    _iosConnect->setName("iosConnect");
    _iosConnectSetting = make<DescriptionSetting>(
        _iosConnect, text("IOS_CONNECT_LABEL"), text("IOS_CONNECT_DESC"), presenter().getUserDiscoverySetting());
    placeDiscovery();
}

// Each place is worked out from the chat switch down, not added to the old one, so repeated calls
// do not drift. A chat switch at 500, 80 high, puts the line at 590 and the new switch at 610; if
// that is 90 high, the group starts at 720.
void AdvancedSettingsView::placeDiscovery()
{
    const auto chat = _view->clip("randomChat");
    _dividingLine->setPosition(LINE_X, chat->y() + chat->height() + LINE_GAP);
    _iosConnect->setPosition(chat->x(), _dividingLine->y() + DISCOVERY_GAP);
    _view->clip("facebookGroup")->setY(_iosConnect->y() + _iosConnect->height() + GROUP_GAP);
}

void AdvancedSettingsView::drawFacebookState()
{
    const auto connection = _view->clip("facebookGroup.facebookConnectButton");
    // A connected player gets no button, so no tap is registered.
    if (presenter().getIsConnectedWithFacebook()) {
        connection->gotoAndStop(CONNECTED_FRAME);
        return;
    }

    connection->gotoAndStop(OFFER_FRAME);
    const auto button = connection->clip("button");
    // The clip stays on the offer's frame, so localize() still labels the dimmed button.
    if (!presenter().isFacebookSupported()) {
        button->setAlpha(UNAVAILABLE_ALPHA);
        button->setTouchable(false);
        return;
    }
    UIButtonUtils::registerButton(button);
    onTap(button, this, &AdvancedSettingsView::pairWithFacebook);
}

void AdvancedSettingsView::pairWithFacebook()
{
    // The page may have gone by the time of the answer: the callback keeps only the group.
    presenter().pairWithFacebook([connection = _view->clip("facebookGroup.facebookConnectButton")] {
        // The frame changes first because the label belongs to the connected state. It is
        // translated here, as localize() does not run on the answer.
        connection->gotoAndStop(CONNECTED_FRAME);
        TranslationManager::setText(connection->textField("fbConnected"), "FACEBOOK_CONNETED_LABEL");
    });
}

void AdvancedSettingsView::localize()
{
    // A dot in a path leads into a nested clip: "language.menuLabel" is the field menuLabel inside
    // the clip language.
    static constexpr std::pair<const char*, const char*> LABELS[] = {
        { "notifLabel", "NOTIFICATIONS_LABEL" },
        { "gameplayLabel", "GAMEPLAY_LABEL" },
        { "privacyLabel", "PRIVACY_LABEL" },
        { "facebookGroup.fbLabel", "FACEBOOK_CONNECT_LABEL" },
        { "language.menuLabel", "LANGUAGE_SELECTION_TITLE" },
    };
    for (const auto& [path, id] : LABELS)
        TranslationManager::setText(_view->textField(path), id);
    TranslationManager::setText(_header->textField("headerTitle"), "OPTIONS_LABEL");

    _pushSetting->setText(text("PUSH_NOTIFICATIONS_LABEL"));
    _soundSetting->setText(text("SOUND_LABEL"));
    _backgroundMusicSetting->setText(text("BACKGROUND_MUSIC_LABEL"));
    _chatSetting->setText(text("CHAT_RANDOM_LABEL"));
    _chatSetting->setSubText(text("CHAT_RANDOM_DESC"));

    const auto connection = _view->clip("facebookGroup.facebookConnectButton");
    // The two frames carry different fields, so only those of the frame on show are asked for.
    if (connection->currentFrame() == OFFER_FRAME) {
        TranslationManager::setText(connection->textField("button.connectToFacebook"), "FACEBOOK_CONNECT_BUTTON_LABEL");
        TranslationManager::setText(connection->textField("button.extraCoins"), "FACEBOOK_CONNECT_BUTTON_DESC");
    } else {
        TranslationManager::setText(connection->textField("fbConnected"), "FACEBOOK_CONNETED_LABEL");
    }

    if (_iosConnectSetting) {
        _iosConnectSetting->setText(text("IOS_CONNECT_LABEL"));
        _iosConnectSetting->setSubText(text("IOS_CONNECT_DESC"));
        // Translated texts may take a different height, and what lies below has to follow.
        placeDiscovery();
    }
}

void AdvancedSettingsView::enableScrollController()
{
    // The base call comes first, so that _scrollController is up to date when it is handed to the
    // switches.
    BaseScreen::enableScrollController();
    handOverScrollController();
}

void AdvancedSettingsView::handOverScrollController()
{
    // Only these two hold the page still while they are dragged sideways.
    for (const auto& setting : { _pushSetting, _soundSetting })
        setting->setScrollController(_scrollController);
}

void AdvancedSettingsView::returnedToStage()
{
    SettingsView::returnedToStage();
    // A language chosen on the page opened from here shows when the player comes back.
    localize();
    handOverScrollController();
}

void AdvancedSettingsView::leave()
{
    // Every value is read and written before dropView(), while the page still holds its switches.
    // The discovery setting is left alone on a phone that offered no switch for it.
    auto& settings = presenter();
    settings.changePushNotificationSetting(_pushSetting->value());
    settings.changeSoundSetting(_soundSetting->value());
    settings.changeChatSetting(_chatSetting->value());
    if (_iosConnectSetting)
        settings.changeUserDiscoverySetting(_iosConnectSetting->value());
    settings.dropView();
}

}
