/*
 * Drives each image effect by hand, tick by tick, on a plain photo in a container, with no screen
 * or timer involved. Each test follows the same order: start, ticks with a pause or resume among
 * them, then stop, which has to leave the photo as it was. The effects differ in what a pause
 * means: the fade saves up its steps, the blur keeps counting but shows nothing new, the mosaic
 * goes on, and the slide stands still.
 */
#include "ui/quiz/ImageEffects.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "ui/toolkit/ToolkitTest.h"

namespace ombrix {

namespace {

/// A photo of that many pixels, centred on its container's origin, as the quiz screen shows it.
Ref<Sprite> photoOf(int width, int height)
{
    // The container's position is thus the middle of the photo, which the slide's expected
    // positions rely on.
    auto container = make<Sprite>();
    const auto photo = container->add<Bitmap>(make<BitmapData>(width, height, 0x336699));
    photo->setPosition(-width / 2.0, -height / 2.0);
    return container;
}

// Relies on the photo being the container's first child, as photoOf makes it; an effect's own
// layer has to come after it.
Bitmap& photoIn(const Sprite& container)
{
    return static_cast<Bitmap&>(*container.childAt(0));
}

void tick(IImageEffect& effect, Sprite& container, int count)
{
    for (int i = 0; i < count; ++i)
        effect.tick(container);
}

using ImageEffects = ToolkitTest;

TEST_F(ImageEffects, FadeSavesUpItsStepsUnderAFingerAndCatchesUpAtOnce)
{
    const auto container = photoOf(200, 100);
    FadeInEffect fade;
    fade.start(*container);
    EXPECT_EQ(photoIn(*container).alpha(), 0);

    tick(fade, *container, 2);
    fade.pause();
    tick(fade, *container, 3);
    // Only the two ticks before the pause show, at 0.07 each.
    EXPECT_NEAR(photoIn(*container).alpha(), 0.14, 1e-9);
    fade.resume();
    tick(fade, *container, 1);
    // The three saved steps and the new one arrive together: 6 * 0.07 = 0.42.
    EXPECT_NEAR(photoIn(*container).alpha(), 0.42, 1e-9);

    fade.stop(*container);
    EXPECT_EQ(photoIn(*container).alpha(), 1);
}

TEST_F(ImageEffects, BlurSharpensCoarselyThenFinelyAndShowsNothingNewWhilePaused)
{
    const auto container = photoOf(64, 64);
    // Kept to compare by identity: a sharp photo has its own bitmap back, not an equal copy.
    const auto source = photoIn(*container).bitmapData();
    BlurEffect blur;
    blur.start(*container);
    EXPECT_NE(photoIn(*container).bitmapData(), source);

    blur.pause();
    const auto frozen = photoIn(*container).bitmapData();
    tick(blur, *container, 13);
    EXPECT_EQ(photoIn(*container).bitmapData(), frozen);
    blur.resume();
    tick(blur, *container, 1);
    // 32 - 6 * 4 = 8, and 8 - 8 * 1 = 0, which makes 14 ticks: the 13 paused ones counted.
    EXPECT_EQ(photoIn(*container).bitmapData(), source) << "32, six steps of 4 and eight of 1 leave it sharp";

    blur.stop(*container);
    EXPECT_EQ(photoIn(*container).bitmapData(), source);
}

TEST_F(ImageEffects, ABlurWorkedOutBetweenTicksIsTheOneTheNextTickShows)
{
    const auto container = photoOf(64, 64);
    const auto source = photoIn(*container).bitmapData();
    // An edge at x = 32 makes the amount of blur visible; a photo of one colour would look the
    // same at all of them.
    source->fillRect({ 32, 0, 32, 64 }, 0xFA6432);
    BlurEffect blur;
    blur.start(*container);

    // Six steps of 4 from 32, then steps of 1.
    for (const int amount : { 28, 24, 20, 16, 12, 8, 7 }) {
        blur.prepareTick();
        blur.tick(*container);
        const auto expected = source->blurred(amount, amount);
        // Samples from 16 to 44 lie on both sides of that edge.
        for (int x = 16; x < 48; x += 4)
            EXPECT_EQ(photoIn(*container).bitmapData()->pixel(x, 32), expected->pixel(x, 32)) << amount << " at " << x;
    }
    // Worked out under a finger, a tick would show what the finger holds still.
    blur.pause();
    blur.prepareTick();
    const auto held = photoIn(*container).bitmapData();
    blur.tick(*container);
    EXPECT_EQ(photoIn(*container).bitmapData(), held);
    blur.stop(*container);
    EXPECT_EQ(photoIn(*container).bitmapData(), source);
}

TEST_F(ImageEffects, MosaicRefinesUnderAFingerAndIsGoneAtTheFourthTick)
{
    const auto container = photoOf(130, 78);
    MosaicEffect mosaic;
    mosaic.start(*container);
    ASSERT_EQ(container->numChildren(), 2);
    EXPECT_EQ(container->childAt(1)->bounds(), photoIn(*container).bounds());

    // The pause has no effect here: the fourth tick removes the overlay all the same.
    mosaic.pause();
    tick(mosaic, *container, 3);
    EXPECT_EQ(container->numChildren(), 2);
    tick(mosaic, *container, 1);
    EXPECT_EQ(container->numChildren(), 1);
    // Further ticks and the stop find no overlay left and must not remove the photo instead.
    tick(mosaic, *container, 5);
    mosaic.stop(*container);
    EXPECT_EQ(container->numChildren(), 1);
}

TEST_F(ImageEffects, SlidePansToTheRightEdgeAndBackToTheMiddleAndHoldsUnderAFinger)
{
    const double screenWidth = UIUtils::currentWidth();
    // Three screens wide, the photo starts with its middle at 1.5 screens, so its left edge is at
    // 0.
    const auto container = photoOf(static_cast<int>(screenWidth * 3), 100);
    const double width = container->width();
    SlideEffect slide;
    ASSERT_TRUE(slide.hasCustomTimer());
    slide.start(*container);
    EXPECT_EQ(container->x(), width / 2);

    slide.pause();
    tick(slide, *container, 10);
    EXPECT_EQ(container->x(), width / 2);
    slide.resume();

    double leftmost = container->x();
    for (int i = 0; i < static_cast<int>(slide.timerTickCount()); ++i) {
        slide.tick(*container);
        leftmost = std::min(leftmost, container->x());
    }
    // The right edges meet here: one screen less 1.5 gives a middle at -0.5 screens.
    EXPECT_EQ(leftmost, screenWidth - width / 2);
    EXPECT_EQ(container->x(), screenWidth / 2);
}

}

}
