/*
 * Drives native text inputs and an HTML view by simulated taps, keys and drags, and checks focus,
 * the on-screen keyboard and the pixels that the views draw. Inputs from addInput() append each of
 * their signals to the shared string heard as a name and an event, so the order across several
 * inputs shows in one comparison. The keyboard is a single shared instance, so tests read its
 * state from there rather than from an input.
 */
#include "platform/Files.h"
#include "platform/display/BitmapData.h"
#include "platform/native/HtmlView.h"
#include "platform/native/NativeTextInput.h"
#include "platform/native/SoftKeyboard.h"
#include "support/StageTest.h"

namespace ombrix {

namespace {

// Has the view draw its viewport into a new picture of that size and counts exact, fully opaque
// matches. Smoothed edges of letters do not count, so a test should ask for a minimum and not for
// an exact number.
int countPixels(const NativeView& view, Color color)
{
    const auto picture
        = make<BitmapData>(static_cast<int>(view.viewport().width), static_cast<int>(view.viewport().height));
    view.drawViewportTo(*picture);
    int count = 0;
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x)
            count += picture->alphaAt(x, y) == 1 && picture->pixel(x, y) == color;
    }
    return count;
}

}

class NativeViewsTest : public StageTest {
protected:
    /// An input 50 high at that height, whose events go to `heard`.
    Ref<NativeTextInput> addInput(const std::string& name, double y, bool isMultiline = false)
    {
        auto input = make<NativeTextInput>(isMultiline);
        input->setViewport({ 0, y, 400, 50 });
        input->attach();
        // The event name is copied into each listener when it is added, since the loop variables
        // are gone by the time a signal fires.
        for (const auto& [signal, event] : { std::pair { &input->focusIn, "in" }, { &input->focusOut, "out" },
                 { &input->changed, "changed" }, { &input->keyboardActivating, "rising" },
                 { &input->keyboardActivated, "up" }, { &input->keyboardDeactivated, "down" } })
            signal->add(this, [this, entry = name + "." + event + " "] { heard += entry; });
        return input;
    }

    // Settles after the tap, so that expectations see the focus and keyboard changes it set off.
    void tapAt(Point point)
    {
        tap(point);
        settle();
    }

    std::string heard;
};

TEST_F(NativeViewsTest, TheKeyboardStaysUpFromOneInputToTheNext)
{
    const auto first = addInput("a", 0);
    const auto second = addInput("b", 100, true);

    tapAt({ 10, 10 });
    // The keyboard takes the bottom of the stage: 704 + 432 = 1136.
    EXPECT_EQ(SoftKeyboard::instance().rect(), (Rect { 0, 704, 640, 432 }));
    // Text set from code is not announced, so no "a.changed" appears below.
    first->setText("silent");
    second->assignFocus();
    // A multiline input takes Enter as a line break and keeps the focus. In a single-line input
    // the same key sends the keyboard down.
    stage().keyDown(Key::Enter);
    tapAt({ 10, 500 });

    EXPECT_EQ(second->text(), "\n");
    // The second input hears its own "rising" and "up" although the keyboard never went down in
    // between. The only "down" comes at the end, from the tap outside both inputs.
    EXPECT_EQ(heard, "a.in a.rising a.up a.out b.in b.rising b.up b.changed b.out b.down ");
    EXPECT_EQ(SoftKeyboard::instance().rect(), Rect());
}

TEST_F(NativeViewsTest, TheKeyboardGoesDownHoweverItsInputIsLost)
{
    Ref<NativeTextInput> input;
    // The functions hold input by reference, so each acts on the fresh input that the loop below
    // puts there, not on one that an earlier way has hidden or detached.
    const std::map<std::string, std::function<void()>> ways {
        { "hidden", [&] { input->setVisible(false); } },
        { "detached", [&] { input->detach(); } },
        { "destroyed", [&] { input.reset(); } },
        { "enter", [] { stage().keyDown(Key::Enter); } },
        { "back", [] { stage().keyDown(Key::Back); } },
        { "destroyed by its own listener",
            [&] {
                // The input is destroyed while its own signal is still being sent, so sending must
                // not touch the input once the listener returns.
                input->changed.add(this, [&] { input.reset(); });
                stage().typeText("x");
            } },
    };
    for (const auto& [way, lose] : ways) {
        input = addInput("a", 0);
        input->assignFocus();
        // Without this check, a keyboard that never rose would pass for one that went down.
        ASSERT_TRUE(SoftKeyboard::instance().isUp());
        lose();
        EXPECT_FALSE(SoftKeyboard::instance().isUp()) << way;
    }
}

