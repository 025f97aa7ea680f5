/*
 * Builds the background, the page container, the back arrow and the presenter, and turns back
 * requests into dropView(). Such requests come from a tap near the arrow, caught on the stage, or
 * from the device's back callback. The presenter knows whether there is a page to go back to, and
 * its signal switches the device's listener on and off.
 */
#include "ui/login/LoginScreen.h"

#include "logic/presentation/SoundManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/Stage.h"
#include "platform/symbols/PreparedPictures.h"
#include "ui/login/LoginPresenter.h"
#include "ui/login/LoginStartupView.h"

namespace ombrix {

namespace {

constexpr Point ARROW_POSITION { 40, 40 };

constexpr auto BACKGROUND = "login.BottomBackground";
constexpr std::array<std::string_view, 2> BACKGROUND_CLOUDS = { "farClouds", "nearClouds" };

/// In pixels, whatever the screen's scale.
constexpr Rect BACK_ZONE { 0, 0, 100, 100 };

}

LoginScreen::LoginScreen()
{
    _enableScrollCreation = false;
    // One callback serves the whole stack, which may hold several pages to go back through.
    _removeBackCallbackWhenCalled = false;
    _backCallback = [this] { androidBackCallback(); };
}

void LoginScreen::draw()
{
    drawBackground();
    drawContent();
    // Comes last, because goBack() uses the arrow and the presenter, which drawContent() makes.
    stage()->on(TouchEvent::CLICK, this, &LoginScreen::goBack);
}

void LoginScreen::drawBackground()
{
    // The screen is painted in a later frame than it is built in, and its clouds cost that paint more than anything
    // else on it: they are pictured on another thread meanwhile, each whole, as the screen's width scales them.
    PreparedPictures::instance().prepare(
        *this, BACKGROUND, _currentScale, BACKGROUND_CLOUDS, { UIUtils::currentWidth() / 2, 0 });
    const auto background = add<MovieClip>(BACKGROUND);
    background->setScale(_currentScale);
    // The scale is set first, so that the height subtracted here is the scaled one and the picture
    // ends at the screen's lower edge.
    background->setPosition(UIUtils::currentWidth() / 2, UIUtils::currentHeight() - background->height());
}

void LoginScreen::drawContent()
{
    _container = add<Sprite>();
    _container->setScale(_currentScale);

    _backButton = add<MovieClip>("login.BackArrow");
    _backButton->setName("backButton");
    _backButton->setScale(_currentScale);
    _backButton->setPosition(ARROW_POSITION * _currentScale);

    _presenter = make<LoginPresenter>(_container, _backButton);
    // Connected before the first push, which already reports that the arrow is hidden.
    _presenter->backButtonVisibilityChanged.add(this, &LoginScreen::backButtonVisibilityChanged);
    _presenter->pushView<LoginStartupView>();
}

void LoginScreen::removedFromStage()
{
    BaseScreen::removedFromStage();
    // The listener sits on the stage, not on this screen, so it has to be taken off explicitly.
    Stage::instance().off(TouchEvent::CLICK, this);
    stopChildren(*this);
}

void LoginScreen::goBack(const TouchEvent& touch)
{
    if (_backButton->isVisible() && BACK_ZONE.contains(touch.stagePoint())) {
        SoundManager::instance().play(SoundBundler::SoundClick);
        _presenter->dropView();
    }
}

void LoginScreen::androidBackCallback()
{
    _presenter->dropView();
}

void LoginScreen::backButtonVisibilityChanged(bool isVisible)
{
    _enableBackButton = isVisible;
    if (isVisible)
        restoreBackButton();
    else
        _backUtil.removeListener();
}

}
