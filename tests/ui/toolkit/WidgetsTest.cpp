/*
 * Checks the smaller widgets through what they leave behind: positions after a given number of
 * frames, pixels on the stage, requests sent and callbacks made. Pictures are served by a scripted
 * network, so each test decides when an image arrives or fails. The text inputs pair a native text
 * with drawn parts, and the tests follow both as focus, keyboard and parent change. Frame counts
 * are exact, so a step added to an animation shifts every expectation after it.
 */
#include "platform/native/SoftKeyboard.h"
#include "ui/toolkit/DarkOverlayBackground.h"
#include "ui/toolkit/ElementTransitionAnimation.h"
#include "ui/toolkit/HardwareBackButtonUtil.h"
#include "ui/toolkit/MockupMaskedPicture.h"
#include "ui/toolkit/MockupRoundedImage.h"
#include "ui/toolkit/MockupStageTextfield.h"
#include "ui/toolkit/ToolkitTest.h"

namespace ombrix {

using Transitions = ToolkitTest;

TEST_F(Transitions, MoveByWholeStepsBumpAndEndExactlyOnTheirOffset)
{
    const auto early = stage().add<Sprite>();
    const auto late = make<Sprite>();
    ElementTransitionAnimation transition;
    int doneCount = 0;
    transition.startAnimation(-580, { { early, 8 }, { nullptr, 1 }, { late, 4, 2, true } }, [&] { ++doneCount; });

    frames(2);
    // Steps are whole units: 580 / 8 = 72.5 becomes 72, so two frames give -144.
    EXPECT_EQ(early->y(), -144);
    EXPECT_EQ(late->y(), 0);
    frames(9);
    // Eight steps of 72 reach only -576. The missing 4 are made up when the transition ends.
    EXPECT_EQ(early->y(), -576);
    // The bump carries the sprite 10 past its offset before it settles on -580.
    EXPECT_EQ(late->y(), -590);
    frames(2);
    EXPECT_EQ(doneCount, 0);
    frames();
    EXPECT_EQ(doneCount, 1);
    EXPECT_EQ(early->y(), -580);
    EXPECT_EQ(late->y(), -580);

    transition.startAnimation(100, { { late, 2 } }, [&] { ++doneCount; });
    frames(5);
    // This sprite was never put on the stage. Above it moved along with the other, which is on the
    // stage; alone it neither moves nor gets its callback called.
    EXPECT_EQ(late->y(), -580);
    EXPECT_EQ(doneCount, 1);
}

TEST_F(Transitions, SpendTheBumpsOfAListThatTheCallerSharesAndLetItGoAtAnyTime)
{
    using Slides = std::vector<ElementTransitionAnimation::Slide>;
    const auto cloud = stage().add<Sprite>();
    ElementTransitionAnimation transition;
    // The list is shared rather than copied, so the caller sees the bump being used up.
    const auto slides = std::make_shared<Slides>(Slides { { cloud, 3, 0, true }, { nullptr, 3 } });
    transition.startAnimation(-300, slides);
    frames(9);
    EXPECT_TRUE(slides->at(0).bump);
    frames();
    EXPECT_FALSE(slides->at(0).bump);
    EXPECT_EQ(cloud->y(), -300);

    frames();
    transition.startAnimation(300, slides);
    frames(4);
    // The offset counts from where the sprite stands, so +300 brings it from -300 back to 0. With
    // the bump spent, three steps of 100 are enough.
    EXPECT_EQ(cloud->y(), 0);

    // A list dropped while its bump is still to come is no longer the animation's to change.
    auto dropped = std::make_shared<Slides>(Slides { { cloud, 3, 0, true } });
    transition.startAnimation(-300, dropped);
    // Drops the last reference that the caller has while the slide is still running; the sprite
    // must reach its offset all the same.
    dropped.reset();
    frames(12);
    EXPECT_EQ(cloud->y(), -300);
}

TEST_F(Transitions, OfTheDarkVeilCompleteOnlyAtTheEndOfTheFadeOut)
{
    const auto overlay = stage().add<Sprite>();
    const auto veil = overlay->add<DarkOverlayBackground>();
    const auto future = veil->playAnimation();
    frames(10);
    EXPECT_NEAR(veil->alpha(), 0.8, 1e-6);
    EXPECT_FALSE(future.isComplete());
    veil->exitAnimation();
    // The future of the fade-in is settled only by the fade-out, and carries the parent of the
    // veil.
    EXPECT_EQ(await(future), overlay);

    const auto removed = overlay->add<DarkOverlayBackground>();
    const auto never = removed->exitAnimation();
    // Removing the veil in the middle of its fade-out leaves the future open for good, so nothing
    // that waits for it runs.
    removed->removeFromParent();
    frames(10);
    EXPECT_FALSE(never.isComplete());
}

namespace {

class Pictures : public ToolkitTest {
protected:
    static constexpr auto ADA = "https://pictures.example/ada.png";
    static constexpr auto BOB = "https://pictures.example/bob.png";
    static constexpr Color RED = 0xFF0000;

