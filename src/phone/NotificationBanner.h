#pragma once

#include "platform/display/Sprite.h"

namespace ombrix {

/// A notification across the top of the screen, for the native layer. A tap on it opens the app; a newer one takes
/// its place, and it goes away by itself after SHOWN_TIME, as a phone's banner does, so that it never keeps the app's
/// header from its taps for long.
class NotificationBanner final : public Sprite {
public:
    static constexpr auto NAME = "notificationBanner";
    /// In milliseconds.
    static constexpr double SHOWN_TIME = 5000;

    struct Texts {
        std::string title;
        std::string message;
    };

    NotificationBanner(Texts texts, std::function<void()> onTap);

    /// Shows it, in place of any other.
    static void show(Texts texts, std::function<void()> onTap);

    /// The phone's picture characters of a private range as the emoji they stand for.
    static std::string withEmoji(std::string text);

private:
    void init() override;

    Texts _texts;
    std::function<void()> _onTap;
};

}
