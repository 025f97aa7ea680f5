#pragma once

#include "ui/login/PotentialAccountViewModel.h"
#include "ui/login/SliderAnimation.h"

namespace ombrix {

class DisplayObject;
class Sprite;

/// The stack of sign-in pages, and every way of getting in. After a success the session takes the screen away.
class LoginPresenter : public Owner {
public:
    /// The pages are laid out in `viewContainer`, in design units. The device's known accounts are looked up at once.
    LoginPresenter(Ref<Sprite> viewContainer, Ref<DisplayObject> backButton);

    /// Carries whether there is a page to go back to.
    Signal<bool> backButtonVisibilityChanged;

    // The stack. While pages slide it takes neither taps nor requests.

    template<std::derived_from<ILoginView> Page>
    void pushView()
    {
        push(make<Page>(*this));
    }

    void dropView(bool withAnimation = true);
    void updateBackButtonVisibility();

    void displaySignUpWithEmail();
    /// An empty address leaves the kept one.
    void displayLogIn(const std::string& email = {});
    void displayForgotPassword(const std::string& email);
    void showTermsOfUse();
    void showPrivacyPolicy();

    /// The address that one page hands to the next. It is forgotten on the start page.
    const std::string& getEnteredEmail() const { return _enteredEmail; }

    /// The most recently used. Only for the welcome-back page, which shows only when there is one.
    PotentialAccountViewModel getPotentialAccount() const;

    /// Checks its form alone, and tells the top page.
    void validateEmail(const std::string& email);

    // The ways in. Each failure has had its pop-up by the time that the page is usable again.

    /// Signs up a person whom the game does not know yet.
    void signInWithFacebook();
    void logIn(const std::string& email, const std::string& password);
    void signUpWithEmail(const std::string& email, const std::string& username);
    void logInWithSSO(const PotentialAccountViewModel& account);
    void resetPassword(const std::string& email);

private:
    using PotentialAccounts = std::vector<Ref<KivPotentialAccount>>;

    void init() override;
    void offerPotentialAccount(const PotentialAccounts& accounts);

    void push(const Ref<ILoginView>& view);
    void slide(const Ref<ILoginView>& left, const Ref<ILoginView>& right, SliderAnimation::Type type);
    void onSlideCompleted();
    void freezeTopView();
    void unfreezeTopView();

    Ref<Sprite> _viewContainer;
    Ref<DisplayObject> _backButton;
    /// From the bottom up.
    std::vector<Ref<ILoginView>> _views;
    SliderAnimation _slideAnim;
    std::string _enteredEmail;
    PotentialAccounts _potentialAccounts;
    /// The accounts came while a page slid, and are offered once it rests.
    bool _isOfferDue = false;
};

}
