#pragma once

#include "ui/toolkit/PopUpSheet.h"

namespace ombrix {

/// A row of share targets, for a phone that has no share sheet of its own. The choice is noted in the pop-up's data.
class ShareSheet : public PopUpSheet {
public:
    /// `id` tells what is shared: "username", "score", or else a photo.
    static Ref<ShareSheet> create(std::string_view id, Ref<IPopUpData> data);

    ShareSheet(std::string_view symbol, Ref<IPopUpData> data);

protected:
    /// A target that the phone lacks is dimmed, and takes no taps.
    void offer(std::string_view button, bool isAvailable, std::function<void()> action);
    void offerTarget(std::string_view button, bool isAvailable, const char* target);

    Ref<IPopUpData> _data;
};

}
