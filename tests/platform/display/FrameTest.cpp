/*
 * Checks what happens in one frame of the stage and when frames run at all: the order of
 * listeners, end of frame and painting, the rate over time, and the rest when nothing changes.
 * Listeners note what they hear in the fixture's steps or ticks, and a test then moves time on
 * with frames() or wait() and compares. Listeners that destroy objects or throw must leave the
 * loop able to go on.
 */
#include "support/StageTest.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

class FrameTest : public StageTest {
protected:
    void count() { ++ticks; }

    int ticks = 0;
    std::vector<std::string> steps;
};

TEST_F(FrameTest, RunsListenersThenClipsThenTheEndOfFrameThenPaints)
{
    const auto offStage = make<Sprite>();
    const auto hidden = stage().add<Sprite>();
    hidden->setVisible(false);
    stage().damaged.add(this, [this] { steps.push_back("paint"); });
    offStage->on(Event::FRAME_END, this, [this] { steps.push_back("end"); });
    offStage->on(Event::RUN_SCRIPTS, this, [this] { steps.push_back("scripts"); });
    hidden->on(Event::ADVANCE, this, [this] { steps.push_back("advance"); });
    hidden->on(Event::FRAME, this, [this] { steps.push_back("frame"); });

    frames();
    EXPECT_THAT(steps, ElementsAre("frame", "advance", "scripts", "end", "paint"));
}

TEST_F(FrameTest, KeepsItsRateWithoutDriftAndChangesItAtRunTime)
{
    stage().on(Event::FRAME, this, [this] { count(); });
    // Ten seconds at 60 a second make 600 frames; intervals rounded to 17 ms would give only 588.
    wait(10'001);
    EXPECT_EQ(std::exchange(ticks, 0), 600);

    stage().setFrameRate(30);
    wait(1000);
    EXPECT_EQ(ticks, 30);
}

TEST_F(FrameTest, AStillStagePaintsNothingAndTheLoopSleeps)
{
    const auto shape = stage().add<Shape>(Rect { 0, 0, 10, 10 });
    const auto hidden = stage().add<Sprite>();
    const auto withinHidden = hidden->add<Shape>(Rect { 0, 0, 10, 10 });
    hidden->setVisible(false);
    shape->on(Event::FRAME, this, [] {});
    auto doomed = make<Sprite>();
    doomed->on(Event::FRAME, this, [] {});
    frames();
    stage().damaged.add(this, [this] { count(); });

    shape->off(Event::FRAME, this);
    doomed.reset();
    wait(100);
    // Neither a setter given the value it already holds nor a move within a hidden parent may
    // damage the stage.
    shape->setX(shape->x());
    withinHidden->setX(5);
    EXPECT_FALSE(EventLoop::instance().nextDueTime());
    EXPECT_EQ(ticks, 0);

    shape->setX(20);
    shape->setY(20);
    wait(100);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(EventLoop::instance().nextDueTime());
}

TEST_F(FrameTest, AnObjectMayDestroyItselfAndOthersInItsFrameListener)
{
    for (int index = 0; index < 2; ++index) {
        auto* sprite = stage().add<Sprite>().get();
        sprite->on(Event::FRAME, sprite, [sprite] {
            stage().removeChildren();
            sprite->setX(1);
        });
    }
    const WeakRef<DisplayObject> first = stage().childAt(0);
    frames(2);
    EXPECT_TRUE(first.expired());
}

TEST_F(FrameTest, GoesOnAfterAListenerHasThrown)
{
    EventLoop::instance().uncaughtError.add(this, [] {});
    stage().once(Event::FRAME, this, [] { throw std::runtime_error("broken"); });
    stage().on(Event::FRAME_END, this, [this] { count(); });
    // The frame whose listener throws does not reach its end, so of the three frames that fit into
    // 60 ms two are counted.
    wait(60);
    EXPECT_EQ(ticks, 2);
}

}
}
