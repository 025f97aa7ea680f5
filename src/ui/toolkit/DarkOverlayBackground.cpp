/*
 * Fades a black shape in and out by changing its alpha once a frame, and reports the end of the
 * fade-out through a shared future. exitAnimation() takes over from a fade-in still under way,
 * starting at whatever alpha that has reached. Leaving the stage runs abandon(), which drops the
 * frame listeners and the future.
 */
#include "ui/toolkit/DarkOverlayBackground.h"

#include "logic/presentation/UIUtils.h"

namespace ombrix {

namespace {

constexpr double FADE_STEP = 0.16;
constexpr double FULL_ALPHA = 0.78;

/// Steps that add up to nothing may leave this much by rounding.
constexpr double UNSEEN_ALPHA = 1e-9;

}

DarkOverlayBackground::DarkOverlayBackground()
    : Shape(Rect { 0, 0, UIUtils::currentWidth(), UIUtils::currentHeight() })
{
    setAlpha(0);
    on(Event::REMOVED_FROM_STAGE, this, &DarkOverlayBackground::abandon);
}

Future<Ref<Sprite>> DarkOverlayBackground::playAnimation()
{
    on(Event::FRAME, this, &DarkOverlayBackground::fadeIn);
    return _future;
}

Future<Ref<Sprite>> DarkOverlayBackground::exitAnimation()
{
    off(Event::FRAME, this, &DarkOverlayBackground::fadeIn);
    on(Event::FRAME, this, &DarkOverlayBackground::fadeOut);
    return _future;
}

void DarkOverlayBackground::fadeIn()
{
    setAlpha(alpha() + FADE_STEP);
    // Four steps give 0.64 and the fifth 0.80, so the fade-in takes five frames and stops slightly
    // above FULL_ALPHA.
    if (alpha() >= FULL_ALPHA)
        off(Event::FRAME, this, &DarkOverlayBackground::fadeIn);
}

void DarkOverlayBackground::fadeOut()
{
    setAlpha(alpha() - FADE_STEP);
    if (alpha() > UNSEEN_ALPHA)
        return;

    // The veil does not keep the completed future, which holds its parent.
    const auto future = _future;
    // abandon() resets the member, so the future is copied first and completed last, when no frame
    // listener is left.
    abandon();
    future.complete(parent() ? retain(parent()) : nullptr);
}

void DarkOverlayBackground::abandon()
{
    off(Event::FRAME, this);
    _future = {};
}

}
