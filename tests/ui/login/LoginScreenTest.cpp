/*
 * Plays the login pages as a player would, with taps, typed text and keys on the stage, against a
 * local backend whose answers can be slowed, dropped and counted. The fixture's helpers build on
 * each other: a page is waited for until it shows and then until its slide is over, and a form is
 * filled before it is sent. Tests that need an account put one on the backend first, either by a
 * bare sign-up or by playing and logging out. Success is read from the log of shown screens and
 * from the logged-in profile.
 */
#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/user/KivProfile.h"
#include "logic/controller/SessionController.h"
#include "logic/controller/SettingsController.h"
#include "logic/presentation/TranslationManager.h"
#include "platform/Clock.h"
#include "platform/display/Stage.h"
#include "platform/symbols/MovieClip.h"
#include "server/Server.h"
#include "server/accounts/PasswordPage.h"
#include "support/AppTest.h"

namespace ombrix {
namespace {

// A stage point, not a name, which go() and tap() accept just as well.
constexpr Point BACK_ARROW { 50, 50 };
// Milliseconds waited after a page or pop-up appears. The look-up test also uses half of it to aim
// at the middle of a slide.
constexpr double SLIDE_TIME = 350;

// Holds the steps that the login tests share. Helpers that use ASSERT end only themselves on
// failure, and the test that called them runs on.
class LoginScreenTest : public AppTest {
protected:
    /// Taps, and waits for the page that then slides in.
    void go(const auto& where, const std::string& page)
    {
        // `where` is generic because the tests pass names, points and matches on shown text.
        tap(where);
        awaitPage(page);
    }

    // The first wait ends as soon as the page shows, which is while it still slides. The second
    // lets it come to rest, since a tap or key in mid-slide may be ignored.
    void awaitPage(const std::string& page)
    {
        until(page);
        wait(SLIDE_TIME);
    }

    // Replaces the text of an input. The tap gives it the focus that type() writes to, and the
    // clearing keeps the new text from being added to what a page has kept or filled in.
    void fill(const std::string& input, const std::string& text)
    {
        tap(input);
        find<TextField>(input)->setText("");
        type(text);
    }

    // Sends the form and returns at once, so that the caller decides whether to wait for a pop-up,
    // an offer or the game.
    void logIn(const std::string& email, const std::string& password)
    {
        fill("emailInput", email);
        fill("passwordInput", password);
        tap("logInButton");
    }

    /// Waits for the pop-up with that message, and closes it by a tap beside it.
    void dismiss(const std::string& messageId)
    {
        // The order matters: the pop-up must be there before the input is checked for having made
        // way, and it must have come to rest before the tap beside it can close it. The last wait
        // makes sure that the next step meets the bare page.
        until(saying(TranslationManager::getText(messageId)));
        EXPECT_FALSE(shows("emailInput")) << "a native input lies over the pop-up";
        wait(SLIDE_TIME);
        tap({ 320, 110 });
        until("the page", [] { return popUpCount() == 0; });
    }

    /// The middle of the first letter of those words in the terms line.
    static Point placeOf(std::string_view words)
    {
        // The index of the first match picks the letter, and its box is turned from the field's
        // own coordinates into the stage point that tap() needs. A phrase that begins with a blank
        // gives the place of that blank.
        const auto line = find<TextField>("agreeText");
        return line->localToGlobal(line->charBounds(static_cast<int>(line->text().find(words))).value().center());
    }

    // The mark is a clip whose second frame stands for a valid address, so the frame number is the
    // whole test.
    static bool isMarkedValid() { return find<MovieClip>("emailValidator")->currentFrame() == 2; }

