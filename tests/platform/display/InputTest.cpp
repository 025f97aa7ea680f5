/*
 * Checks how touches, keys and turns of the device find their target and travel from there. The
 * fixture nests a button in a panel on the stage, note() hangs listeners on them that write to one
 * string, and a test plays a finger or a key, then compares what take() gives with the expected
 * text. So the expected strings hold the order of delivery as well as the targets. Further tests
 * cover hit testing, cancelling, focus, and objects destroyed in the middle of their own event.
 */
#include "platform/display/TextField.h"
#include "support/StageTest.h"

namespace ombrix {
namespace {

/// A panel with a button on it, on a stage, all three of which note what they hear.
class InputTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        stage().setName("stage");
        // In stage coordinates the panel spans 100 to 500 and the button 150 to 250 each way, so
        // ON_BUTTON lies 10 across and 20 down within the button, and ON_PANEL on the panel alone.
        panel = box(stage(), "panel", { 100, 100, 400, 400 });
        button = box(*panel, "button", { 50, 50, 100, 100 });
    }

    static Ref<Sprite> box(Sprite& parent, const std::string& name, const Rect& rect)
    {
        const auto sprite = parent.add<Sprite>();
        sprite->setName(name);
        sprite->setPosition(rect.topLeft());
        sprite->add<Shape>(Rect { 0, 0, rect.width, rect.height });
        return sprite;
    }

    template<class E>
    void note(DisplayObject& object, const EventType<E>& type, const std::string& word, ListenOptions options = {})
    {
        // The word tells which listener ran, the name which object the event is aimed at: a click
        // on the button heard by the stage is noted as "stage:button". The fixture owns the
        // listener, so that off(this) can take it away.
        object.on(
            type, this, [this, word](E& event) { heard += word + ":" + event.target().name() + " "; }, options);
    }

    void noteAllTouches()
    {
        for (const auto& [type, word] : { std::pair(&TouchEvent::OVER, "over"), { &TouchEvent::OUT, "out" },
                 { &TouchEvent::DOWN, "down" }, { &TouchEvent::MOVE, "move" }, { &TouchEvent::UP, "up" },
                 { &TouchEvent::CLICK, "click" }, { &TouchEvent::RELEASE_OUTSIDE, "outside" } })
            note(stage(), *type, word);
    }

    static std::string targetAt(Point point)
    {
        const auto target = stage().touchTargetAt(point);
        return target ? target->name() : "nothing";
    }

    std::string take() { return std::exchange(heard, ""); }

    static constexpr Point ON_BUTTON { 160, 170 };
    static constexpr Point ON_PANEL { 400, 400 };

    Ref<Sprite> panel;
    Ref<Sprite> button;
    std::string heard;
};

TEST_F(InputTest, AnEventIsCapturedThenReachesItsTargetThenBubblesUntilItIsStopped)
{
    note(stage(), TouchEvent::CLICK, "stage");
    note(*panel, TouchEvent::CLICK, "panel");
    note(*button, TouchEvent::CLICK, "low");
    note(*button, TouchEvent::CLICK, "high", { .priority = 1 });
    note(*button, TouchEvent::CLICK, "never", { .capture = true });
    note(*panel, TouchEvent::CLICK, "caught", { .capture = true });
    note(stage(), TouchEvent::CLICK, "first", { .capture = true });
    tap(ON_BUTTON);
    EXPECT_EQ(take(), "first:button caught:button high:button low:button panel:button stage:button ");

    // Stopping the propagation spares the other listeners of the same object: at priority 2 this
    // one runs before "high" and "low", which still hear the click, while panel and stage do not.
    button->once(TouchEvent::CLICK, this, [](Event& event) { event.stopPropagation(); }, { .priority = 2 });
    tap(ON_BUTTON);
    EXPECT_EQ(take(), "first:button caught:button high:button low:button ");

    const auto stopAtOnce = [](Event& event) { event.stopImmediatePropagation(); };
    // Priority 1 puts this ahead of "caught" on the same panel, and stopping at once silences that
    // one too.
    panel->on(TouchEvent::CLICK, this, stopAtOnce, { .capture = true, .priority = 1 });
    tap(ON_BUTTON);
    EXPECT_EQ(take(), "first:button ");

    panel->off(TouchEvent::CLICK, this, stopAtOnce);
    button->off(this);
    stage().off(TouchEvent::CLICK, this);
    tap(ON_BUTTON);
    EXPECT_EQ(take(), "caught:button panel:button ");
}

