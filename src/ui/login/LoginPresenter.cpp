/*
 * Keeps the sign-in pages as a stack and passes their requests to the session and the account
 * service. Pages enter through push() and leave through dropView(); both can start a slide, and
 * onSlideCompleted() then gives back touch and the back button. While a slide runs, further pushes
 * and drops are ignored, which is why accounts that arrive meanwhile wait in _isOfferDue. Requests
 * that freeze the top page thaw whichever page is on top when the answer comes.
 */
#include "ui/login/LoginPresenter.h"

#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/login/LoginService.h"
#include "logic/Logger.h"
#include "logic/controller/SessionController.h"
#include "logic/presentation/UIUtils.h"
#include "ui/login/LoginAccountCreationView.h"
#include "ui/login/LoginForgotPasswordView.h"
#include "ui/login/LoginLicensesView.h"
#include "ui/login/LoginPotentialAccountView.h"
#include "ui/login/LoginWithEmailView.h"

namespace ombrix {

namespace {

/// Pages are drawn around their vertical axis.
constexpr double RESTING_X = UIUtils::DEFAULT_WIDTH / 2;

}

LoginPresenter::LoginPresenter(Ref<Sprite> viewContainer, Ref<DisplayObject> backButton)
    : _viewContainer(std::move(viewContainer))
    , _backButton(std::move(backButton))
{
}

void LoginPresenter::init()
{
    _slideAnim.completed.add(this, &LoginPresenter::onSlideCompleted);
    Kiv::loginService().getPotentialAccounts().onSuccess(this, &LoginPresenter::offerPotentialAccount);
}

void LoginPresenter::offerPotentialAccount(const PotentialAccounts& accounts)
{
    _potentialAccounts = accounts;
    // A page pushed during a slide would be lost.
    _isOfferDue = _slideAnim.isPlaying();
    // Offered only over the start page, so a player who has gone on to another page is not
    // interrupted. If the accounts come while the sign-up page slides in, two pages are stacked at
    // the end and nothing is offered.
    if (!_isOfferDue && !accounts.empty() && _views.size() == 1)
        pushView<LoginPotentialAccountView>();
}

PotentialAccountViewModel LoginPresenter::getPotentialAccount() const
{
    return PotentialAccountViewModel(_potentialAccounts.at(0));
}

void LoginPresenter::push(const Ref<ILoginView>& view)
{
    if (_slideAnim.isPlaying())
        return;

    const auto page = view->displayObject();
    // Set before addChild(), because a page may choose its own x once it is on the stage, as
    // LoginLicensesView does.
    page->setX(RESTING_X);
    _viewContainer->addChild(page);
    // Centres the page in design units: a screen height of 1200 at a scale of 1.5 is 800 units, so
    // a page 600 high gets y = 100.
    page->setY((UIUtils::currentHeight() / _viewContainer->scaleY() - page->height()) / 2);

    _views.push_back(view);
    if (_views.size() > 1)
        slide(_views[_views.size() - 2], view, SliderAnimation::LEFT_TO_RIGHT_TYPE);
    else
        updateBackButtonVisibility();
}

void LoginPresenter::dropView(bool withAnimation)
{
    // The bottom page is never dropped, so _views.back() stays valid after the pop.
    if (_slideAnim.isPlaying() || _views.size() < 2)
        return;

    _backButton->setVisible(false);
    const auto dropped = _views.back();
    _views.pop_back();
    // The page below left the container when it was slid out, so it has to be put back first.
    const auto revealed = _viewContainer->addChild(_views.back()->displayObject());
    if (_views.size() == 1)
        _enteredEmail.clear();

    if (withAnimation)
        return slide(_views.back(), dropped, SliderAnimation::RIGHT_TO_LEFT_TYPE);
    dropped->displayObject()->removeFromParent();
    // Without a slide the page would stay one width to the left, where the slide forward left it.
    revealed->setX(RESTING_X);
    updateBackButtonVisibility();
}

void LoginPresenter::slide(const Ref<ILoginView>& left, const Ref<ILoginView>& right, SliderAnimation::Type type)
{
    _viewContainer->setTouchable(false);
    _slideAnim.play(left, right, type);
}

void LoginPresenter::onSlideCompleted()
{
    Logger::info("[Screen] Show page", _views.back()->displayObject()->className());
    _viewContainer->setTouchable(true);
    updateBackButtonVisibility();
    // Comes last, because the push may start a new slide that turns touch off again.
    if (_isOfferDue)
        offerPotentialAccount(_potentialAccounts);
}

void LoginPresenter::updateBackButtonVisibility()
{
    _backButton->setVisible(_views.size() > 1);
    // Dispatched even when nothing has changed, so listeners must bear repeats.
    backButtonVisibilityChanged.dispatch(_backButton->isVisible());
}

void LoginPresenter::displaySignUpWithEmail()
{
    pushView<LoginAccountCreationView>();
}

void LoginPresenter::displayLogIn(const std::string& email)
{
    if (!email.empty())
        _enteredEmail = email;
    pushView<LoginWithEmailView>();
}

void LoginPresenter::displayForgotPassword(const std::string& email)
{
    // Unlike in displayLogIn(), an empty address replaces the kept one.
    _enteredEmail = email;
    pushView<LoginForgotPasswordView>();
}

void LoginPresenter::showTermsOfUse()
{
    pushView<LoginLicensesView>();
}

void LoginPresenter::showPrivacyPolicy()
{
    pushView<LoginPrivacyPolicyView>();
}

void LoginPresenter::validateEmail(const std::string& email)
{
    Kiv::accountService().validateEmail(email).onResult(
        this, [this](const Either<Json>& result) { _views.back()->onEmailValidationResult(result.isRight()); });
}

void LoginPresenter::signInWithFacebook()
{
    SessionController::instance().logInWithFacebook().onError([](const Error& error) {
        // Only an unknown user leads on to a sign-up; other errors are not handled here.
        if (error == KivSdkErrors::USER_NOT_FOUND)
            SessionController::instance().signUpWithFacebook();
    });
}

void LoginPresenter::logIn(const std::string& email, const std::string& password)
{
    freezeTopView();
    SessionController::instance()
        .logInWithKivAccount(email, password)
        .onError(this, &LoginPresenter::unfreezeTopView)
        .onSuccess(this, &LoginPresenter::displaySignUpWithEmail);
}

void LoginPresenter::signUpWithEmail(const std::string& email, const std::string& username)
{
    freezeTopView();
    SessionController::instance().signUpWithEmail(email, username).onResult(this, &LoginPresenter::unfreezeTopView);
}

void LoginPresenter::logInWithSSO(const PotentialAccountViewModel& account)
{
    SessionController::instance().logInWithSSO(account.model()).onError(this, &LoginPresenter::unfreezeTopView);
}

void LoginPresenter::resetPassword(const std::string& email)
{
    freezeTopView();
    SessionController::instance().sendResetPassword(email).onResult(this, &LoginPresenter::unfreezeTopView);
}

void LoginPresenter::freezeTopView()
{
    _views.back()->freezeStageTexts();
}

void LoginPresenter::unfreezeTopView()
{
    _views.back()->unfreezeStageTexts();
}

}
