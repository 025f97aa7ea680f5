#pragma once

#include "platform/display/Sprite.h"

namespace ombrix {

/// The system's alert, for the native layer. It takes every touch and key until its button, Enter or Back closes it.
class AlertView final : public Sprite {
public:
    static constexpr auto NAME = "alert";

    struct Texts {
        std::string title;
        std::string message;
        std::string button;
    };

    explicit AlertView(Texts texts);

private:
    void init() override;
    void addButton(Sprite& panel, double top);
    void onKey(KeyEvent& event);
    void close();

    Texts _texts;
};

}
