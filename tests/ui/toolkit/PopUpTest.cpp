/*
 * Opens the game's pop-ups, taps their buttons and checks how the future that each one returned is
 * settled. Confirming settles it with success, while cancelling or tapping beside the sheet
 * settles it with an error. Most tests go through a helper that lets the slide-in finish first,
 * because buttons are found by where they stand. Others look at the moments in between: the answer
 * before the sheet has gone, the preview before it has faded in, or the time spent offline.
 */
#include "kivsdk/constants/KivSdkErrors.h"
#include "kivsdk/constants/KivSdkFeedback.h"
#include "kivsdk/services/chat/KivMessage.h"
#include "logic/constant/PopUpErrorConstants.h"
#include "logic/constant/PopUpInfoConstants.h"
#include "logic/controller/ShopController.h"
#include "logic/model/Category.h"
#include "logic/presentation/PopUpData.h"
#include "logic/presentation/PopUpViewPresenter.h"
#include "logic/presentation/TranslationManager.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "support/AppTest.h"
#include "ui/toolkit/MockupStageTextfield.h"

namespace ombrix {

using testing::Contains;

namespace {

class PopUps : public AppTest {
protected:
    static constexpr double SLIDE_TIME = 400;

    /// Once it has slid in.
    template<class T>
    Future<T> open(Future<T> popUp)
    {
        // The pop-up was shown when the argument was evaluated, so this only lets time pass until
        // its buttons are in place. The future may still be pending on return.
        wait(SLIDE_TIME);
        return popUp;
    }

