#pragma once

#include "nativeExtensions/NativeExtension.h"

namespace ombrix {

/// The ad network's banner. Each time it has loaded it takes the size of what it shows, and its usual place.
class AdBanner : public Owner {
public:
    explicit AdBanner(const std::string& unitId);

    void load();
    void show();
    /// Takes it off the screen.
    void remove();
    /// Whether it loads another advertisement from time to time.
    void setAutorefresh(bool isOn);
    void dispose() { _extension.dispose(); }

    /// In stage pixels, while it is on the screen; otherwise 0.
    double heightOnScreen() const { return _isShown ? _height : 0; }

    Signal<> loaded;
    Signal<> loadingFailed;

private:
    void onStatus(const std::string& code, const std::string& level);

    NativeExtension _extension;
    double _height = 0;
    bool _isShown = false;
};

}
