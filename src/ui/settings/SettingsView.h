#pragma once

#include "ui/toolkit/BaseScreen.h"

namespace ombrix {

class MovieClip;
class SettingsPresenter;

/// What the pages of the settings screen share: a header that leads back, and a way back that waits while a page
/// slides. The back key leaves as the header does, without the click.
class SettingsView : public BaseScreen {
protected:
    explicit SettingsView(SettingsPresenter& presenter);

    SettingsPresenter& presenter() const { return _presenter; }

    /// Where the header and the back key lead.
    virtual void leave() = 0;
    /// Whether a tap at that point of the header, in its own units, leads back. Anywhere, unless a page says otherwise.
    virtual bool isOnBackZone(Point) const { return true; }

    /// A header of that symbol, at the screen's scale, whose taps lead back.
    Ref<MovieClip> makeHeader(std::string_view symbol);
    /// The header of every page below the root list, with its title.
    Ref<MovieClip> makeDefaultHeader(std::string_view titleId, bool isCentred = true);

    /// The click, then the action: for every control of the pages.
    template<std::derived_from<Owner> Self>
    void onTap(const Ref<DisplayObject>& control, Self* owner, void (Self::*action)())
    {
        control->on(TouchEvent::CLICK, owner, [owner, action] {
            playClick();
            (owner->*action)();
        });
    }

    static void playClick();

    /// The row's `pressed` clip rests on frame 1, and shows frame 2 while a finger is on the row (on Android only).
    void registerPressed(const Ref<Sprite>& row, const Ref<MovieClip>& pressed);

private:
    void onHeaderTapped(const TouchEvent& touch);
    void back();

    SettingsPresenter& _presenter;
};

}
