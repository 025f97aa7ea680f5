#pragma once

#include "ui/toolkit/HardwareBackButtonUtil.h"

#include "platform/display/Sprite.h"

#include <functional>

namespace ombrix {

class DarkOverlayBackground;
class MovieClip;
class SouvenirViewModel;

/// The detail of one souvenir over its grid: the card with its description and progress, and a header whose top right
/// corner shares it. Any tap beside the card closes it, and so does the back key.
class SouvenirOverlay : public Sprite {
public:
    /// The share button, in stage pixels: right of this x and above `SHARE_ZONE_BOTTOM` times the screen's scale.
    static constexpr double SHARE_ZONE_LEFT = 640 - 130;
    static constexpr double SHARE_ZONE_BOTTOM = 130;

    /// `dismiss` runs once the veil has faded out, before the overlay leaves.
    SouvenirOverlay(Ref<SouvenirViewModel> model, std::function<void()> dismiss);

    /// May be called again while it closes.
    void exit();

protected:
    void init() override;
    /// Makes the picture that is shared.
    virtual void share();

    const SouvenirViewModel& model() const { return *_model; }
    MovieClip& header() const { return *_header; }

private:
    void draw();
    void fillCard();
    void onTap(const TouchEvent& touch);

    Ref<SouvenirViewModel> _model;
    std::function<void()> _dismiss;
    Ref<DarkOverlayBackground> _veil;
    Ref<MovieClip> _card;
    Ref<MovieClip> _header;
    /// A card on its way out takes no further tap.
    bool _isClosing = false;
    HardwareBackButtonUtil _backUtil { [this] { exit(); }, HardwareBackButtonUtil::OVERLAY_PRIORITY };
};

/// An opponent's souvenir, which the player cannot share.
class OpponentSouvenirOverlay final : public SouvenirOverlay {
public:
    using SouvenirOverlay::SouvenirOverlay;

private:
    void init() override;
    void share() override { }
};

}
