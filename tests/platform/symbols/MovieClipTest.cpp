/*
 * Builds clips from small XML symbols, advances them with frames() and checks what they show,
 * which scripts run and who owns the children. A new clip stands on frame 1, so frames(2) brings
 * it to frame 3, on the stage or off it. Most tests share the STORY symbol, whose guest comes and
 * goes with the frames. record() hangs a script on a frame that appends its number to seen, which
 * then lists the scripts in the order they ran.
 */
#include "SymbolTest.h"
#include "platform/EventLoop.h"
#include "platform/symbols/SymbolError.h"

namespace ombrix {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The guest exists only on frames 3 to 6. Its x grows by 10 a frame, so it is 50 on frame 5, and
// its y equals the frame number.
constexpr auto STORY = R"(
    <symbol name="S" frames="10">
      <label name="middle" at="5"/><label name="end" at="10"/>
      <holder name="always"/>
      <clip name="guest" from="3" to="6" frames="20" x="3:30 6:60" y="3:3 6:6" ease="linear"><text name="word" w="90"/></clip>
      <holder name="top"/>
    </symbol>)";

class MovieClipTest : public SymbolTest {
protected:
    void record(MovieClip& clip, int frame)
    {
        clip.setFrameScript(frame, this, [this, frame] { seen.push_back(frame); });
    }

    std::vector<int> seen;
};

TEST_F(MovieClipTest, PlaysAndLoopsOffStageWhileNestedClipsKeepTheirOwnTime)
{
    const auto clip = instantiate(STORY);
    frames(2);
    const auto guest = clip->clip("guest");
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(guest->currentFrame(), 1);

    clip->stop();
    frames(4);
    // A stopped parent holds its frame, while the guest inside plays on from 1 to 5.
    EXPECT_EQ(clip->currentFrame(), 3);
    EXPECT_EQ(guest->currentFrame(), 5);

    clip->play();
    // From 3, eight frames lead past 10 and back to 1, where the guest no longer exists.
    frames(8);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_THAT(childNames(*clip), ElementsAre("always", "top"));
}

TEST_F(MovieClipTest, ScriptsRunAfterListenersAndAllAdvancingButBeforeTheEndOfTheFrame)
{
    const auto clip = instantiate(STORY);
    const auto younger = make<MovieClip>("S");
    frames(1);

    std::vector<std::string> steps;
    // Notes the step, the frames of both clips and the number of children, which goes from 2 to 3
    // once the guest has arrived.
    const auto note = [&](const char* step) {
        steps.push_back(
            fmt::format("{} {} {} {}", step, clip->currentFrame(), younger->currentFrame(), clip->numChildren()));
    };
    clip->on(Event::FRAME_END, this, [&] { note("end"); });
    clip->setFrameScript(3, this, [&] { note("script"); });
    clip->on(Event::FRAME, this, [&] { note("listener"); });
    frames(1);
    // The listener still sees the old frame. The script runs only after the younger clip has
    // advanced too, so a script may rely on every clip being on its new frame.
    EXPECT_THAT(steps, ElementsAre("listener 2 2 2", "script 3 3 3", "end 3 3 3"));
}

TEST_F(MovieClipTest, AChildKeepsWhatCodeGaveItUntilItsSpanEnds)
{
    const auto clip = instantiate(STORY);
    clip->add<Sprite>()->setName("added");
    clip->gotoAndStop(4);
    // The guest enters at its place in the symbol's order, and what code added stays on top.
    EXPECT_THAT(childNames(*clip), ElementsAre("always", "guest", "top", "added"));

    const auto guest = clip->clip("guest");
    guest->textField("word")->setText("kept");
    guest->setX(-1);
    guest->setVisible(false);
    clip->gotoAndStop(6);
    ASSERT_EQ(clip->clip("guest"), guest);
    EXPECT_EQ(clip->textField("guest.word")->text(), "kept");
    // Only x was set by code, so only x leaves the timeline. The y still follows its keys and
    // reaches 6.
    EXPECT_EQ(guest->position(), (Point { -1, 6 }));
    EXPECT_FALSE(guest->isVisible());

    clip->gotoAndStop(7);
    EXPECT_EQ(guest->parent(), nullptr);
    // The old guest ended with its span. Coming back makes a new one, with empty text and the x
    // that frame 5 gives it.
    clip->gotoAndStop(5);
    EXPECT_EQ(clip->textField("guest.word")->text(), "");
    EXPECT_DOUBLE_EQ(clip->clip("guest")->x(), 50);
}

