#pragma once

#include "ui/toolkit/ElementTransitionAnimation.h"

#include <string>
#include <vector>

namespace ombrix {

class BaseScreen;
class Sprite;

/// Keeps the pages of the settings screen, the root list at the bottom, and carries each of their calls into the game.
/// While a page slides in or out the stack stands still: a tap or a back press meanwhile moves nothing.
class SettingsPresenter final : public Owner {
public:
    /// The container owns the presenter, and shows the pages in stage pixels.
    explicit SettingsPresenter(Sprite& viewContainer);

    /// Shows a new page of that class in place of the present one.
    template<class Page>
    void pushView()
    {
        push(make<Page>(*this), false);
    }

    /// The same, sliding in from the right.
    template<class Page>
    void pushViewWithAnimation()
    {
        push(make<Page>(*this), true);
    }

    /// Back one page. The root list stays.
    void dropView();
    void dropViewWithAnimation();

    bool isSliding() const { return _animation.isRunning(); }

    // Where the pages lead.

    void goBackToHome();
    void showAccountSettings();
    void showAdvancedSettings();
    void showLegalTermsSelection();
    void showTermsOfService();
    void showPrivacyPolicy();
    void goToOtherApps();
    void showLanguageSettings();
    void showRateUs();
    void openSupport();
    void likeUs();
    void followUs();
    /// Signs in to the phone's game service, or out when signed in. The outcome arrives later, as a status change.
    void switchGameService();
    /// At once, with no question.
    void logOut();

    // What the pages show.

    std::string getClientVersion() const;
    std::string getUserPictureUrl() const;
    std::string getFullName() const;
    /// The account's address, or else the one that waits for its verification.
    std::string getEmailAddress() const;

    bool getSoundSetting() const;
    void changeSoundSetting(bool isOn);
    bool getBackgroundMusicSetting() const;
    void changeBackgroundMusicSetting(bool isOn);
    bool getUserDiscoverySetting() const;
    void changeUserDiscoverySetting(bool isOn);
    bool getPushNotificationSetting() const;
    void changePushNotificationSetting(bool isOn);
    bool getChatSetting() const;
    void changeChatSetting(bool isAllowed);

    /// Whether this phone offers the social network at all.
    bool isFacebookSupported() const;
    bool getIsConnectedWithFacebook() const;
    /// The callback follows a success. A failure has its pop-up, from the session.
    void pairWithFacebook(std::function<void()> callback);

    bool isSupportingLocalDiscovery() const;

    static std::vector<std::string> getAvailableLanguages();
    void changeLanguage(const std::string& languageId);
    std::string getCurrentLanguage() const;

private:
    void push(Ref<BaseScreen> page, bool withAnimation);
    void drop(bool withAnimation);
    void slide(const Ref<BaseScreen>& below, const Ref<BaseScreen>& above, double offset, Ref<BaseScreen> leaving);

    Sprite& _viewContainer;
    /// From the bottom up.
    std::vector<Ref<BaseScreen>> _views;
    ElementTransitionAnimation _animation { ElementTransitionAnimation::X_DIRECTION };
};

}
