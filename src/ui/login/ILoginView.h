#pragma once

#include "base/Owner.h"

namespace ombrix {

class DisplayObject;

/// A page of the sign-in screen, as its presenter sees it.
///
/// Native inputs and web views lie above everything and cannot move with a page. So a page is frozen while it slides
/// or while a request and its pop-up cover it, and places them anew once it stands still.
class ILoginView {
public:
    virtual ~ILoginView() = default;

    virtual Ref<DisplayObject> displayObject() = 0;

    virtual void freezeStageTexts() { }
    virtual void unfreezeStageTexts() { }

    /// The page has come to rest after a slide.
    virtual void positionTexts() { }

    /// The answer to LoginPresenter::validateEmail().
    virtual void onEmailValidationResult([[maybe_unused]] bool isValid) { }
};

}