TEST_F(MovieClipTest, AKeyedFigureIsDrawnAnewOnlyWhereItsKeysChangeIt)
{
    const auto clip = instantiate(R"(
        <symbol name="S" frames="10">
          <rect w="40" h="1:10 3:30 7:30 9:50" fill="1:red 9:red 10:white"/>
        </symbol>)");
    stage().addChild(clip);
    frames(1);
    std::vector<int> damaged;
    stage().damaged.add(this, [&] { damaged.push_back(clip->currentFrame()); });
    frames(8);
    // The height is the same from frame 3 to 7, so frames 4 to 7 cause no redrawing. It grows on 8
    // and 9, and on 10 only the colour changes.
    EXPECT_THAT(damaged, ElementsAre(3, 8, 9, 10));
    // The listener refers to local variables and the stage outlives them, so it has to go before
    // the test returns.
    stage().damaged.remove(this);
}

TEST_F(MovieClipTest, AChildThatCodeTookAwayStaysWhereCodePutIt)
{
    const auto clip = instantiate(STORY);
    clip->gotoAndPlay(3);
    const auto elsewhere = make<Sprite>();
    elsewhere->addChild(clip->clip("guest"));
    // Frame 8 is past the end of the guest's span, but the clip no longer owns it and must not
    // remove it from its new parent.
    frames(5);
    EXPECT_THAT(childNames(*elsewhere), ElementsAre("guest"));
}

TEST_F(MovieClipTest, AJumpRunsOnlyItsTargetsScriptAndOnlyOnArrival)
{
    const auto clip = instantiate(STORY);
    for (const int frame : { 2, 5, 6, 10 })
        record(*clip, frame);
    // Frame 2 is jumped over, so its script stays silent.
    clip->gotoAndStop("middle");
    EXPECT_THAT(seen, ElementsAre(5));

    // The clip is on frame 5 already, so this is no arrival and the script does not run again.
    clip->gotoAndPlay(5);
    frames(1);
    // A number beyond the end leads to the last frame, 10. Stopped there, the clip does not repeat
    // its script.
    clip->gotoAndStop(99);
    frames(2);
    EXPECT_THAT(seen, ElementsAre(5, 6, 10));
}

TEST_F(MovieClipTest, ScriptsMayJumpAndAttachOrReplaceScripts)
{
    const auto clip = instantiate(STORY);
    record(*clip, 3);
    // The script replaces itself while it runs, so it must stay alive until it returns. The jump
    // leads to 8, whose new script runs within the same frame; then come 9, 10, 1 and 2, where the
    // replacement runs. Frame 3 is never reached.
    clip->setFrameScript(2, this, [&] {
        record(*clip, 2);
        record(*clip, 8);
        clip->gotoAndPlay(8);
    });
    frames(5);
    EXPECT_THAT(seen, ElementsAre(8, 2));
}

TEST_F(MovieClipTest, TheScriptOfFrameOneCanHoldANewClipThere)
{
    const auto clip = instantiate(STORY);
    // The clip is on frame 1 already, yet a script set there still runs before the clip first
    // advances, so it never leaves.
    clip->setFrameScript(1, clip.get(), &MovieClip::stop);
    frames(3);
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(MovieClipTest, AClipMayDestroyItselfInItsOwnScript)
{
    load(STORY);
    for (const bool byJump : { false, true }) {
        // A plain pointer, so that the stage holds the only lasting reference and the removal
        // really destroys the clip.
        auto* clip = stage().add<MovieClip>("S").get();
        const WeakRef<MovieClip> watcher = retain(clip);
        // The clip is still used after its removal, so whoever runs a script must keep the clip
        // alive until the script returns. The two rounds cover both callers: playback and a jump.
        clip->setFrameScript(3, clip, [clip] {
            clip->removeFromParent();
            clip->gotoAndPlay(8);
        });
        if (byJump)
            clip->gotoAndPlay(3);
        frames(4);
        EXPECT_TRUE(watcher.expired());
    }
}

TEST_F(MovieClipTest, DrawnStopsAndLoopsSteerPlaybackAndAStoppedClipLetsTheLoopSleep)
{
    const auto clip = instantiate(R"(<symbol name="S" frames="6" stop="1 3" loop="5"/>)");
    // The symbol stops on 1, so a new clip waits there until told to play, and then runs to the
    // next stop on 3.
    wait(100);
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->play();
    wait(1000);
    EXPECT_EQ(clip->currentFrame(), 3);
    // No pending due time means that a stopped clip does not keep waking the loop.
    EXPECT_EQ(EventLoop::instance().nextDueTime(), std::nullopt);

    // Asking to play from a frame with a stop overrides that stop.
    clip->gotoAndPlay(1);
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 2);
    // After the last frame, playback continues at 5 instead of 1.
    clip->gotoAndPlay(6);
    frames(1);
    EXPECT_EQ(clip->currentFrame(), 5);
}

