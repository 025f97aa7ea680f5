#pragma once

#include "platform/display/TextFormat.h"

#include <QFont>

namespace ombrix {

/// The font that a format asks for, with the fallbacks for other scripts and emoji behind it.
QFont toQFont(const TextFormat& format);

}