TEST_F(InputTest, AFutureTakesTheNextEventOfItsPhaseAndThenStopsListening)
{
    const auto click = nextEvent(*panel, TouchEvent::CLICK);
    const auto caught = nextEvent(*panel, TouchEvent::CLICK, { .capture = true });
    tap(ON_PANEL);
    ASSERT_TRUE(click.isComplete());
    EXPECT_EQ(click.result().getRight().target().name(), "panel");
    EXPECT_FALSE(caught.isComplete()) << "a capturing listener hears only the events of descendants";

    tap(ON_BUTTON);
    ASSERT_TRUE(caught.isComplete());
    EXPECT_EQ(caught.result().getRight().target().name(), "button");
    EXPECT_FALSE(panel->hasListeners(TouchEvent::CLICK));
    EXPECT_EQ(click.result().getRight().target().name(), "panel") << "only the first event counts";
}

TEST_F(InputTest, AFingerMakesItsEventsInOrderAndNoneWhileItIsUp)
{
    noteAllTouches();
    // At half scale the button spans 150 to 200, and the touch, 10 and 20 from its corner on the
    // stage, is at 20 and 40 in its own units.
    button->setScale(0.5);
    button->on(TouchEvent::CLICK, this, [](TouchEvent& touch) {
        EXPECT_EQ(touch.stagePoint(), ON_BUTTON);
        EXPECT_EQ(touch.localPoint(), (Point { 20, 40 }));
    });

    tap(ON_BUTTON);
    stage().touchMove(ON_PANEL);
    EXPECT_EQ(take(), "over:button down:button up:button click:button ");

    // The finger leaves the stage at the left, where the stage itself is the target, and the
    // button that was pressed hears of the release outside it in place of a click.
    drag(ON_BUTTON, { -50, 170 }, 1);
    EXPECT_EQ(take(), "over:button down:button out:button over:stage move:stage up:stage outside:button ");
}

TEST_F(InputTest, SwitchingInputOffDuringUpCancelsTheClick)
{
    note(stage(), TouchEvent::CLICK, "click");
    stage().on(TouchEvent::UP, this, [this] { panel->setTouchable(false); });
    tap(ON_BUTTON);
    EXPECT_EQ(take(), "");
}

TEST_F(InputTest, HitsFollowTheDrawnShapeAndItsMaskButNotItsOpacity)
{
    const auto ring = box(*panel, "ring", {});
    // The circle fills the same square as the button, 150 to 250 on the stage. The point at 155,
    // 155 is about 64 from its middle, beyond the radius of 50, and so falls through to the
    // button.
    ring->graphics().fill(Path::circle({ 100, 100 }, 50), { 0x000000, 0 });
    ring->setAlpha(0);
    EXPECT_EQ(targetAt({ 200, 200 }), "ring");
    EXPECT_EQ(targetAt({ 155, 155 }), "button");

    const auto mask = stage().add<Shape>(Rect { 0, 0, 190, 2000 });
    ring->setMask(mask);
    EXPECT_EQ(targetAt({ 180, 200 }), "ring");
    EXPECT_EQ(targetAt({ 200, 200 }), "button");

    ring->setVisible(false);
    EXPECT_EQ(targetAt({ 180, 200 }), "button");
}

