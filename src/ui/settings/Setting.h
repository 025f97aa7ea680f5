#pragma once

#include "platform/symbols/MovieClip.h"

#include <functional>

namespace ombrix {

class ScrollController;

/// One switch of the options page, on a row whose `slider` flips at a tap or follows a sideways drag. A drag that is
/// more upright than sideways is left to the page's scrolling.
class Setting : public Owner {
public:
    static constexpr int TO_LEFT = -1;
    static constexpr int TO_RIGHT = 1;

    /// The callback hears each new value.
    Setting(Ref<MovieClip> element, std::string_view label, bool value, std::function<void(bool)> valueCallback = {});

    bool value() const { return _value; }
    void setText(std::string_view label);
    /// The page's scroller, which stands still while the switch is dragged sideways.
    void setScrollController(Ref<ScrollController> scrollController)
    {
        _scrollController = std::move(scrollController);
    }

protected:
    const Ref<MovieClip>& element() const { return _element; }

private:
    void init() override;
    void onPress(const TouchEvent& touch);
    void onMove(const TouchEvent& touch);
    void onRelease();
    void onTap();
    void change(bool value);

    bool _value;
    Ref<MovieClip> _element;
    Ref<MovieClip> _slider;
    std::function<void(bool)> _valueCallback;
    WeakRef<ScrollController> _scrollController;
    bool _isDragging = false;
    bool _scrollLockedHorizontaly = false;
    /// Set by a drag that has set the switch, so that the tap at its end does not flip it back.
    bool _swallowsNextTap = false;
    Point _touchPoint;
};

/// A switch with a line of explanation below its label.
class DescriptionSetting final : public Setting {
public:
    DescriptionSetting(Ref<MovieClip> element, std::string_view label, std::string_view description, bool value);

    void setSubText(std::string_view description);

private:
    void placeSubText();
};

}
