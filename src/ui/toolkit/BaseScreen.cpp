/*
 * Runs a screen's life on the stage: the first arrival draws it step by step, and later ones only
 * restore what leave() let go of. _isOnStage is set before anything else on arrival and cleared
 * first on leaving, so a step that replaces the screen stops the steps after it. Scrolling is
 * taken up again only if it was attached when the screen left.
 */
#include "ui/toolkit/BaseScreen.h"

#include "logic/presentation/FrameRateUtil.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/Stage.h"

namespace ombrix {

BaseScreen::BaseScreen()
    : _currentScale(UIUtils::widthScale())
    , _backUtil([this] { goBack(); })
{
    on(Event::ADDED_TO_STAGE, this, &BaseScreen::arrive);
    on(Event::REMOVED_FROM_STAGE, this, &BaseScreen::leave);
}

void BaseScreen::arrive()
{
    _isOnStage = true;
    if (std::exchange(_isDrawn, true)) {
        returnedToStage();
        return;
    }

    draw();
    restoreBackButton();

    // A screen that was replaced while it drew has gone on to attach its scroller after its release.
    if (!_isOnStage && _scrollController)
        _scrollController->removeScrollControll();
}

void BaseScreen::leave()
{
    _isOnStage = false;
    // Read before removedFromStage(), which detaches the scroller and would make this false.
    _leftScrolling = _scrollController && _scrollController->isAttached();
    removedFromStage();
}

void BaseScreen::draw()
{
    removeChildren();
    // The header is made first because later steps place themselves by headerBottom(), which is 0
    // without it.
    for (const auto step :
        { &BaseScreen::createHeader, &BaseScreen::drawOffCanvas, &BaseScreen::drawBackground, &BaseScreen::drawHeader,
            &BaseScreen::drawContent, &BaseScreen::drawFooter, &BaseScreen::enableScrollController }) {
        if (_isOnStage)
            (this->*step)();
    }
}

void BaseScreen::drawHeader()
{
    if (_header)
        addChild(_header);
}

void BaseScreen::drawContent()
{
    _container = make<Sprite>();
    _container->setScale(_currentScale);
    addShapeForScrolling();
    addChild(_container);
}

void BaseScreen::enableScrollController()
{
    if (!_enableScrollCreation || !_isOnStage)
        return;

    // A repeat call lets go of the old scroller first, so that two do not move the same container.
    if (_scrollController)
        _scrollController->removeScrollControll();
    _scrollController = make<ScrollController>();
    _scrollController->horizontalScrollingEnabled = false;
    _scrollController->lockTopScroll = true;
    _scrollController->addScrollControll(_container, retain(stage()),
        Rect::fromEdges(0, headerBottom(), UIUtils::currentWidth(), UIUtils::currentHeight()));
    FrameRateUtil::enterScrolling();
}

void BaseScreen::removedFromStage()
{
    if (_scrollController) {
        _scrollController->removeScrollControll();
        FrameRateUtil::exitScrolling();
    }
    _backUtil.removeListener();
}

void BaseScreen::returnedToStage()
{
    if (_leftScrolling && _scrollController) {
        _scrollController->reattach();
        FrameRateUtil::enterScrolling();
    }
    restoreBackButton();
}

void BaseScreen::addShapeForScrolling(double y)
{
    // An unseen 1 by 1 shape at y stretches the container's bounds: with y at 805 they reach at
    // least 806.
    _container->add<Shape>(Rect { 0, y, 1, 1 }, Paint(0x000000, 0))->setVisible(false);
}

void BaseScreen::drawWhiteBackground()
{
    _backgroundShape = add<Shape>(Rect { 0, 0, UIUtils::currentWidth(), UIUtils::currentHeight() }, 0xFFFFFF);
    _backgroundShape->setY(headerBottom());
}

void BaseScreen::restoreBackButton()
{
    // A screen that is off the stage must not take the key from the one that replaced it.
    if (_enableBackButton && _isOnStage)
        _backUtil.addListener();
}

double BaseScreen::headerBottom() const
{
    return _header ? _header->y() + _header->height() : 0;
}

// By default a callback serves one press: it is cleared as it is taken, and later presses do
// nothing until another is set.
void BaseScreen::goBack()
{
    // Taken out first, so that the callback may set the next one.
    if (const auto callback = _removeBackCallbackWhenCalled ? std::exchange(_backCallback, {}) : _backCallback)
        callback();
}

}