TEST_F(InputTest, RefusedTouchesGoToTheRefusingParentOrPassThrough)
{
    box(stage(), "floor", { 0, 0, 640, 1136 });
    // Adding the panel again raises it above the floor that was just put over it.
    stage().addChild(panel);
    const struct {
        bool buttonEnabled, panelEnabled, panelChildren;
        const char *onButton, *onPanel;
    } cases[] = {
        { false, true, true, "panel", "panel" },
        { true, true, false, "panel", "panel" },
        { true, false, true, "button", "floor" },
        { true, false, false, "floor", "floor" },
    };
    for (const auto& each : cases) {
        button->setTouchEnabled(each.buttonEnabled);
        panel->setTouchEnabled(each.panelEnabled);
        panel->setTouchChildren(each.panelChildren);
        EXPECT_EQ(targetAt(ON_BUTTON), each.onButton);
        EXPECT_EQ(targetAt(ON_PANEL), each.onPanel);
    }

    stage().setTouchChildren(false);
    EXPECT_EQ(targetAt(ON_BUTTON), "stage");
    stage().setTouchEnabled(false);
    EXPECT_EQ(targetAt(ON_BUTTON), "nothing");
}

TEST_F(InputTest, AnObjectMayDestroyItselfAndItsParentInItsClickHandler)
{
    note(stage(), TouchEvent::CLICK, "click");
    const WeakRef<Sprite> watched = button;
    button->on(TouchEvent::CLICK, this, [this](Event& event) {
        button.reset();
        // The exchange clears the fixture's reference and holds the panel until the statement
        // ends. After that it is left to the dispatch to keep the target alive for the next line.
        std::exchange(panel, nullptr)->removeFromParent();
        event.target().setX(1);
    });
    tap(ON_BUTTON);
    EXPECT_EQ(take(), "click:button ");
    EXPECT_TRUE(watched.expired());
}

TEST_F(InputTest, TheNativeLayerLiesOnTopAndKeepsItsTouchesButNotItsKeys)
{
    noteAllTouches();
    note(stage(), KeyEvent::DOWN, "key");
    stage().setTouchChildren(false);
    // The view covers the point of the tap. Its click stays within the native layer, so the
    // stage's touch listeners hear nothing, but the key goes from the focused view up to the
    // stage.
    const auto view = box(stage().nativeLayer(), "view", { 0, 0, 640, 300 });
    note(*view, TouchEvent::CLICK, "own");
    stage().setFocus(view);

    tap(ON_BUTTON);
    stage().keyDown(Key::Back);
    EXPECT_EQ(take(), "own:view key:view ");
}

TEST_F(InputTest, KeysAndTurnsCanBeCancelled)
{
    EXPECT_TRUE(stage().keyDown(Key::Back));
    stage().turnDevice(Orientation::UpsideDown);

    const auto cancel = [](Event& event) { event.preventDefault(); };
    stage().on(KeyEvent::DOWN, this, cancel);
    stage().on(OrientationEvent::CHANGING, this, cancel);
    EXPECT_FALSE(stage().keyDown(Key::Back));
    stage().turnDevice(Orientation::RotatedLeft);
    EXPECT_EQ(stage().orientation(), Orientation::UpsideDown);
}

TEST_F(InputTest, AnEditableFieldTakesTheFocusAndEditsWholeCharacters)
{
    const auto field = panel->add<TextField>(TextFormat { .size = 30 }, Size { 300, 40 });
    field->setName("field");
    field->setEditable(true);
    note(*panel, Event::FOCUS_IN, "in");
    note(*panel, Event::FOCUS_OUT, "out");
    note(*panel, Event::CHANGE, "change");
    field->setText("ab");

    tap(*field);
    tap(ON_PANEL);
    stage().typeText("👍🏽c\nd");
    EXPECT_EQ(take(), "in:field change:field ");

    // From "ab👍🏽c d", in which the line break has become a space, three steps left put the caret
    // after the emoji. Backspace takes it whole, though it is two code points, Enter adds nothing,
    // and Home and Delete take the "a".
    for (const auto key :
        { Key::Left, Key::Left, Key::Left, Key::Backspace, Key::Enter, Key::Home, Key::Delete, Key::End })
        stage().keyDown(key);
    stage().typeText("!");
    EXPECT_EQ(field->text(), "bc d!");

    take();
    panel->removeFromParent();
    EXPECT_EQ(take(), "out:field ");
    EXPECT_EQ(stage().focus(), nullptr);
}

}
}
