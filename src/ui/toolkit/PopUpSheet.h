#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

class IPopUpData;
class PopUpViewPresenter;

/// The part of a PopUpView that slides. Its origin is the middle of its top edge.
class PopUpSheet : public MovieClip {
public:
    /// The sheet for a type of pop-up, filled and wired. `data` may be null for a mere message.
    static Ref<PopUpSheet> create(std::string_view type, const PopUpViewPresenter& texts, const Ref<IPopUpData>& data);

    explicit PopUpSheet(std::string_view symbol);

    /// Whether the player confirms, and whether they did so by a tap.
    Signal<bool, bool> answered;

    /// The pop-up is about to leave.
    virtual void willClose() { }

protected:
    /// Gives the child its pressed look. A tap on it runs `action`.
    void wire(std::string_view button, std::function<void()> action);
    void wireAnswer(std::string_view button, bool confirms);
};

}
