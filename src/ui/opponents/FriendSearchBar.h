#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

/// The field that filters an opponent list. It shows a placeholder until it first gets the focus.
class FriendSearchBar final : public MovieClip {
public:
    FriendSearchBar();

    /// In lower case; empty when everybody passes.
    std::string currentFilter() const;
    /// Gives up the focus and shows the placeholder again.
    void reset();

    /// The player has edited the text.
    Signal<> onChange;

private:
    void init() override;
    void dropPlaceholder();

    Ref<TextField> _field = textField("searchFriends");
    bool _hasHadFocus = false;
};

}
