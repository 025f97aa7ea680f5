#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

/// The toast of the tier won last, with its sound. It plays once and then shows nothing, until the next replaces it.
class SouvenirPingView final : public MovieClip {
public:
    /// The picture's box, in the content's units.
    static constexpr Rect ICON_BOX { 152, 43, 62, 62 };

    SouvenirPingView();

private:
    void init() override;
};

}
