/*
 * Lists other apps from a table that pairs each name with its launcher. drawContent builds one
 * container per entry, with title, icon and translated description, and stacks them by measured
 * height. A tap reads the title back from the container and looks it up in the same table to find
 * the launcher.
 */
#include "ui/settings/OtherAppView.h"

#include "logic/presentation/FontManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "managers/MobileAppsUtil.h"
#include "platform/display/TextField.h"
#include "platform/symbols/MovieClip.h"
#include "ui/settings/SettingsPresenter.h"

namespace ombrix {

namespace {

constexpr double APP_X = 25;
constexpr double FIRST_APP_Y = 20;
constexpr double APP_GAP = 55;

/// In the order shown. Each name is also its icon's frame, and in capitals the start of its description's id.
constexpr std::pair<const char*, void (*)(std::string_view)> APPS[] = {
    { "Merrowin", &MobileAppsUtil::launchMerrowin },
    { "Glimmerax", &MobileAppsUtil::launchGlimmerax },
    { "Parlendo", &MobileAppsUtil::launchParlendo },
    { "Cubrana", &MobileAppsUtil::launchCubrana },
};

std::string descriptionId(std::string_view name)
{
    // Merrowin becomes MERROWIN_DESC. The letters pass as unsigned char because std::toupper is
    // undefined for negative values.
    std::string id(name);
    std::ranges::transform(id, id.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return id + "_DESC";
}

/// By the name that the container shows.
void launch(std::string_view title)
{
    // The match is exact, so the title field must show the name just as the table spells it. A
    // title that is not found launches nothing.
    const auto app = std::ranges::find(APPS, title, [](const auto& entry) { return std::string_view(entry.first); });
    if (app != std::end(APPS))
        app->second({});
}

}

OtherAppView::OtherAppView(SettingsPresenter& presenter)
    : SettingsView(presenter)
{
}

void OtherAppView::createHeader()
{
    _header = makeDefaultHeader("OTHER_APPS_LABEL");
}

void OtherAppView::drawBackground()
{
    const auto background = add<MovieClip>("settings.DefaultWhiteBackground");
    // The x is the middle of the screen while the width is all of it, so the symbol has to be
    // drawn around its own horizontal centre.
    background->setPosition(UIUtils::currentWidth() / 2, headerBottom());
    background->setSize(UIUtils::currentWidth(), UIUtils::currentHeight() - headerBottom());
}

void OtherAppView::drawContent()
{
    BaseScreen::drawContent();
    _container->setY(headerBottom());

    double y = FIRST_APP_Y;
    for (const auto& [name, _] : APPS) {
        const auto app = _container->add<MovieClip>("settings.OtherAppContainer");
        app->setPosition(APP_X, y);
        app->setTouchChildren(false);
        FontManager::setFormatedText(app->textField("appTitle"), name);
        app->clip("icon")->gotoAndStop(name);
        const auto body = app->textField("appBodyText");
        body->setAutoSize(AutoSize::Left);
        TranslationManager::setText(body, descriptionId(name));
        // A weak reference, because the container holds this handler, and a strong one would make
        // it keep itself alive.
        app->on(TouchEvent::CLICK, this, [weakApp = WeakRef<MovieClip>(app)] {
            if (const auto tapped = weakApp.lock()) {
                playClick();
                launch(tapped->textField("appTitle")->text());
            }
        });
        // Read after the description is set, since that text grows with its content and the height
        // with it. An app of height 150 at y 20 puts the next one at 225.
        y += app->height() + APP_GAP;
    }
}

void OtherAppView::leave()
{
    presenter().dropView();
}

}
