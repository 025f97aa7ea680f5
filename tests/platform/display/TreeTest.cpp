/*
 * Checks the display tree through a live stage: how arrival and departure are announced, how
 * children are found by dotted path, and how size, bounds and clipping follow from drawn content
 * and scale. Sprites from watched() append a sign and their name to the shared string heard, so
 * one comparison shows both who was told and in what order. The string accumulates within a test,
 * so a test that goes on to a second stage empties it with std::exchange first.
 */
#include "platform/display/TextField.h"
#include "support/StageTest.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class TreeTest : public StageTest {
protected:
    Ref<Sprite> watched(const std::string& name)
    {
        const auto sprite = make<Sprite>();
        sprite->setName(name);
        sprite->on(Event::ADDED_TO_STAGE, this, [this](Event& event) { note("+", event); });
        sprite->on(Event::REMOVED_FROM_STAGE, this, [this](Event& event) { note("-", event); });
        return sprite;
    }

    // The stage must still be reachable from the target while its removal is announced, so one
    // check serves both signs.
    void note(const std::string& sign, const Event& event)
    {
        EXPECT_EQ(event.target().stage(), &stage());
        heard += sign + event.target().name();
    }

    std::string heard;
};

TEST_F(TreeTest, TellsAllDescendantsAtOnceOfEveryArrivalAndDeparture)
{
    const auto outer = watched("a");
    const auto inner = outer->addChild(watched("b"));
    inner->addChild(watched("c"));
    const auto other = stage().add<Sprite>();

    stage().addChild(outer);
    EXPECT_EQ(std::exchange(heard, ""), "+a+b+c");
    // A move within the same parent only changes the order, so nobody is told of it.
    stage().addChildAt(outer, 0);
    EXPECT_EQ(heard, "");
    EXPECT_THAT(stage().children(), ElementsAre(outer, other));

    // Both parents are on the stage, yet a change of parent counts as a full departure of the
    // subtree, followed by a full arrival.
    other->addChild(inner);
    EXPECT_EQ(std::exchange(heard, ""), "-b-c+b+c");
    EXPECT_EQ(outer->numChildren(), 0);
    other->removeFromParent();
    EXPECT_EQ(heard, "-b-c");
    EXPECT_EQ(inner->stage(), nullptr);
}

TEST_F(TreeTest, ListenersMayRebuildTheTreeWhileItIsAnnounced)
{
    const auto screen = watched("a");
    screen->addChild(watched("old"));
    // Registered after the listener from watched(), so "+a" is noted before the children change.
    // "old" is gone before its turn and must stay unheard. The raw pointer keeps the listener from
    // owning the very sprite that holds it.
    screen->once(Event::ADDED_TO_STAGE, this, [this, screen = screen.get()] {
        screen->removeChildren();
        screen->addChild(watched("new"));
    });
    // The target is already leaving when it is removed again, which must not produce a second
    // "-a".
    screen->on(Event::REMOVED_FROM_STAGE, this, [](Event& event) { event.target().removeFromParent(); });

    stage().addChild(screen);
    stage().removeChild(screen);
    EXPECT_EQ(heard, "+a+new-a-new");
    EXPECT_EQ(stage().numChildren(), 0);
}

TEST_F(TreeTest, FindsChildrenByPathAndSaysWhatIsMissing)
{
    const auto header = make<Sprite>();
    const auto coins = header->addChild(watched("coins"));
    const auto amount = coins->add<TextField>();
    amount->setName("amount");

    EXPECT_EQ(header->textField("coins.amount"), amount);
    // findChild() answers a failed search with null. textField() throws, even when the child
    // exists but has another type, as "coins" does.
    EXPECT_EQ(header->findChild("coins.amount.more"), nullptr);
    EXPECT_THAT([&] { header->textField("coins"); },
        ThrowsMessage<std::runtime_error>(HasSubstr("Sprite has no TextField named \"coins\"")));
    // The header already contains the coins, so this would close a cycle.
    EXPECT_THROW(coins->addChild(header), std::invalid_argument);
}

TEST_F(TreeTest, BoundsAreLiveAndCountWhatCannotBeSeen)
{
    const auto group = make<Sprite>();
    group->setPosition(7, 7);
    // A sprite without content adds nothing to the bounds, wherever it stands.
    group->add<Sprite>()->setX(900);
    EXPECT_EQ(group->bounds().size(), Size());

    const auto marker = group->add<Shape>(Rect { 0, 0, 1, 1 }, Paint(0x000000, 0));
    const auto hidden = group->add<Sprite>();
    const auto plate = hidden->add<Shape>(Rect { 0, 0, 100, 40 });
    hidden->setVisible(false);
    group->setScale(2);
    // The transparent marker and the invisible plate both count: 100 by 40, doubled, at the
    // group's own position.
    EXPECT_EQ(group->bounds(), (Rect { 7, 7, 200, 80 }));

    // The turned plate spans x from -40 to 0 and y from 0 to 100, the marker x from 0 to 1 and y
    // from 499 to 500. Together that is 41 by 500, doubled to 82 by 1000.
    plate->setRotation(90);
    marker->setY(499);
    EXPECT_NEAR(group->width(), 82, 1e-9);
    EXPECT_NEAR(group->height(), 1000, 1e-9);
}

TEST_F(TreeTest, SettingASizeScalesAndReadsBackExactly)
{
    const auto shape = make<Shape>(Rect { -3, 0, 7, 10 });
    shape->setX(0.1);
    // The zero comes before 61.3 because a scale of 0 must not trap the shape: the new scale has
    // to come from the unscaled width of 7.
    for (const double width : { 640.0, 0.0, 61.3, 1.0 / 3 }) {
        shape->setWidth(width);
        EXPECT_EQ(shape->width(), width);
        EXPECT_DOUBLE_EQ(shape->scaleX(), width / 7);
    }
    EXPECT_EQ(shape->height(), 10);

    shape->setX(std::nan(""));
    EXPECT_EQ(shape->x(), 0.1);
    shape->graphics().clear();
    // With nothing drawn, no scale could give a height of 50, so the scale stays as it was.
    shape->setHeight(50);
    EXPECT_EQ(shape->scaleY(), 1);
}

TEST_F(TreeTest, AScrollRectangleClipsAndShiftsButLeavesTheExtentReadable)
{
    const auto list = stage().add<Sprite>();
    list->setPosition(0, 100);
    list->setScale(2);
    list->graphics().fillRect({ 0, 0, 300, 1000 }, 0xFF0000);
    const auto row = list->add<Sprite>();
    row->graphics().fillRect({ 0, 0, 300, 20 }, 0x00FF00);
    row->setY(500);
    list->setScrollRect(Rect { 0, 490, 300, 100 });

    EXPECT_EQ(list->height(), 200);
    EXPECT_EQ(list->contentBounds().height, 1000);
    // The row lies 10 below the top of the scroll rectangle, so it appears at 100 + 2 * 10 = 120.
    EXPECT_EQ(row->localToGlobal({}), (Point { 0, 120 }));
    EXPECT_EQ(list->globalToLocal({ 0, 100 }), (Point { 0, 490 }));
    EXPECT_EQ(stage().touchTargetAt({ 10, 130 }), row);
    EXPECT_EQ(pixelAt(10, 130), 0x00FF00);
    // The clipped list covers y from 100 to 299. These are the pixels just outside it.
    for (const int y : { 99, 300 }) {
        EXPECT_EQ(stage().touchTargetAt({ 10, static_cast<double>(y) }).get(), &stage());
        EXPECT_EQ(pixelAt(10, y), 0xFFFFFF);
    }
}

}
}
