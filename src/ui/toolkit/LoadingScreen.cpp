/*
 * Covers the screen with a half-transparent shape and a turning, labelled wheel, and stops touches
 * from reaching what lies below. The wheel exists only once drawContent() has run, so the methods
 * that use it do nothing before that. Visibility, leaving the stage and a change of language all
 * act on the same wheel.
 */
#include "ui/toolkit/LoadingScreen.h"

#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/Stage.h"
#include "platform/symbols/MovieClip.h"

namespace ombrix {

namespace {

constexpr double VEIL_ALPHA = 0.7;

}

LoadingScreen::LoadingScreen()
{
    _enableScrollCreation = false;
    _enableBackButton = false;
    // With its children out of play, a touch on the veil or the wheel has the screen itself as
    // target, which is what swallowTouch() compares.
    setTouchChildren(false);
    TranslationManager::localeChanged().add(this, &LoadingScreen::showLabel);
    Stage::instance().on(TouchEvent::DOWN, this, &LoadingScreen::swallowTouch, { .capture = true });
}

void LoadingScreen::setVisible(bool isVisible)
{
    BaseScreen::setVisible(isVisible);
    setTurning(isVisible);
    if (isVisible)
        showLabel();
}

void LoadingScreen::drawContent()
{
    const Rect screen { 0, 0, UIUtils::currentWidth(), UIUtils::currentHeight() };
    add<Shape>(screen, Paint(stage()->color(), VEIL_ALPHA));
    _container = _wheel = add<MovieClip>("misc.LoadingWheel");
    _wheel->setScale(_currentScale);
    _wheel->setPosition(screen.center());
    // Catches up with a setVisible() call that came before there was a wheel.
    setTurning(isVisible());
    showLabel();
}

void LoadingScreen::removedFromStage()
{
    BaseScreen::removedFromStage();
    setTurning(false);
}

void LoadingScreen::showLabel()
{
    if (_wheel)
        TranslationManager::setText(_wheel->textField("loadingText"), "LOADING_LABEL");
}

void LoadingScreen::swallowTouch(TouchEvent& touch)
{
    if (&touch.target() == this)
        touch.stopImmediatePropagation();
}

void LoadingScreen::setTurning(bool isTurning)
{
    if (!_wheel)
        return;
    if (isTurning)
        _wheel->play();
    else
        _wheel->stop();
}

}
