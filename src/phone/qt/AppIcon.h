#pragma once

#include <QIcon>

namespace ombrix {

/// A tilted holiday photo on the game's sky.
QIcon appIcon();

}
