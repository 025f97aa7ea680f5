/*
 * Keeps a stack of pages and puts the top one into the view container, either at once or with a
 * slide. The show methods push pages through the templates in the header, and push and drop change
 * stack and container together, so that a covered page leaves the stage but stays alive for the
 * way back. Everything else passes the pages' questions and commands on to the game's controllers
 * and services, and the presenter keeps no copy of what they answer.
 */
#include "ui/settings/SettingsPresenter.h"

#include "base/Lists.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/natives/KivNativeServices.h"
#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/account/KivAccount.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/account/KivReminder.h"
#include "kivsdk/services/user/KivProfile.h"
#include "logic/Game.h"
#include "logic/IScreenManager.h"
#include "logic/constant/GameConstants.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SessionController.h"
#include "logic/controller/SettingsController.h"
#include "logic/controller/UserLocalDiscoveryController.h"
#include "logic/manager/IOBFacebook.h"
#include "logic/presentation/FrameRateUtil.h"
#include "logic/presentation/UIUtils.h"
#include "managers/GameCenterManager.h"
#include "nativeExtensions/DeviceCapabilities.h"
#include "platform/display/Sprite.h"
#include "ui/settings/AccountSettingsView.h"
#include "ui/settings/AdvancedSettingsView.h"
#include "ui/settings/LanguageSettingsView.h"
#include "ui/settings/LegalTermsSelectionView.h"
#include "ui/settings/LicensesSettingsView.h"
#include "ui/settings/OtherAppView.h"

