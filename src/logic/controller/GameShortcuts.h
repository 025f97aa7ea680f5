#pragma once

#include "logic/Game.h"

namespace ombrix {

// What the controllers reach for most. For source files only.

inline IScreenManager& screens()
{
    return Game::instance().screenManager();
}

inline GameNativeServices& natives()
{
    return Game::instance().natives();
}

}
