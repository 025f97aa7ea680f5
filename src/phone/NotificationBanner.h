#pragma once

#include "platform/display/Sprite.h"

namespace ombrix {

/// A notification across the top of the screen, for the native layer. A tap on it opens the app; a newer one takes
/// its place.
class NotificationBanner final : public Sprite {
public:
    static constexpr auto NAME = "notificationBanner";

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
