#pragma once

#include "base/Geometry.h"
#include "nativeExtensions/NativeExtension.h"

namespace ombrix {

enum class Orientation;

/// Where the soft keyboard will cover the screen, in pixels. iOS has one fixed answer; elsewhere the keyboard is
/// measured while it is up, and the result kept for later runs.
class KeyboardManager : public Singleton<KeyboardManager> {
public:
    KeyboardManager();

    bool hasSavedKeyboardSize() { return getSavedKeyboardRect().has_value(); }

    /// The saved rectangle if it fits the screen, and otherwise a guess.
    Rect getKeyboardRect();

    /// Upright unless an orientation is given. A measured rectangle has no width.
    std::optional<Rect> getSavedKeyboardRect(std::optional<Orientation> orientationToReturn = std::nullopt);

    /// Measures the keyboard. One that is not fully up yet is not saved.
    void saveKeyboardRectToMemory();

    /// Keeps the system from moving the view up when the keyboard opens.
    void disableKeyboardPan();

private:
    const Json& keyboardObject();

    NativeExtension _extension;
    Json _keyboardObject;
};

}
