#pragma once

#include "platform/display/Sprite.h"

namespace ombrix {

/// The drawn keyboard, which slides in and out as the SoftKeyboard says. A key is named by what it types or does.
class KeyboardView final : public Sprite {
public:
    static constexpr auto NAME = "keyboard";

private:
    enum class Page { Letters, Digits };

    struct Cap;

    void init() override;
    void follow();
    void slide();

    void drawKeys();
    std::vector<std::vector<Cap>> rows() const;
    void addKey(const Cap& cap, const Rect& cell);
    void press(const std::string& name);
    void turnTo(Page page, bool isShifted);
    bool startsSentence() const;

    Size _size;
    Page _page = Page::Letters;
    bool _isShifted = false;

    /// The finger went down on the keyboard, unlike one under which the keyboard has come up.
    bool _hasTouch = false;
};

}
