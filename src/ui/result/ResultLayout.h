#pragma once

#include "logic/presentation/UIUtils.h"

/// The measures that the result views share, in the design units of the screen's content.
namespace ombrix::ResultLayout {

inline constexpr double CENTER_X = UIUtils::DEFAULT_WIDTH / 2;

inline double screenHeight()
{
    return UIUtils::currentHeight() / UIUtils::widthScale();
}

/// On such a screen, a tablet's for one, the views move closer together.
inline bool isLowHeight()
{
    return screenHeight() < UIUtils::DEFAULT_HEIGHT;
}

/// The same height for the level-up overlay, which has a scale of its own.
inline double overlayHeight()
{
    return UIUtils::currentHeight() / UIUtils::currentScale();
}

}