TEST_F(MovieClipTest, StopChildrenReachesDescendantsAndMasksButNotTheContainer)
{
    const auto clip = instantiate(STORY);
    clip->gotoAndPlay(3);
    // The mask is no child of the guest, so a walk through children alone would miss the clip
    // inside it.
    const auto mask = make<Sprite>();
    const auto inMask = mask->add<MovieClip>("S");
    clip->clip("guest")->setMask(mask);
    const auto deep = clip->add<Sprite>()->add<MovieClip>("S");

    stopChildren(*clip);
    EXPECT_TRUE(clip->isPlaying());
    for (const auto& stopped : { clip->clip("guest"), inMask, deep })
        EXPECT_FALSE(stopped->isPlaying());
}

TEST_F(MovieClipTest, WhatCodeAsksForInVainIsNamedWithFileAndSymbol)
{
    const auto clip = instantiate(STORY);
    EXPECT_THAT(clip->labels(), ElementsAre("middle", "end"));
    // Asking for a frame by label may fail quietly, while jumping to an unknown label throws.
    EXPECT_EQ(clip->frameOf("start"), std::nullopt);

    const auto names = [](const char* what) {
        return ThrowsMessage<std::exception>(AllOf(HasSubstr("test.xml"), HasSubstr("test.S"), HasSubstr(what)));
    };
    EXPECT_THAT([&] { clip->gotoAndStop("start"); }, names("start"));
    // On frame 1 the guest is not there yet, while "top" is there but is not a text field.
    EXPECT_THAT([&] { clip->textField("guest.word"); }, names("guest.word"));
    EXPECT_THAT([&] { clip->textField("top"); }, names("top"));
    EXPECT_THAT([&] { record(*clip, 11); }, names("11"));
}

class StoryView : public MovieClip {
public:
    // The children of frame 1 exist once the base constructor is done, so "top" can be moved here.
    // The guest arrives on frame 3, so touching it is left to a frame script.
    StoryView()
        : MovieClip("test.S")
    {
        child("top")->setX(7);
        setFrameScript(4, this, &StoryView::fill);
    }

private:
    void fill() { textField("guest.word")->setText("filled"); }
};

TEST_F(MovieClipTest, AClassExtendsASymbolFromItsConstructor)
{
    load(STORY);
    const auto view = make<StoryView>();
    frames(3);
    EXPECT_EQ(view->child("top")->x(), 7);
    EXPECT_EQ(view->textField("guest.word")->text(), "filled");
    EXPECT_THAT(view->className(), HasSubstr("StoryView"));
    EXPECT_EQ(make<MovieClip>("S")->className(), "test.S");
}

TEST_F(SymbolTest, ReadingAheadReadsEverySymbolAndLeavesABrokenOneToItsFirstUse)
{
    // The broken symbol stands between two good ones, so a failure must not end the reading of the
    // rest.
    load(R"(
    <symbol name="A"><rect w="10" h="10"/></symbol>
    <symbol name="Broken"><nothing/></symbol>
    <symbol name="B"><use symbol="A"/></symbol>)");
    auto& library = SymbolLibrary::instance();
    library.readAhead();
    // Reading ahead is left to the event loop, so it has to run before the results can be checked.
    EventLoop::instance().runFor(0);
    EXPECT_TRUE(library.isRead("test.A"));
    EXPECT_TRUE(library.isRead("test.B"));
    EXPECT_FALSE(library.isRead("test.Broken"));
    EXPECT_THAT([] { make<MovieClip>("test.Broken"); }, ThrowsMessage<SymbolError>(HasSubstr("nothing")));
}

}
}
