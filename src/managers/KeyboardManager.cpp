/*
 * Answers where the soft keyboard will be, from a fixed rectangle on iOS and from a stored
 * measurement elsewhere. saveKeyboardRectToMemory() takes the measurement and writes it to both
 * the member and the storage; keyboardObject() reads it back on first use.
 */
#include "managers/KeyboardManager.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/natives/IStorageManager.h"
#include "logic/DeviceUtil.h"
#include "logic/Logger.h"
#include "logic/presentation/UIUtils.h"
#include "platform/Extensions.h"
#include "platform/display/Stage.h"

namespace ombrix {

namespace {

namespace keyboard = extension::keyboard;

constexpr auto STORAGE_KEY = "keyboardSizeObject";
constexpr auto PORTRAIT = "portrait";
constexpr auto LANDSCAPE = "landscape";

/// On a screen of 640 by 1136.
constexpr Rect IOS_KEYBOARD { 0, 704, 640, 432 };

// Shares of the screen's height.
constexpr double FALLBACK_HEIGHT = 0.35;
constexpr double MIN_HEIGHT = 0.1;

}

KeyboardManager::KeyboardManager()
    : Singleton("KeyboardManager is a singleton, don't call its constructor directly!")
    , _extension(keyboard::ID)
{
}

Rect KeyboardManager::getKeyboardRect()
{
    const double screenHeight = UIUtils::currentHeight();
    // The bottom edge must lie on the screen. The iOS rectangle ends at 704 + 432 = 1136, so a
    // lower screen gets the guess: at a height of 1000, a keyboard of 350 starting at 650.
    if (const auto saved = getSavedKeyboardRect(); saved && saved->y + saved->height <= screenHeight)
        return *saved;
    return { 0, screenHeight * (1 - FALLBACK_HEIGHT), UIUtils::currentWidth(), screenHeight * FALLBACK_HEIGHT };
}

std::optional<Rect> KeyboardManager::getSavedKeyboardRect(std::optional<Orientation> orientationToReturn)
{
    if (DeviceUtil::isiOS())
        return IOS_KEYBOARD;

    // Without an orientation both comparisons are false, which selects portrait.
    const bool isLandscape
        = orientationToReturn == Orientation::RotatedLeft || orientationToReturn == Orientation::RotatedRight;
    const Json& rect = member(keyboardObject(), isLandscape ? LANDSCAPE : PORTRAIT);
    if (!rect.is_object())
        return std::nullopt;
    return Rect { numberAt(rect, "x"), numberAt(rect, "y"), numberAt(rect, "width"), numberAt(rect, "height") };
}

void KeyboardManager::saveKeyboardRectToMemory()
{
    if (DeviceUtil::isiOS())
        return;
    const Json height = _extension.callOnAnyPlatform(keyboard::GET_HEIGHT);
    const Json top = _extension.callOnAnyPlatform(keyboard::GET_TOP);
    if (!height.is_number() || !top.is_number()) {
        Logger::error("saveKeyboardRectToMemory failed");
        return;
    }
    // On a screen 1000 high, a keyboard of 90 is a share of 0.09 and is rejected, leaving the
    // earlier measurement in place.
    if (toNumber(height) / UIUtils::currentHeight() < MIN_HEIGHT) {
        Logger::warn("Native Keyboard still not right size");
        return;
    }

    Json measured = { { PORTRAIT, { { "x", 0 }, { "y", top }, { "width", 0 }, { "height", height } } } };
    // The stored object is replaced as a whole, so a landscape entry has to be copied over before
    // the assignment below or it would be lost.
    if (const Json& landscape = member(keyboardObject(), LANDSCAPE); landscape.is_object())
        measured[LANDSCAPE] = landscape;
    _keyboardObject = std::move(measured);
    Kiv::storage().storeObject(STORAGE_KEY, _keyboardObject);
}

void KeyboardManager::disableKeyboardPan()
{
    _extension.callOnAnyPlatform(keyboard::ADJUST_NOTHING);
}

const Json& KeyboardManager::keyboardObject()
{
    if (_keyboardObject.is_null())
        _keyboardObject = Kiv::storage().loadObject(STORAGE_KEY);
    return _keyboardObject;
}

}
