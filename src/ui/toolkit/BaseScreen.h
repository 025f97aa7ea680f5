#pragma once

#include "platform/display/Sprite.h"
#include "ui/toolkit/HardwareBackButtonUtil.h"
#include "ui/toolkit/ScrollController.h"

namespace ombrix {

/// A full screen, or a page of one. It draws itself when it first reaches the stage, scrolls below its header and takes
/// the back key for as long as it is there.
///
///     ShopScreen::ShopScreen() { _backCallback = [this] { _presenter->back(); }; }
///     void ShopScreen::createHeader() { _header = makeHeader(); }
///     void ShopScreen::drawContent()
///     {
///         BaseScreen::drawContent();
///         _container->setY(headerBottom());
///         _container->add<MovieClip>("shop.Shelf");
///     }
class BaseScreen : public Sprite {
public:
    BaseScreen();

protected:
    /// Runs once: the seven steps below, in their order.
    virtual void draw();

    virtual void createHeader() { }
    virtual void drawOffCanvas() { }
    virtual void drawBackground() { }
    /// Adds `_header`, if there is one.
    virtual void drawHeader();
    /// Adds an empty `_container`, at `_currentScale`.
    virtual void drawContent();
    virtual void drawFooter() { }
    /// Lets a drag anywhere scroll `_container`, as large as it is now.
    virtual void enableScrollController();

    /// Lets go of the scroller and the back key. An override calls the base.
    virtual void removedFromStage();
    /// The screen is shown again and is not drawn anew: scroller and back key are as they were when it left. An
    /// override calls the base.
    virtual void returnedToStage();

    /// Makes the scrolled content reach down to `y`.
    void addShapeForScrolling(double y = 0);
    /// From the header down.
    void drawWhiteBackground();
    /// Takes the back key again, after a page or panel that held it. Does nothing for a screen that has been replaced.
    void restoreBackButton();

    /// In stage pixels; 0 without a header.
    double headerBottom() const;

    /// False from the moment that the screen is replaced, which may happen inside its own draw() or handlers.
    bool isOnStage() const { return _isOnStage; }

    double _currentScale;
    Ref<Sprite> _header;
    Ref<Sprite> _container;
    Ref<Shape> _backgroundShape;

    Ref<ScrollController> _scrollController;
    bool _enableScrollCreation = true;

    /// When false the key is left to the phone, which closes the app.
    bool _enableBackButton = true;
    std::function<void()> _backCallback;
    bool _removeBackCallbackWhenCalled = true;
    HardwareBackButtonUtil _backUtil;

private:
    void arrive();
    void leave();
    void goBack();

    bool _isDrawn = false;
    bool _isOnStage = false;
    bool _leftScrolling = false;
};

}