    // Shows the pop-up for a freshly unlocked category. With true it waits for Play Now or
    // Dismiss; with false its future succeeds without a tap.
    Future<Unit> unlock(bool canPlayItAfter)
    {
        const auto category = make<Category>(Json { { "id", "1" }, { "name", "Wildlife" }, { "icon", "animals" } });
        return ShopController::instance().showUnlockCategoryPopUp(category, canPlayItAfter);
    }
};

}

TEST_F(PopUps, SucceedOnlyThroughTheirConfirmingButton)
{
    // Shows a new pop-up on each call, as one that has been answered can't be used again.
    const auto question = [&] { return open(screens().showErrorPopUp(KivSdkErrors::USER_NOT_FOUND)); };

    auto answer = question();
    tap(saying("No account found"));
    tap(saying("Sign Up"));
    await(answer);

    answer = question();
    tap(saying("Cancel"));
    awaitError(answer);

    answer = question();
    // A point above the sheet, on none of its buttons, which counts as a refusal.
    tap(Point { 320, 100 });
    awaitError(answer);

    // A code without a translation is shown as it stands. Its OK only acknowledges the error, so
    // the future still fails, unlike the OK of the info pop-up below.
    answer = open(screens().showErrorPopUp("SOME_NEW_CODE"));
    EXPECT_THAT(texts(), Contains("SOME_NEW_CODE"));
    tap(saying("OK"));
    awaitError(answer);

    answer = open(screens().showPopUp(PopUpInfoConstants::RESET_PASSWORD_EMAIL_SENT));
    tap(saying("OK"));
    await(answer);
    EXPECT_EQ(popUpCount(), 0);
}

TEST_F(PopUps, SayInEveryLanguageWhatEachCodeThatCanReachThemMeans)
{
    using namespace KivSdkErrors;
    using namespace PopUpErrorConstants;
    // What the sign-up checks, what the library and the back-ends answer on the paths that show their failures, and
    // the game's own refusals. The phone-number and verification codes belong to flows that this game has none of.
    const std::string codes[] = { KivSdkFeedback::NO_FEEDBACK, KivSdkFeedback::USERNAME_KIV__RESERVED_ERROR,
        KivSdkFeedback::USERNAME_FIRST_CHARACTER_ERROR, KivSdkFeedback::USERNAME_TOO_SHORT_ERROR,
        KivSdkFeedback::USERNAME_TOO_LONG_ERROR, KivSdkFeedback::USERNAME_DEFAULT_FORMAT_ERROR, INVALID_EMAIL,
        USER_ALREADY_EXISTS, USERNAME_ALREADY_TAKEN, UNVERIFIED_USER_ALREADY_EXISTS, USER_NOT_FOUND, INVALID_PASSWORD,
        TOO_FREQUENT_ATTEMPTS, TOO_MANY_EMAILS, REQUIRE_VERIFIED_EMAIL, USERNAME_LOCKED, DEPRECATED_API_VERSION,
        NOT_CONNECTED, AUTHENTICATION_FAILED, UNKNOWN_USER, SERVER_ERROR, REQUEST_TIMEOUT, INVALID_INPUT,
        SERVER_IO_ERROR, FACEBOOK_ERROR, INVALID_FB_TOKEN, CANCELLED_BY_SYSTEM, ACCOUNT_CONFLICT, NOT_EXPECTED_ACCOUNT,
        ALREADY_LINKED, LINKED_TO_ANOTHER_ACCOUNT, NOT_CONNECTED_TO_FACEBOOK, NOT_AVAILABLE, NOT_FOUND, NOT_YOUR_TURN,
        KivMessage::MESSAGE_ERROR_TOO_LARGE, MESSAGE_NOT_PREPARED_FOR_SENDING, MESSAGE_ALREADY_SENT, MATCHING_FAILED,
        DOWNLOAD_IMAGE_ERROR, NOT_ENOUGH_COINS_ERROR, NOT_ENOUGH_COINS_IN_SHOP_ERROR, CHALLENGE_YOURSELF,
        ALREADY_CHALLENGING, TOO_MANY_CHALLENGES_ERROR, TOO_MANY_FACEBOOK_CHALLENGES_ERROR, OPPONENT_NOT_FOUND,
        NO_CATEGORY_FOUND, CANNOT_PAIR_WITH_FACEBOOK_WITHOUT_LOSING_SESSION, MUST_SEND_INVITE_OR_LOSE_PVP,
        TURN_NOT_SENT };
    for (const auto locale : TranslationManager::SUPPORTED_LOCALE) {
        // Replaces the texts in use, so the presenter has to be made anew after each import.
        TranslationManager::importTextForLocale(locale);
        for (const auto& code : codes) {
            const PopUpViewPresenter presenter(PopUpViewPresenter::ERROR_TYPE, code);
            // A missing text would come back as the code itself, as the unknown code in the test
            // above does.
            EXPECT_NE(presenter.getMessage(), code) << locale;
        }
    }
    // Also catches a missing entry that was logged while the presenters were made but doesn't show
    // in the message.
    EXPECT_EQ(countLogged("no entry for key"), 0);
}

TEST_F(PopUps, AnswerTheirCallerWhileTheyAreStillUp)
{
    // Starts at -1 so that a pop-up that never answers is told apart from one that answers when
    // none is left, which would give 0.
    int upWhenAnswered = -1;
    // Counts on success and on error alike, because some of the buttons below confirm and others
    // refuse. It is generic since the pop-ups return futures of different types.
    const auto follow = [&](const auto& answer) {
        const auto count = [&] { upWhenAnswered = popUpCount(); };
        answer.onSuccess(count).onError(count);
    };
    const auto withData = make<SharedImageData>(make<BitmapData>(640, 640));
    // Each entry shows its pop-up only when called, so just one is up at a time and the expected
    // count is 1.
    const std::vector<std::pair<std::function<void()>, std::string>> popUps {
        { [&] { follow(screens().showErrorPopUp(KivSdkErrors::SERVER_ERROR)); }, "errorButton" },
        { [&] { follow(screens().showPopUp(PopUpInfoConstants::RESET_PASSWORD_EMAIL_SENT)); }, "successButton" },
        { [&] { follow(screens().showSharePopUp("image", withData)); }, "saveButton" },
        { [&] { follow(screens().showCheckCubranaUp(PopUpInfoConstants::CONFIRM_BLOCK_USER)); }, "successButton" },
        { [&] { follow(screens().showParlendoPopUp(PopUpInfoConstants::CONFIRM_PARLENDO_REDIRECT)); }, "errorButton" },
    };
    for (const auto& [show, button] : popUps) {
        upWhenAnswered = -1;
        show();
        wait(SLIDE_TIME);
        tap(button);
        // The answer came while the sheet was still up; this gives it the time to slide out.
        wait(SLIDE_TIME);
        EXPECT_EQ(upWhenAnswered, 1) << button;
        EXPECT_EQ(popUpCount(), 0) << button;
    }
}

TEST_F(PopUps, StayWhileOfflineAndGiveTheBackKeyToTheTopOneAlone)
{
    useDevice("android");
    const auto lower = open(screens().showErrorPopUp(KivSdkErrors::SERVER_ERROR));
    const auto upper = open(screens().showPopUp(PopUpInfoConstants::CONFIRM_UNBLOCK_USER));

    // While the device is offline neither button, nor a tap beside the sheet, nor Back may settle
    // or close anything, so both pop-ups are still there after a full slide.
    Device::instance().setOnline(false);
    tap(saying("UNBLOCK"));
    tap(saying("Cancel"));
    tap(Point { 320, 100 });
    press(Key::Back);
    wait(SLIDE_TIME);
    EXPECT_EQ(popUpCount(), 2);

    Device::instance().setOnline(true);
    // One press refuses the upper pop-up only. The lower one stays unanswered even after the upper
    // has had time to leave.
    press(Key::Back);
    awaitError(upper);
    wait(SLIDE_TIME);
    EXPECT_FALSE(lower.isComplete());
}

TEST_F(PopUps, ReportTheirCheckBox)
{
    for (const int ticks : { 0, 1, 2, 3 }) {
        const auto answer = open(screens().showCheckCubranaUp(PopUpInfoConstants::CONFIRM_BLOCK_USER));
        for (int tick = 0; tick < ticks; ++tick) {
            tap("checkBox");
            wait(1000);
        }
        tap(saying("Block"));
        // Every tick flips the box, so it ends up ticked after 1 or 3 taps and clear after 0 or 2.
        EXPECT_EQ(await(answer)->tagStatus(), ticks % 2 == 1);
    }
}

TEST_F(PopUps, OfferOnlyTheShareTargetsThatThePhoneHas)
{
    const auto answer = open(screens().showSharePopUp("image", make<SharedImageData>(make<BitmapData>(400, 900))));
    const auto preview = find("preview")->stageBounds();
    EXPECT_EQ(preview.y, 50);
    // A picture of 400 by 900 is taller than the room above the sheet, so it is fitted between
    // margins of 50 at both ends.
    EXPECT_EQ(preview.bottom(), find("sheet")->y() - 50);

    // This target isn't to be had here, so the tap must leave the pop-up open. Had it answered,
    // the type below would not be that of the save button.
    tap("pinButton");
    wait(SLIDE_TIME);
    tap("saveButton");
    EXPECT_EQ(await(answer)->type(), SharedImageData::CAMERA_TYPE);
}

TEST_F(PopUps, BringTheirPreviewInWithTheVeilAndTakeItAwayAtOnce)
{
    // Not passed through the opening helper, because the preview has to be seen before any time
    // passes.
    const auto answer = screens().showSharePopUp("image", make<SharedImageData>(make<BitmapData>(640, 640)));
    const auto& preview = *find("preview");
    EXPECT_EQ(preview.alpha(), 0);
    wait(SLIDE_TIME);
    EXPECT_EQ(preview.alpha(), 1);

    tap(Point { 320, 100 });
    // Checked without a wait in between: the preview goes at the tap itself and doesn't slide out
    // with the sheet.
    EXPECT_FALSE(preview.isVisible());
    awaitError(answer);
}

TEST_F(PopUps, ForAnUnlockedCategoryWaitForAnAnswerAndLetNoTapThrough)
{
    auto answer = unlock(true);
    // Asked right after showing, so touches in a far corner already end in the pop-up layer and
    // can't reach the screen below.
    EXPECT_TRUE(find<Sprite>("popUpLayer")->contains(*Stage::instance().touchTargetAt({ 20, 20 })));
    // Long enough to show that the pop-up doesn't close by itself while it has a question to ask.
    wait(5000);
    EXPECT_THAT(texts(), Contains("Wildlife"));
    tap(saying("Play Now"));
    await(answer);

    answer = unlock(true);
    wait(5000);
    tap(saying("Dismiss"));
    EXPECT_EQ(awaitError(answer), PopUpErrorConstants::UNLOCK_POPUP_CANCELLED);

    // With nothing to play there is no question, and the future succeeds without a tap.
    await(unlock(false));
    EXPECT_EQ(popUpCount(), 0);
}

TEST_F(PopUps, KeepTheirButtonsClearOfTheBanner)
{
    for (const auto* device : { "iphone", "ipad" }) {
        useDevice(device);
        // The name differs for each device, so the second round doesn't sign up a player who
        // exists already.
        startPlaying(std::string("ada") + device);
        // The banner has to be up before the pop-ups open, or the taps would prove nothing about
        // it.
        until(saying("Ombrix Plus"));

        auto sheet = open(screens().showPopUp(PopUpInfoConstants::CONFIRM_BLOCK_USER));
        // Taps land on the stage at the button's place. If the banner covered it, the button would
        // get no tap and the future would stay open.
        tap(saying("Cancel"));
        awaitError(sheet);
        sheet = open(screens().showPopUp(PopUpInfoConstants::CONFIRM_BLOCK_USER));
        tap(saying("Block"));
        await(sheet);

        auto answer = unlock(true);
        wait(5000);
        tap(saying("Dismiss"));
        EXPECT_EQ(awaitError(answer), PopUpErrorConstants::UNLOCK_POPUP_CANCELLED) << device;
        answer = unlock(true);
        wait(5000);
        tap(saying("Play Now"));
        await(answer);
    }
}

using LowInputs = AppTest;

// The input lies low enough for the keyboard to rise over the spot that was touched. That same
// touch must not also press the key that appears there, so the one later tap gives exactly one
// letter.
TEST_F(LowInputs, GetNoLetterFromTheKeyThatComesUpUnderTheFinger)
{
    const auto input = make<MockupStageTextfield>();
    input->setPosition(200, 750);
    Stage::instance().addChild(input);
    tap(Point { 290, 770 });
    tap("keyboard.a");
    EXPECT_EQ(input->typedText(), "a");
}

}
