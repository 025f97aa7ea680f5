#pragma once

#include "platform/symbols/MovieClip.h"
#include "ui/login/ILoginView.h"

namespace ombrix {

class LoginPresenter;

/// What the sign-in pages share. Each is a symbol, belongs to the presenter and calls nothing else.
class LoginPage : public MovieClip, public ILoginView {
public:
    Ref<DisplayObject> displayObject() final { return retain(this); }

protected:
    static constexpr auto BOLD_FONT = "FreightSans Bold";

    LoginPage(std::string_view symbol, LoginPresenter& presenter);

    LoginPresenter& presenter() const { return _presenter; }

    static void playClick();

    /// The action with the click before it.
    static std::function<void()> withClick(std::function<void()> action);

    void translate(std::string_view fieldPath, std::string_view textId);

    /// A tap on that button or text plays the click and runs the action.
    void onTap(std::string_view path, std::function<void()> action);

    /// Writes the line whose two links lead to the terms of use and the privacy policy.
    void drawTermsLine(std::string_view fieldPath);

private:
    LoginPresenter& _presenter;
};

}