    static ScriptedTransport& network() { return ScriptedTransport::instance(); }

    /// Twice as wide as it is high.
    void deliver(const char* url)
    {
        // Answers the latest request for this address, so an avatar must have asked for it before.
        // The wait lets the picture be decoded and shown.
        ScriptedTransport::respond(network().last(url), make<BitmapData>(200, 100, RED)->encodePng());
        wait(100);
    }
};

}

TEST_F(Pictures, AreFetchedOnceAndShownRoundInEveryAvatarThatStillWantsThem)
{
    const auto first = stage().add<MockupRoundedMaskedPicture>(ADA, 30);
    const auto second = stage().add<MockupRoundedMaskedPicture>(ADA, 30);
    const auto changed = stage().add<MockupRoundedMaskedPicture>(ADA, 30);
    second->setPosition(100, 0);
    second->setDefaultImageColor(0x0000FF);
    changed->setPosition(200, 0);
    // The first address is given up before its picture arrives, so that late answer must not show
    // here.
    changed->setPictureUrl(BOB);
    EXPECT_EQ(pixelAt(130, 24), Color(0x0000FF));

    deliver(ADA);
    EXPECT_EQ(pixelAt(30, 55), RED);
    EXPECT_EQ(pixelAt(130, 24), RED);
    // This avatar has its centre at (130, 30). The point is about 40 away from it, outside the
    // radius of 30, so the stage shows through.
    EXPECT_EQ(pixelAt(102, 2), stage().color());
    EXPECT_TRUE(changed->showsDefault());
    // The picture is there already, so a newcomer shows it at once and the count of requests below
    // stays at 1.
    EXPECT_FALSE(stage().add<MockupMaskedPicture>(ADA)->showsDefault());
    EXPECT_EQ(network().sent(ADA).size(), 1U);
}

TEST_F(Pictures, ShareTheirLookOnlyWithAvatarsThatShowTheSameFaceAlike)
{
    const auto avatar = stage().add<MockupRoundedMaskedPicture>(ADA, 30);
    stage().add<MockupRoundedMaskedPicture>(BOB, 30);
    deliver(ADA);
    deliver(BOB);
    // Has to hold before the comparisons, as two avatars without a look would otherwise pass for
    // alike.
    ASSERT_NE(avatar->look(), nullptr);

    const std::pair<std::string, std::function<Ref<MockupMaskedPicture>()>> others[] = {
        { "alike", [] { return make<MockupRoundedMaskedPicture>(ADA, 30); } },
        { "tinted if it showed no face",
            [] {
                const auto other = make<MockupRoundedMaskedPicture>(ADA, 30);
                // The default colour plays no part once the face is shown, so this one still
                // counts as alike.
                other->setDefaultImageColor(0x0000FF);
                return other;
            } },
        { "smaller", [] { return make<MockupRoundedMaskedPicture>(ADA, 20); } },
        { "of another face", [] { return make<MockupRoundedMaskedPicture>(BOB, 30); } },
        { "square", [] { return make<MockupMaskedPicture>(ADA, 60); } },
        { "tinted",
            [] {
                const auto other = make<MockupRoundedMaskedPicture>(ADA, 30);
                other->setTint(Tint { 0x0000FF, 0.5 });
                return other;
            } },
        { "with more in it",
            [] {
                const auto other = make<MockupRoundedMaskedPicture>(ADA, 30);
                other->add<Shape>(Rect { 0, 0, 10, 10 }, RED);
                return other;
            } },
    };
    for (const auto& [name, makeOther] : others) {
        const auto other = makeOther();
        const bool isAlike = name == "alike" || name == "tinted if it showed no face";
        EXPECT_EQ(other->look() == avatar->look(), isAlike) << name;
        // A tint or an added child leaves the avatar with no look to share at all, rather than
        // with a different one.
        if (name == "with more in it" || name == "tinted")
            EXPECT_EQ(other->look(), nullptr) << name;
    }
}

TEST_F(Pictures, ThatFailedAreTriedAgainByTheNextAvatar)
{
    const auto first = stage().add<MockupMaskedPicture>(ADA);
    ScriptedTransport::respond(network().last(ADA), "", 404);
    wait(100);
    EXPECT_TRUE(first->showsDefault());

    const auto second = stage().add<MockupMaskedPicture>(ADA);
    // Answers the request that the second avatar made, since a failure isn't remembered as the
    // picture's result.
    deliver(ADA);
    EXPECT_FALSE(second->showsDefault());
}

TEST_F(Pictures, OfPhotosCoverTheirCircleUnstretched)
{
    const auto image = stage().add<MockupRoundedImage>(ADA, 50);
    deliver(ADA);
    // The circle is 100 across. The photo is already 100 high, so it keeps its size and the sides
    // that stick out are cut off, as the point at x 150 shows.
    EXPECT_EQ(image->photoSize(), (Size { 200, 100 }));
    EXPECT_EQ(pixelAt(50, 95), RED);
    EXPECT_EQ(pixelAt(150, 50), stage().color());
}

using Inputs = ToolkitTest;

TEST_F(Inputs, StandOnTheirPlaceholderWhichShowsWithItsMarkWhileTheyAreEmpty)
{
    const auto form = stage().add<Sprite>();
    form->setScale(1.5);
    const auto hint = form->add<TextField>(TextFormat {}, Size { 300, 40 });
    hint->setPosition(20, 110);
    hint->setText("Email");
    const auto mark = form->add<Sprite>();
    const auto input = make<MockupRequiredStageTextfield>();
    input->setCurrentScale(1.5);
    input->setPlaceHolder(hint);
    input->setRequiredIcon(mark);
    form->addChild(input);
    // The place comes from the placeholder and not from the input itself: 20 * 1.5 = 30 across,
    // and 15 above 110 * 1.5 = 165 down.
    EXPECT_EQ(input->stageText().viewport(), (Rect { 30, 150, 300, 97 }));
    EXPECT_EQ(input->stageText().format().size, 52);

    tap({ 100, 180 });
    EXPECT_FALSE(hint->isVisible() || mark->isVisible());
    SoftKeyboard::instance().dismiss();
    // Nothing was typed, so leaving the input brings back both the placeholder and the mark.
    EXPECT_TRUE(hint->isVisible() && mark->isVisible());

    tap({ 100, 180 });
    stage().typeText("ada");
    SoftKeyboard::instance().dismiss();
    EXPECT_FALSE(hint->isVisible());

    form->removeFromParent();
    // The native text has to leave the stage with the form, though only a parent was removed. What
    // was typed survives until it returns.
    EXPECT_FALSE(input->stageText().isAttached());
    stage().addChild(form);
    EXPECT_TRUE(input->stageText().isAttached());
    EXPECT_EQ(input->typedText(), "ada");
}

TEST_F(Inputs, ReportEditsAndEnterAndTakeTheBackKeyOnlyIfAsked)
{
    std::string calls;
    HardwareBackButtonUtil screenKey([&] { calls += "screen "; });
    screenKey.addListener();
    const auto input = stage().add<MockupStageTextfield>();
    input->setChangeFunction([&] { calls += "change "; });
    input->setDoneFunction([&] { calls += "done "; });

    input->stageText().assignFocus();
    stage().typeText("a");
    // The input has no back function yet, so the key goes on to the screen's listener.
    stage().keyDown(Key::Back);
    input->setBackFunction([&] { calls += "back "; });
    input->stageText().assignFocus();
    // Now the input takes the key for itself and the screen hears nothing of it.
    stage().keyDown(Key::Back);
    stage().keyDown(Key::Enter);
    EXPECT_EQ(calls, "change screen back done ");
}

TEST_F(Inputs, DrawTheirTextIntoAPictureWithoutShowing)
{
    const auto field = make<MockupBitmapStageTextfield>(true);
    field->setCurrentScale(1.5);
    // Two full blocks, so that a point inside a character is certain to be filled.
    field->setText("\u2588\u2588");
    stage().addChild(field);

    EXPECT_EQ(field->stageText().format().size, 42);
    EXPECT_EQ(field->convertToBitmapData()->alphaAt(12, 28), 1);
    // The same point on the stage stays empty: the text exists only in the picture made from it.
    EXPECT_EQ(pixelAt(12, 28), stage().color());
}

}