namespace ombrix {

namespace {

constexpr int SLIDE_FRAMES = 10;
constexpr auto EMAIL_REMINDER = "email";

SettingsController& settings()
{
    return SettingsController::instance();
}

}

SettingsPresenter::SettingsPresenter(Sprite& viewContainer)
    : _viewContainer(viewContainer)
{
}

void SettingsPresenter::push(Ref<BaseScreen> page, bool withAnimation)
{
    // Checked before the stack is touched. The new page is already made at this point and is
    // simply let go.
    if (isSliding())
        return;

    // The first page has none below it to slide against, so it appears at once even when an
    // animation is asked for.
    if (!withAnimation || _views.empty()) {
        // The covered pages leave the container here, but _views still holds them.
        _viewContainer.removeChildren();
        _views.push_back(page);
        _viewContainer.addChild(page);
        return;
    }

    const auto below = _views.back();
    page->setX(UIUtils::currentWidth());
    _views.push_back(page);
    _viewContainer.addChild(page);
    // Both pages move by the same offset. On a screen 640 wide the new page goes from 640 to 0 and
    // the old one from 0 to -640, where it rests off-screen once it is removed.
    slide(below, page, -UIUtils::currentWidth(), below);
}

void SettingsPresenter::dropView()
{
    drop(false);
}

void SettingsPresenter::dropViewWithAnimation()
{
    drop(true);
}

void SettingsPresenter::drop(bool withAnimation)
{
    // With one page left there is nothing to reveal, so the root list can't be dropped.
    if (isSliding() || _views.size() < 2)
        return;

    const auto dropped = _views.back();
    _views.pop_back();
    const auto revealed = _views.back();
    // Index 0 puts the revealed page beneath the one that leaves. Its x is not reset: after an
    // animated push it still rests one width to the left, and the slide by plus one width brings
    // it back to 0.
    _viewContainer.addChildAt(revealed, 0);
    if (withAnimation)
        slide(revealed, dropped, UIUtils::currentWidth(), dropped);
    else
        _viewContainer.removeChild(dropped);
}

void SettingsPresenter::slide(
    const Ref<BaseScreen>& below, const Ref<BaseScreen>& above, double offset, Ref<BaseScreen> leaving)
{
    // Android halves the frame rate while a page can scroll, and a slide counts frames.
    FrameRateUtil::exitScrolling();
    // The leaving page comes off the stage when the slide ends, as it has to stay visible until
    // then. The callback holds a reference to it, since drop has already taken it off the stack.
    _animation.startAnimation(offset, { { below, SLIDE_FRAMES }, { above, SLIDE_FRAMES } },
        [this, leaving = std::move(leaving)] { _viewContainer.removeChild(leaving); });
}

void SettingsPresenter::goBackToHome()
{
    // The stack is left as it is, because this leads out of the settings altogether.
    PvpController::instance().showPvpList();
}

void SettingsPresenter::showAccountSettings()
{
    pushView<AccountSettingsView>();
}

void SettingsPresenter::showAdvancedSettings()
{
    pushView<AdvancedSettingsView>();
}

void SettingsPresenter::showLegalTermsSelection()
{
    pushView<LegalTermsSelectionView>();
}

void SettingsPresenter::showTermsOfService()
{
    pushView<LicensesSettingsView>();
}

void SettingsPresenter::showPrivacyPolicy()
{
    pushView<PrivacyPolicyView>();
}

void SettingsPresenter::goToOtherApps()
{
    pushView<OtherAppView>();
}

void SettingsPresenter::showLanguageSettings()
{
    // The one page that slides in; the other pages opened from here replace the present one at
    // once.
    pushViewWithAnimation<LanguageSettingsView>();
}

void SettingsPresenter::showRateUs()
{
    Game::instance().screenManager().showRateAppScreen(true);
}

void SettingsPresenter::openSupport()
{
    DeviceCapabilities::instance().openURL(GameConstants::SUPPORT_URL());
}

void SettingsPresenter::likeUs()
{
    DeviceCapabilities::instance().redirectToPageId(GameConstants::FACEBOOK_PAGE_ID());
}

void SettingsPresenter::followUs()
{
    auto& device = DeviceCapabilities::instance();
    // Goes to the account by its id where the device has Twitter enabled, and opens the web page
    // otherwise.
    if (device.hasTwitterEnabled())
        device.redirectToTwitterAccount(GameConstants::TWITTER_ACCOUNT_ID);
    else
        device.openURL(GameConstants::TWITTER_PAGE_URL());
}

void SettingsPresenter::switchGameService()
{
    auto& service = GameCenterManager::instance();
    // The same state decides the text of the row's button in MainSettingsView, so that a tap does
    // what the button offers.
    if (service.activated())
        service.signOutFromGooglePlay();
    else
        service.authenticatePlayer();
}

void SettingsPresenter::logOut()
{
    SessionController::instance().logOutFromKivAccount();
}

std::string SettingsPresenter::getClientVersion() const
{
    return Kiv::clientVersion();
}

std::string SettingsPresenter::getUserPictureUrl() const
{
    const auto me = Kiv::me();
    // Both the user and the profile can be absent, and each is checked before the picture is asked
    // for.
    return me && me->profile() ? UIUtils::convertToHighResPicture(me->profile()->pictureURL()) : "";
}

std::string SettingsPresenter::getFullName() const
{
    const auto me = Kiv::me();
    return me && me->profile() ? me->profile()->displayName() : "";
}

std::string SettingsPresenter::getEmailAddress() const
{
    const auto me = Kiv::me();
    if (!me || !me->account())
        return "";
    // The first confirmed address wins, even if a reminder for another one is pending.
    if (const auto& emails = me->account()->emails(); !emails.empty())
        return emails.front();
    // Reached when the account has no address at all. Of several reminders the first one counts.
    const auto pending = Kiv::accountService().getCachedRemindersOfType(EMAIL_REMINDER);
    return pending.empty() ? "" : pending.front()->content();
}

bool SettingsPresenter::getSoundSetting() const
{
    return settings().getSoundSetting();
}

void SettingsPresenter::changeSoundSetting(bool isOn)
{
    settings().changeSoundSetting(isOn);
}

bool SettingsPresenter::getBackgroundMusicSetting() const
{
    return settings().getBackgroundMusicSetting();
}

void SettingsPresenter::changeBackgroundMusicSetting(bool isOn)
{
    settings().changeBackgroundMusicSetting(isOn);
}

bool SettingsPresenter::getUserDiscoverySetting() const
{
    return settings().getLocalDiscoverySetting();
}

void SettingsPresenter::changeUserDiscoverySetting(bool isOn)
{
    settings().changeLocalDiscoverySetting(isOn);
}

bool SettingsPresenter::getPushNotificationSetting() const
{
    return settings().getPushNotificationSetting();
}

void SettingsPresenter::changePushNotificationSetting(bool isOn)
{
    settings().changePushNotificationSetting(isOn);
}

bool SettingsPresenter::getChatSetting() const
{
    return settings().getChatSetting();
}

void SettingsPresenter::changeChatSetting(bool isAllowed)
{
    settings().changeChatSetting(isAllowed);
}

bool SettingsPresenter::isFacebookSupported() const
{
    return Game::facebook().isFacebookSupported();
}

bool SettingsPresenter::getIsConnectedWithFacebook() const
{
    const auto& facebook = Kiv::natives().facebook();
    // The service can be null, so the order of the checks matters: presence, then support, then
    // login.
    return facebook && facebook->isFacebookSupported() && facebook->isLogIn();
}

void SettingsPresenter::pairWithFacebook(std::function<void()> callback)
{
    // The callback is called without a check, and an empty std::function would throw, so callers
    // must pass a real one.
    SessionController::instance().pairWithFacebook().onSuccess(this, [callback = std::move(callback)] { callback(); });
}

bool SettingsPresenter::isSupportingLocalDiscovery() const
{
    return UserLocalDiscoveryController::instance().isSupported();
}

std::vector<std::string> SettingsPresenter::getAvailableLanguages()
{
    // Two-letter ISO 639-1 codes in alphabetical order, built anew for each call, so a caller may
    // change its own list.
    return { "de", "en", "es", "fr", "id", "it", "ja", "ko", "nl", "pt", "ru", "tr", "zh" };
}

void SettingsPresenter::changeLanguage(const std::string& languageId)
{
    settings().changeCurrentLanguage(languageId);
}

std::string SettingsPresenter::getCurrentLanguage() const
{
    return settings().getCurrentLanguageId();
}

}