TEST_F(NativeViewsTest, ATapElsewhereIsHandledBeforeTheKeyboardGoesDownAndCanKeepItUp)
{
    const auto input = addInput("a", 0);
    const auto button = stage().add<Sprite>();
    button->graphics().fillRect({ 0, 400, 100, 100 }, 0);
    // The click arrives while the input still has the keyboard. Giving the focus back here is what
    // cancels the loss of it; otherwise the tap takes it away once the listener is done.
    button->on(TouchEvent::CLICK, this, [&] {
        EXPECT_TRUE(SoftKeyboard::instance().isUp());
        if (input->text() == "stay")
            input->assignFocus();
    });

    for (const std::string text : { "stay", "go" }) {
        input->setText(text);
        input->assignFocus();
        tapAt({ 50, 450 });
        EXPECT_EQ(input->hasFocus(), text == "stay");
    }
}

TEST_F(NativeViewsTest, TheBackKeyGoesOnToTheStageUnlessTheInputStopsIt)
{
    const auto input = addInput("a", 0);
    int reachedStage = 0;
    stage().on(KeyEvent::DOWN, this, [&] { ++reachedStage; });
    input->assignFocus();
    // Nothing stops this first key, so it is counted on the stage and also ends the focus, which
    // is why the focus is assigned again below.
    stage().keyDown(Key::Back);

    input->keyDown.add(this, [](KeyEvent& event) {
        // The two calls do different work: the first keeps the focus in the input, the second
        // keeps the key from the stage's listener, so the count stays at 1.
        event.preventDefault();
        event.stopPropagation();
    });
    input->assignFocus();
    stage().keyDown(Key::Back);

    EXPECT_EQ(reachedStage, 1);
    EXPECT_TRUE(input->hasFocus());
}

TEST_F(NativeViewsTest, AHiddenInputDrawsIntoAPictureAndRefusesAnAbsurdViewport)
{
    const auto input = addInput("a", 300, true);
    input->setText("Hello\n");
    input->setFormat({ .size = 35, .color = 0xFF0000 });
    input->setVisible(false);

    // A refused viewport must leave the old one in force. The pixel count shows it: a view of 10
    // by 10 could not hold more than 100 pixels.
    EXPECT_FALSE(input->setViewport({ 0, 0, -1, 10 }));
    EXPECT_FALSE(input->setViewport({ 0, 9000, 10, 10 }));
    EXPECT_FALSE(input->setViewport({ NAN, 0, 10, 10 }));
    EXPECT_GT(countPixels(*input, 0xFF0000), 100);
}

TEST_F(NativeViewsTest, AnHtmlViewScrollsByTouchAndReadsNoLocalFile)
{
    const std::string picture = directory.path() / "green.png";
    const std::string style = directory.path() / "green.css";
    ASSERT_TRUE(files::write(picture, make<BitmapData>(40, 40, 0x00FF00)->encodePng()));
    ASSERT_TRUE(files::write(style, "h1 { background-color: #00ff00 }"));
    const auto view = make<HtmlView>();
    // Both local files are green, and the picture is asked for by plain path as well as by file
    // URL, so a single green pixel would reveal that one was read. The blue paragraph stands last,
    // below the visible 150.
    view->loadString(fmt::format(
        R"(<head><link rel="stylesheet" type="text/css" href="file://{1}"/></head><img src="{0}"><img src="file://{0}">)"
        R"(<h1>Terms</h1><h1>of</h1><h1>use</h1><p style="background-color: #0000ff">The end)",
        picture, style));
    view->setViewport({ 0, 0, 200, 150 });
    view->attach();
    EXPECT_EQ(countPixels(*view, 0x00FF00), 0);
    EXPECT_EQ(countPixels(*view, 0x0000FF), 0);

    // Each swipe drags the content up by at most 130, so several are needed to bring the end of
    // the page into view.
    for (int swipe = 0; swipe < 5; ++swipe)
        drag({ 50, 140 }, { 50, 10 });
    EXPECT_GT(countPixels(*view, 0x0000FF), 0);
}

}
