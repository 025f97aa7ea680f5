/*
 * Frames the shop's pages with a header and a footer, and passes taps and the back key on to the
 * presenter. The presenter needs its container and its view height before goToCategory() pushes
 * the first page, so drawContent() must run before drawFooter().
 */
#include "ui/shop/ShopScreen.h"

#include "logic/presentation/SoundBundler.h"
#include "logic/presentation/SoundManager.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/TextField.h"
#include "platform/symbols/MovieClip.h"
#include "ui/shop/ShopPresenter.h"

namespace ombrix {

namespace {

constexpr double BACK_ZONE_WIDTH = 100;
constexpr int CATEGORY_TAB_FRAME = 2;

}

ShopScreen::ShopScreen()
    : _presenter(make<ShopPresenter>())
{
    _enableScrollCreation = false;
    _removeBackCallbackWhenCalled = false;
    _backCallback = [this] { _presenter->goBackToPreviousScreen(); };
}

void ShopScreen::createHeader()
{
    const auto header = make<MovieClip>("shop.ShopHeader");
    header->setName("header");
    header->setScale(_currentScale);
    header->setTouchChildren(false);
    TranslationManager::setText(header->textField("headerTitle"), "SHOP_TITLE");
    _presenter->startCoinsRefresh(header->textField("userCoinAmount"));
    header->setCacheAsBitmap(true);
    header->on(TouchEvent::CLICK, this, &ShopScreen::onHeaderTapped);
    _header = header;
}

void ShopScreen::drawContent()
{
    BaseScreen::drawContent();
    _container->setY(headerBottom());
    _presenter->setContainer(_container);
}

void ShopScreen::drawFooter()
{
    _footer = add<MovieClip>("shop.ShopFooter");
    _footer->setName("footer");
    _footer->setScale(_currentScale);
    _footer->setTouchChildren(false);
    _footer->setPosition(UIUtils::currentWidth() / 2, UIUtils::currentHeight() - _footer->height());
    TranslationManager::setText(_footer->textField("categoriesBlue"), "CATEGORIES_TITLE");
    _footer->on(TouchEvent::CLICK, this, &ShopScreen::onFooterTapped);

    // Back to design units, which the pages use: a screen 1200 high, with 150 for the header, 150
    // for the footer and a scale of 1.5, leaves 600. It comes before goToCategory(), whose page
    // reads it while drawing.
    _presenter->setViewHeight((UIUtils::currentHeight() - headerBottom() - _footer->height()) / _currentScale);
    _presenter->goToCategory();
    _footer->gotoAndStop(CATEGORY_TAB_FRAME);
}

void ShopScreen::removedFromStage()
{
    BaseScreen::removedFromStage();
    // Ends the subscriptions that createHeader() started, so later coin changes no longer write to
    // this header.
    _presenter->stopCoinsRefresh();
}

void ShopScreen::onHeaderTapped(const TouchEvent& touch)
{
    // Measured in the header's own units: x = 99 goes back, x = 100 does nothing.
    if (touch.localPoint().x >= BACK_ZONE_WIDTH)
        return;
    SoundManager::instance().play(SoundBundler::SoundClick);
    _presenter->goBackToPreviousScreen();
}

void ShopScreen::onFooterTapped()
{
    SoundManager::instance().play(SoundBundler::SoundClick);
    // Does nothing while the grid shows, though the click has sounded.
    _presenter->goToCategory();
    _footer->gotoAndStop(CATEGORY_TAB_FRAME);
}

}
