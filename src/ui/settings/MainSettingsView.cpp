/*
 * Draws the root list of the settings from a table of rows, each with a label id, a look and the
 * presenter method that a tap calls. The drawn items are kept in table order, so that localize can
 * later pair each one with its label id by index. The game-service row also carries a button whose
 * frame and text follow the sign-in state. The page listens for changes of that state while it is
 * on the stage, and reads texts and state afresh when it returns.
 */
#include "ui/settings/MainSettingsView.h"

#include "kivsdk/services/app/KivApp.h"
#include "logic/DeviceUtil.h"
#include "logic/presentation/TranslationManager.h"
#include "managers/GameCenterManager.h"
#include "platform/display/TextField.h"
#include "platform/symbols/MovieClip.h"
#include "ui/settings/SettingsPresenter.h"

namespace ombrix {

namespace {

enum class Look { Plain, Icon, GameService };

constexpr double BACK_ZONE = 100;
constexpr int NORMAL_FRAME = 1;
constexpr int SIGNED_OUT_FRAME = 1;
constexpr int SIGNED_IN_FRAME = 2;

constexpr const char* symbolFor(Look look)
{
    switch (look) {
    case Look::Plain:
        return "settings.SettingsListElement";
    case Look::Icon:
        return "settings.IconSettingsListElement";
    case Look::GameService:
        return "settings.IconSettingsListButtonElement";
    }
    return "";
}

}

struct SettingsRow {
    const char* labelId;
    Look look;
    /// The frame of the icon.
    const char* icon;
    bool isAndroidOnly;
    void (SettingsPresenter::*action)();
};

namespace {

// The order here is both the order on screen and the index that ties an item to its label id in
// localize.
constexpr SettingsRow ROWS[] = {
    { "ACCOUNT_SETTINGS_LABEL", Look::Plain, "", false, &SettingsPresenter::showAccountSettings },
    { "OPTIONS_LABEL", Look::Plain, "", false, &SettingsPresenter::showAdvancedSettings },
    { "LEGAL_TERMS_LABEL", Look::Plain, "", false, &SettingsPresenter::showLegalTermsSelection },
    { "SUPPORT_LABEL", Look::Plain, "", false, &SettingsPresenter::openSupport },
    { "OTHER_APPS_LABEL", Look::Plain, "", false, &SettingsPresenter::goToOtherApps },
    { "GOOGLE_GAMES_LABEL", Look::GameService, "", true, &SettingsPresenter::switchGameService },
    { "RATE_US_LABEL", Look::Icon, "rateUs", false, &SettingsPresenter::showRateUs },
    { "LIKE_US_LABEL", Look::Icon, "fb", false, &SettingsPresenter::likeUs },
    { "FOLLOW_US_LABEL", Look::Icon, "twitter", false, &SettingsPresenter::followUs },
};

}

MainSettingsView::MainSettingsView(SettingsPresenter& presenter)
    : SettingsView(presenter)
{
}

void MainSettingsView::createHeader()
{
    _header = makeHeader("settings.RootSettingsHeader");
}

void MainSettingsView::drawBackground()
{
    drawWhiteBackground();
}

void MainSettingsView::drawContent()
{
    BaseScreen::drawContent();
    _container->setY(headerBottom());

    const auto band = _container->add<MovieClip>("settings.SettingsFrameHeader");
    band->textField("tabTitleLeft")->setText(KivApp::KESTROVA);
    band->textField("tabTitleRight")->setText(presenter().getClientVersion());

    double y = band->height();
    for (const auto& row : ROWS) {
        if (row.isAndroidOnly && !DeviceUtil::isAndroid()) {
            const auto standIn = make<MovieClip>("settings.SettingsListElement");
            standIn->setVisible(false);
            standIn->setTouchable(false);
            _items.push_back(standIn);
            continue;
        }
        const auto item = drawRow(row, y);
        _items.push_back(item);
        y += item->height();
    }

    localize();
    followGameService();
}

Ref<MovieClip> MainSettingsView::drawRow(const SettingsRow& row, double y)
{
    const auto item = _container->add<MovieClip>(symbolFor(row.look));
    item->setY(y);
    // The row takes the touch as a whole, so a tap on its button runs the same action as a tap
    // beside it.
    item->setTouchChildren(false);
    item->textField("menuLabel")->setAutoSize(AutoSize::Left);
    if (*row.icon)
        item->gotoAndStop(row.icon);

    item->clip("background")->gotoAndStop(NORMAL_FRAME);
    if (const auto button = item->findChild<MovieClip>("button")) {
        button->gotoAndStop(GameCenterManager::instance().activated() ? SIGNED_IN_FRAME : SIGNED_OUT_FRAME);
        // The button's own ground is its first child.
        registerPressed(item, as<MovieClip>(button->childAt(0)));
    } else {
        registerPressed(item, item->clip("background"));
    }

    // The action is copied into the handler, which therefore does not depend on the row reference
    // after drawRow returns.
    item->on(TouchEvent::CLICK, this, [this, action = row.action] {
        playClick();
        (presenter().*action)();
    });
    return item;
}

void MainSettingsView::localize()
{
    TranslationManager::setText(_header->textField("headerTitle"), "SETTINGS_TITLE");
    for (std::size_t index = 0; index < _items.size(); ++index)
        TranslationManager::setText(_items[index]->textField("menuLabel"), ROWS[index].labelId);
    showGameServiceStatus();
}

void MainSettingsView::showGameServiceStatus()
{
    // The game-service row is recognised by its button and not by its index. Where no item has
    // one, there is nothing to update.
    const auto found = std::ranges::find_if(
        _items, [](const Ref<MovieClip>& item) { return item->findChild<MovieClip>("button") != nullptr; });
    if (found == _items.end())
        return;

    const bool isSignedIn = GameCenterManager::instance().activated();
    const auto button = (*found)->clip("button");
    button->gotoAndStop(isSignedIn ? SIGNED_IN_FRAME : SIGNED_OUT_FRAME);

    const auto label = button->textField("signIn");
    // The width is taken before wrapping and auto-size are reset, as it is the limit that the new
    // text is measured against. With a width of 120, a sign-out text of 150 wraps and grows
    // downwards, while one of 110 stays on a single line.
    const double width = label->width();
    label->setWordWrap(false);
    label->setAutoSize(AutoSize::None);
    TranslationManager::setText(label, isSignedIn ? "SIGN_OUT_LABEL" : "SIGN_IN_LABEL");
    if (isSignedIn && label->textWidth() > width) {
        label->setMultiline(true);
        label->setWordWrap(true);
        label->setAutoSize(AutoSize::Left);
    }
    // Centres the label on the button's origin, whatever number of lines it has: a height of 40
    // gives y -20.
    label->setY(-label->height() / 2);
}

void MainSettingsView::followGameService()
{
    if (DeviceUtil::isAndroid())
        GameCenterManager::STATUS_CHANGED().add(this, &MainSettingsView::showGameServiceStatus);
}

void MainSettingsView::removedFromStage()
{
    // Undoes followGameService. Changes that happen while another page is shown are not heard
    // here, and returnedToStage makes up for them.
    GameCenterManager::STATUS_CHANGED().remove(this);
    SettingsView::removedFromStage();
}

void MainSettingsView::returnedToStage()
{
    SettingsView::returnedToStage();
    // The language or the sign-in state may have changed on the pages above, so both are applied
    // before listening starts again.
    localize();
    followGameService();
}

void MainSettingsView::leave()
{
    presenter().goBackToHome();
}

bool MainSettingsView::isOnBackZone(Point point) const
{
    return point.x < BACK_ZONE;
}

}
