/*
 * Reads the keyboard's current rectangle at each call, and keeps no copy that could go stale.
 */
#include "phone/extensions/KeyboardExtension.h"

#include "platform/native/SoftKeyboard.h"

namespace ombrix {

KeyboardExtension::KeyboardExtension()
{
    define(this, extension::keyboard::GET_HEIGHT, [] { return SoftKeyboard::instance().rect().height; });
    define(this, extension::keyboard::GET_TOP, [] { return SoftKeyboard::instance().rect().y; });
}

}