    void expectLoggedIn(const std::string& name)
    {
        // Without this screen nobody may be logged in and Kiv::me() may be null, so the assertion
        // leaves before the name is read. It counts the whole log, so an earlier visit to the
        // screen has to be cleared from it first.
        ASSERT_TRUE(waitUntil([&] { return countLogged("PvpScreen") > 0; }));
        EXPECT_EQ(Kiv::me()->profile()->userName(), name);
    }
};

TEST_F(LoginScreenTest, ANewPlayerSignsUpOnceAfterEachMistakeHasHadItsPopUp)
{
    // Bob must exist beforehand, for the last two mistakes below use his address and his name.
    signUp("bob");
    go("signupEmailButton", "LoginAccountCreationView");

    // Each row holds one mistake beside an otherwise good value, so that its message can come from
    // nothing else. One letter is too short a name, for example, and 26 are too many.
    const std::array<std::string, 3> mistakes[] = {
        { "", "ada", "EMPTY_EMAIL_DESC" },
        { "ada.example.com", "ada", "INVALID_EMAIL_DESC" },
        { "ada@example.com", "kiv_ada", "USERNAME_RESERVED_DESC" },
        { "ada@example.com", "Ada", "USERNAME_FIRST_CHARACTER_DESC" },
        { "ada@example.com", "a", "USERNAME_TOO_SHORT_DESC" },
        { "ada@example.com", std::string(26, 'a'), "USERNAME_TOO_LONG_DESC" },
        { "ada@example.com", "a-b", "USERNAME_FORMAT_DESC" },
        { "bob@example.com", "ada", "USER_ALREADY_EXISTS_DESC" },
        { "ada@example.com", "bob", "USERNAME_ALREADY_TAKEN_DESC" },
    };
    for (const auto& [email, name, message] : mistakes) {
        fill("emailInput", email);
        fill("usernameInput", name);
        // The focus is in the name input by now, and Enter there must send the form as the button
        // does.
        press(Key::Enter);
        until(saying(TranslationManager::getText(message)));
        // For the first row the address is empty, and then no such text may be in view.
        EXPECT_EQ(shows(saying(email)), !email.empty()) << "what was typed stays in view under the pop-up";
        dismiss(message);
        EXPECT_EQ(textOf("emailInput"), email);
        // A refused sign-up must leave nobody logged in.
        EXPECT_FALSE(Kiv::me());
    }

    backend.setLatency(200);
    fill("usernameInput", "ada");
    // Measured once, before the page reacts, so that both taps fall on the same spot.
    const Point button = middleOf("createButton");
    tap(button);
    tap(button);
    expectLoggedIn("ada");
    // Two taps, one account: the second must not send another request while the first is under
    // way.
    EXPECT_EQ(backend.requests("/user/account/create").size(), 1);
    // The mail may go out after the log-in is through, so it is waited for.
    EXPECT_TRUE(waitUntil([&] { return !backend.server().outbox.mailsTo("ada@example.com").empty(); }));
}

TEST_F(LoginScreenTest, AForgottenPasswordIsResetThroughTheMail)
{
    const auto ada = signUp("ada");
    // Gives the account a password to be wrong about, since a sign-up sets none.
    resetPassword(ada.email, "forgotten");
    go("loginButton", "LoginWithEmailView");
    logIn(ada.email, "a wrong guess");
    until(saying(TranslationManager::getText("INVALID_PASSWORD_DESC")));
    // Behind the pop-up the address may be read, but the password must not appear in clear text.
    EXPECT_TRUE(shows(saying(ada.email)));
    EXPECT_FALSE(shows(saying("a wrong guess")));
    dismiss("INVALID_PASSWORD_DESC");

    go("forgotPasswordButton", "LoginForgotPasswordView");
    // The address is carried over from the log-in page, and the mark has to judge it without a key
    // being typed.
    EXPECT_EQ(textOf("emailInput"), ada.email);
    EXPECT_TRUE(isMarkedValid());
    tap("continueButton");
    dismiss("RESET_PASSWORD_EMAIL_SENT_DESC");
    EXPECT_TRUE(shows("emailInput"));
    // Does what the player does on the web page behind the mailed link: it sends the token from
    // the mail together with the new password.
    request({ .target = std::string(server::password_page::PATH),
        .body = encodeForm({ { "token", mailedToken(ada.email) }, { "password", "brand new" } }) });

    go(BACK_ARROW, "LoginWithEmailView");
    EXPECT_EQ(textOf("emailInput"), ada.email);
    EXPECT_EQ(textOf("passwordInput"), "");
    // Nothing is tapped first, so this works only if the page has put the focus into the password
    // input on its return.
    type("brand new");
    press(Key::Enter);
    expectLoggedIn("ada");
}

TEST_F(LoginScreenTest, APlayerWhoNeverChoseAPasswordIsLedToTheLinkThatSetsOne)
{
    // A sign-up asks for no password, and a log-out asks nothing.
    const auto ada = signUp("ada");
    go("loginButton", "LoginWithEmailView");
    logIn(ada.email, "a guess");
    const auto link = TranslationManager::getText("FORGOT_PASSWORD_LABEL");
    until(saying(TranslationManager::getText("INVALID_PASSWORD_DESC")));
    // The message names the link in quotes, so the two texts have to agree word for word for the
    // player to find it.
    EXPECT_THAT(TranslationManager::getText("INVALID_PASSWORD_DESC"), testing::HasSubstr('"' + link + '"'));
    dismiss("INVALID_PASSWORD_DESC");
    // The link is tapped by its words, which proves that the label quoted in the message is really
    // on the page.
    go(saying(link), "LoginForgotPasswordView");
    tap("continueButton");
    dismiss("RESET_PASSWORD_EMAIL_SENT_DESC");
    EXPECT_FALSE(mailedToken(ada.email).empty());

    // The same agreement is checked in each supported language, here for the bare label, without
    // the quotation marks of the check above.
    for (const auto locale : TranslationManager::SUPPORTED_LOCALE) {
        TranslationManager::importTextForLocale(locale);
        EXPECT_THAT(TranslationManager::getText("INVALID_PASSWORD_DESC"),
            testing::HasSubstr(TranslationManager::getText("FORGOT_PASSWORD_LABEL")))
            << locale;
    }
}

TEST_F(LoginScreenTest, AResetWorksAfterALaunchWithoutTheServer)
{
    const auto ada = signUp("ada");
    // The new profile starts with this request failing every time. The faults end only after five
    // seconds, so the steps below run in an app that was launched without its answer.
    backend.dropRequests({ "/client/device/init", LocalBackend::ALWAYS });
    switchProfile("fresh");
    wait(5000);
    backend.clearFaults();

    go("loginButton", "LoginWithEmailView");
    go("forgotPasswordButton", "LoginForgotPasswordView");
    // Typed without a tap, so the page must open with the focus in its empty address input.
    type(ada.email);
    press(Key::Enter);
    dismiss("RESET_PASSWORD_EMAIL_SENT_DESC");
}

TEST_F(LoginScreenTest, TheResetPageSaysInFullWhatItWillSendInEveryLanguage)
{
    for (const auto locale : TranslationManager::SUPPORTED_LOCALE) {
        SettingsController::instance().changeCurrentLanguage(std::string(locale));
        // The pages are opened anew after each change of language, so that their texts are laid
        // out in it.
        screens().showLoginScreen();
        go("loginButton", "LoginWithEmailView");
        go("forgotPasswordButton", "LoginForgotPasswordView");
        const auto description = find<TextField>("activationLink");
        // The field loses a gutter at its top and its bottom, and the text has to fit what is
        // left. The half pixel allows for rounding.
        EXPECT_LE(description->textHeight(), description->height() - 2 * TextField::GUTTER + 0.5) << locale;
    }
}

TEST_F(LoginScreenTest, TheMarkFollowsTheAddressAndAnUnknownOneIsOfferedTheSignUp)
{
    go("loginButton", "LoginWithEmailView");
    // The address lacks the dot and the ending after its host name, so it counts as unfinished.
    type("ada@example");
    EXPECT_FALSE(isMarkedValid());
    tap("logInButton");
    dismiss("INVALID_EMAIL_DESC");
    // Such an address is turned down on the phone, and the server is not asked.
    EXPECT_THAT(backend.requests("/authenticate"), testing::IsEmpty());

    logIn("ada@example.com", "secret");
    EXPECT_TRUE(isMarkedValid());
    const auto offer = saying(TranslationManager::getText("USER_NOT_FOUND_LABEL"));
    until(offer);
    // The offer is tapped by its text, so it has to stand still first.
    wait(SLIDE_TIME);
    go(offer, "LoginAccountCreationView");

    go(BACK_ARROW, "LoginWithEmailView");
    EXPECT_TRUE(shows("passwordInput"));
}

TEST_F(LoginScreenTest, AKnownAccountIsWelcomedBackAndGetsItsAddressFilledIn)
{
    const auto ada = startPlaying("ada");
    SessionController::instance().logOutFromKivAccount();
    awaitPage("LoginPotentialAccountView");
    EXPECT_EQ(textOf("nameEmail"), "ada");

    // The tap is level with the text but in the middle of the stage, so the line must answer there
    // as well.
    go(Point { 320, middleOf("notYou").y }, "LoginStartupView");
    EXPECT_FALSE(shows("backButton"));

    // Both the button and the picture lead to the log-in. Each round restarts the app, and the
    // welcome returns although the player had turned it down before.
    for (const auto* control : { "emailButton", "MockupRoundedMaskedPicture" }) {
        restart();
        awaitPage("LoginPotentialAccountView");
        go(control, "LoginWithEmailView");
        EXPECT_EQ(textOf("emailInput"), ada.email);
        // With the address filled in, the password is all that is missing.
        EXPECT_EQ(Stage::instance().focus(), find("passwordInput"));

        // Going back leads to the start page, not to the welcome, and from there the log-in page
        // must open without the remembered address.
        go(BACK_ARROW, "LoginStartupView");
        go("loginButton", "LoginWithEmailView");
        EXPECT_EQ(textOf("emailInput"), "");
    }
}

TEST_F(LoginScreenTest, AfterAReinstallationTheSharedLoginLogsInWithOneTap)
{
    startPlaying("ada");
    // The folder is noted while the player's profile is in use. The app then moves to another
    // profile, so that the files are not in use when they are deleted, and comes back to find them
    // gone.
    const auto appFiles = Device::instance().cacheDirectory();
    switchProfile("meanwhile");
    std::filesystem::remove_all(appFiles);
    switchProfile("player");
    // Starting to play has already logged a PvpScreen, which would satisfy expectLoggedIn() at
    // once.
    log.clear();

    awaitPage("LoginPotentialAccountView");
    tap("emailButton");
    expectLoggedIn("ada");
}

TEST_F(LoginScreenTest, ALateLookUpDoesNotInterruptAPlayerWhoHasMovedOn)
{
    startPlaying("ada");
    backend.delayAnswers({ "/client/device/init" }, 3000);
    SessionController::instance().logOutFromKivAccount();
    until("LoginStartupView");
    go("signupEmailButton", "LoginAccountCreationView");
    // Longer than the 3000 that the answer is held back, so it arrives while the sign-up page is
    // open.
    wait(5000);
    EXPECT_TRUE(shows("LoginAccountCreationView"));
}

TEST_F(LoginScreenTest, ALookUpThatAnswersWhileThePlayerGoesBackWelcomesThemOnceThePageRests)
{
    startPlaying("ada");
    constexpr double LOOK_UP_TIME = 3000;
    backend.delayAnswers({ "/client/device/init" }, LOOK_UP_TIME);
    const double loggedOutAt = Clock::instance().now();
    SessionController::instance().logOutFromKivAccount();
    until("LoginStartupView");
    go("signupEmailButton", "LoginAccountCreationView");
    // Ends half a slide before the answer is due, so that it comes in the middle of the slide
    // back. The target is 3000 - 175 = 2825 after the log-out; if 900 have passed, 1925 are
    // waited.
    wait(loggedOutAt + LOOK_UP_TIME - SLIDE_TIME / 2 - Clock::instance().now());
    tap(BACK_ARROW);
    // The start page must finish its slide before the welcome follows it.
    awaitPage("LoginStartupView");
    awaitPage("LoginPotentialAccountView");
    EXPECT_EQ(textOf("nameEmail"), "ada");
}

TEST_F(LoginScreenTest, OnlyTheLinksOfTheTermsLineOpenTheLegalPages)
{
    // Neither place belongs to a link. A back button would show that a page has opened all the
    // same.
    tap(placeOf("By"));
    tap(placeOf(" and"));
    wait(SLIDE_TIME);
    EXPECT_FALSE(shows("backButton"));

    go(placeOf("Terms"), "LoginLicensesView");
    EXPECT_THAT(toLower(textOf("legalText")), testing::StartsWith("terms of use"));
    go(BACK_ARROW, "LoginStartupView");
    EXPECT_FALSE(shows("legalText"));

    go("signupEmailButton", "LoginAccountCreationView");
    go(placeOf("Privacy"), "LoginPrivacyPolicyView");
    EXPECT_THAT(toLower(textOf("legalText")), testing::StartsWith("privacy policy"));
    go(BACK_ARROW, "LoginAccountCreationView");

    // A text that arrives after its page has gone stays away.
    backend.setLatency(2000);
    go(placeOf("Terms"), "LoginLicensesView");
    go(BACK_ARROW, "LoginAccountCreationView");
    // The answer takes 2000 and the page was left long before that, so it arrives within this
    // wait.
    wait(3000);
    EXPECT_FALSE(shows("legalText"));

    // One that could not be fetched comes with the network.
    backend.setLatency(0);
    setOnline(false);
    go(placeOf("Terms"), "LoginLicensesView");
    EXPECT_FALSE(shows("legalText"));
    setOnline(true);
    until("legalText");
}

TEST_F(LoginScreenTest, TheFirstPageComesToRestSoThatThePhoneCanSleep)
{
    until("LoginStartupView");
    wait(2000);
    EXPECT_TRUE(find<MovieClip>("coinAnimation")->isPlaying()) << "the coin flips while the player looks";

    wait(3000);
    int paints = 0;
    // Stands as the owner of the listener and is never put on the stage, so it causes no painting
    // itself.
    const auto listener = make<Sprite>();
    Stage::instance().damaged.add(listener.get(), [&] { ++paints; });
    wait(10000);
    // Ten seconds without one damaged area: by now the coin must have stopped as well.
    EXPECT_EQ(paints, 0);
}

TEST_F(LoginScreenTest, TheBackKeyClosesTheKeyboardThenEachPageAndIsThenLeftToThePhone)
{
    useDevice("android");
    // keyDown() returns true for a key that nothing in the app has used, which leaves it to the
    // phone. The sign is turned round here.
    const auto isTaken = [] { return !Stage::instance().keyDown(Key::Back); };
    EXPECT_FALSE(isTaken());

    go("loginButton", "LoginWithEmailView");
    tap("forgotPasswordButton");
    EXPECT_TRUE(isTaken()) << "in mid-slide, where it is ignored";
    awaitPage("LoginForgotPasswordView");

    // Each page takes two presses. The first closes the keyboard by dropping the focus, and the
    // second goes back.
    for (const auto* page : { "LoginWithEmailView", "LoginStartupView" }) {
        EXPECT_TRUE(isTaken());
        EXPECT_FALSE(Stage::instance().focus());
        EXPECT_TRUE(isTaken());
        awaitPage(page);
        // 320 is the middle of the stage, where a page stands after its slide.
        EXPECT_EQ(find(page)->x(), 320);
    }
    EXPECT_FALSE(isTaken());
}

}
}
