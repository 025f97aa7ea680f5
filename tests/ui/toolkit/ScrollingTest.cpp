/*
 * Drags, flicks and taps pooled lists and scrolling screens, then compares scroll positions, bound
 * rows and clicks with exact numbers. The list fixture builds a list over a pool that counts the
 * rows it makes, and gathers the clicked values. Movement runs on stage frames, so a test lets the
 * list come to rest before it reads a final position. The screen tests use a small screen with a
 * fixed header over long content to check what is held while it is on the stage and released when
 * it leaves.
 */
#include "ui/toolkit/BaseScreen.h"
#include "ui/toolkit/PooledLists.h"
#include "ui/toolkit/ToolkitTest.h"

#include <numeric>

namespace ombrix {

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A row as wide as the viewport and 113 high, matching the row height that the list is given. It
// keeps the number it was last bound to, which tells the tests which item it stands for.
struct NumberRow : Sprite {
    NumberRow() { graphics().fillRect({ 0, 0, 640, 113 }, 0xFFFFFF); }
    void setNumber(int value) { number = value; }

    int number = 0;
};

class Lists : public ToolkitTest {
protected:
    static constexpr Rect VIEWPORT { 0, 0, 640, 600 };
    static constexpr double ROW_HEIGHT = 113;

    static std::vector<int> numbers(std::size_t count)
    {
        std::vector<int> rows(count);
        std::iota(rows.begin(), rows.end(), 0);
        return rows;
    }

    static std::vector<Point> positions(const ScrollListBase& of)
    {
        std::vector<Point> found;
        for (const auto& row : of.liveRows())
            found.push_back(row->position());
        return found;
    }

    // Builds a new pool and list and resets the count of made rows. The clicked values are kept,
    // so they add up if a test calls this twice.
    void showList(std::size_t rowCount)
    {
        madeRows = 0;
        pool = make<DynamicPool<NumberRow>>([this] {
            ++madeRows;
            return make<NumberRow>();
        });
        list = stage().add<LevelUpInviteFriendScrollList<int>>(
            numbers(rowCount), VIEWPORT, pool, &NumberRow::setNumber, ROW_HEIGHT);
        list->clicked.add(this, [this](const ScrollListEvent<int>& click) { tapped.push_back(click.data); });
    }

    double position() const { return list->scrollController().scrollPosition().y; }
    /// The first row that shows, past those bound ahead of it.
    int firstShown() const
    {
        for (const auto& row : list->liveRows()) {
            // Rows stand in content coordinates. At position 2260 row 19 ends exactly at 20 * 113
            // = 2260 and no longer shows, so the answer is 20.
            if (row->y() + ROW_HEIGHT > position())
                return as<NumberRow>(row)->number;
        }
        // No bound row reaches into the view, which no real row number can be mistaken for.
        return -1;
    }

    int lastBound() const { return as<NumberRow>(list->liveRows().back())->number; }

    /// Whether the list has come to rest, and stopped asking for frames.
    bool rests()
    {
        // Ample time for inertia, spring-back and the fading of the bar, so a frame listener left
        // after it means that the list never settles.
        wait(6000);
        return !list->hasListeners(Event::FRAME);
    }

    void TearDown() override
    {
        // The list goes before the pool whose rows it holds, and both go before the base tears
        // down the rest.
        list = nullptr;
        pool = nullptr;
        ToolkitTest::TearDown();
    }

    Ref<DynamicPool<NumberRow>> pool;
    Ref<ScrollList<int>> list;
    int madeRows = 0;
    std::vector<int> tapped;
};

}

TEST_F(Lists, FlickWithInertiaHoldOnlyTheRowsInViewOrAboutToBeAndLandExactlyOnTheirEdges)
{
    for (const double frameRate : { 60, 30 }) {
        SCOPED_TRACE(frameRate);
        showList(500);
        // Row 5 starts at 565, inside the 600 in view. Row 6 starts at 678, within the extra 150
        // ahead, and is bound some frames later; row 7 at 791 is too far.
        stage().setFrameRate(frameRate);
        // Those in view at once, and those within a quarter of a view beyond it one a frame.
        EXPECT_EQ(lastBound(), 5);
        frames(2);
        EXPECT_EQ(lastBound(), 6);
        ASSERT_TRUE(rests());
        // False means that there was no picture left to make, so the row ahead was drawn before it
        // was needed.
        EXPECT_FALSE(list->liveRows().back()->prepareBitmap()) << "pictured before it shows";

        drag({ 300, 550 }, { 300, 150 }, 8);
        const double released = position();
        ASSERT_TRUE(rests());
        // The finger has let go, so whatever comes on top of the released position is inertia.
        EXPECT_GT(position(), released + 400);
        EXPECT_EQ(firstShown(), static_cast<int>(position() / 113));

        // Row 490 starts at 55370, only 530 short of the end at 56500 - 600 = 55900, so the flick
        // runs into the edge and must stop exactly there.
        list->scrollTo(490);
        drag({ 300, 550 }, { 300, 50 }, 8);
        ASSERT_TRUE(rests());
        EXPECT_EQ(position(), 500 * 113 - VIEWPORT.height);

        list->scrollTo(0);
        drag({ 300, 100 }, { 300, 500 }, 20);
        // Beyond the edge the list resists: 400 units of finger travel pull it only about 210 out,
        // and it then springs back to 0.
        EXPECT_NEAR(position(), -210, 1);
        ASSERT_TRUE(rests());
        EXPECT_EQ(position(), 0);

        // However far the 500 rows are scrolled, leaving rows are used again, so the pool makes no
        // more than 10.
        EXPECT_LE(madeRows, 10);
        EXPECT_THAT(tapped, IsEmpty());
        list->dispose();
        list->removeFromParent();
        // Closing works only once the list has given its rows back, hence the dispose before it.
        EXPECT_NO_THROW(pool->close());
    }
}

TEST_F(Lists, TellATapFromADragAndFromATouchThatStopsThem)
{
    showList(50);
    // A finger may wander a little: 50 across and 9 down still counts as a tap, on row 1, which
    // covers 113 to 226.
    drag({ 300, 150 }, { 350, 159 });
    EXPECT_THAT(tapped, ElementsAre(1));

    stage().touchDown({ 300, 150 });
    stage().touchMove({ 300, 170 });
    // Going back to the start doesn't make it a tap again, as the 20 units moved before have
    // already made it a drag.
    stage().touchMove({ 300, 150 });
    stage().touchUp({ 300, 150 });
    ASSERT_TRUE(rests());

    drag({ 300, 550 }, { 300, 150 }, 8);
    frames(2);
    // Touches the list while it is still gliding. That stops it where it is and must not click the
    // row below the finger.
    tap({ 300, 548 });
    const double stopped = position();
    ASSERT_TRUE(rests());
    EXPECT_EQ(position(), stopped);
    EXPECT_THAT(tapped, ElementsAre(1));
}

TEST_F(Lists, KeepTheirPlaceForNewRowsThatReachItAndAnimateExactlyToARow)
{
    showList(50);
    list->scrollTo(20, true);
    ASSERT_TRUE(rests());
    EXPECT_EQ(position(), 20 * 113);

    list->setDataProvider(numbers(30));
    // 30 rows can scroll to 3390 - 600 = 2790, so 2260 is still within reach and is kept.
    EXPECT_EQ(position(), 20 * 113);
    list->setDataProvider(numbers(22));
    // 22 rows reach only to 2486 - 600 = 1886, so the old place is gone and the list starts over
    // at the top.
    EXPECT_EQ(position(), 0);

    list->setDataProvider(numbers(2));
    drag({ 300, 550 }, { 300, 150 });
    ASSERT_TRUE(rests());
    EXPECT_EQ(position(), 0);
    // The list still holds rows of this pool, which therefore refuses to close.
    EXPECT_THROW(pool->close(), std::logic_error);
}

TEST_F(Lists, ShowTheirBarWhileAFingerMovesThem)
{
    showList(8);
    drag({ 300, 300 }, { 300, 200 }, 20);
    const auto bar = list->child<Shape>("scrollBar");
    EXPECT_EQ(bar->alpha(), 1);
    // The bar is to the view as the view is to the content: 600 * 600 / 904 is about 398.2.
    EXPECT_NEAR(bar->height(), 600.0 * 600 / (8 * 113), 0.01);
    ASSERT_TRUE(rests());
    EXPECT_EQ(bar->alpha(), 0);
}

TEST_F(Lists, StackRowsOfDifferentSizes)
{
    const auto fill = [](NumberRow&, const auto&) {};
    pool = make<DynamicPool<NumberRow>>();

    using People = FriendsScrollList<int>;
    const auto people = stage().add<People>(People::Rows { "top", 7, 8 }, VIEWPORT, pool, fill, pool, fill);
    people->elementClicked.add(this, [this](int number) { tapped.push_back(number); });
    // The heading takes 75 and each person 113, so the second person starts at 188.
    EXPECT_THAT(positions(*people), ElementsAre(Point { 0, 0 }, Point { 0, 75 }, Point { 0, 188 }));
    // The first tap hits the heading, which reports nothing; the second lands at 200, in the row
    // of 8.
    tap({ 300, 30 });
    tap({ 300, 200 });
    EXPECT_THAT(tapped, ElementsAre(8));

    const auto strip
        = make<InterstitialFriendsSelectedScrollList<int>>(numbers(3), Rect { 0, 0, 640, 80 }, pool, fill, 85);
    // The first step is 30 wide and the next has the 85 that was passed in.
    EXPECT_THAT(positions(*strip), ElementsAre(Point { 0, 0 }, Point { 30, 0 }, Point { 115, 0 }));
    EXPECT_EQ(strip->scrollController().scrollPosition(), Point());
}

namespace {

/// A header of 100 units over one long button.
class LongScreen : public BaseScreen {
public:
    LongScreen()
    {
        // Counts the Back presses that reach the screen's own handler.
        _backCallback = [this] { ++backCount; };
    }

    double scrolled() const { return _scrollController->scrollPosition().y; }

    int drawCount = 0;
    int backCount = 0;
    int clickCount = 0;
    bool leavesWhileDrawing = false;

private:
    void createHeader() override
    {
        _header = make<Sprite>();
        _header->graphics().fillRect({ 0, 0, 640, 100 }, 0x1389A5);
    }

    void drawContent() override
    {
        ++drawCount;
        BaseScreen::drawContent();
        // The content starts right below the header, so the visible height is that of the stage
        // less 100.
        _container->setY(headerBottom());
        const auto button = _container->add<Sprite>();
        button->graphics().fillRect({ 0, 0, 640, 3000 }, 0xFFFFFF);
        button->on(TouchEvent::CLICK, this, [this] { ++clickCount; });
        // Stands for a screen that is replaced while it is still being drawn, before the code that
        // called this method has finished.
        if (leavesWhileDrawing)
            removeFromParent();
    }
};

}

using BaseScreens = ToolkitTest;

TEST_F(BaseScreens, ScrollBelowTheirHeaderAndTakeNoSlowDragForAClick)
{
    const auto screen = stage().add<LongScreen>();
    drag({ 300, 300 }, { 300, 600 });
    EXPECT_EQ(screen->scrolled(), 0);

    drag({ 300, 600 }, { 300, 570 }, 10);
    // A slow drag moves the content exactly with the finger and has no inertia to add.
    EXPECT_NEAR(screen->scrolled(), 30, 0.01);
    EXPECT_EQ(screen->clickCount, 0);
    wait(1000);
    tap({ 300, 600 });
    EXPECT_EQ(screen->clickCount, 1);

    for (int flick = 0; flick < 3; ++flick)
        drag({ 300, 1000 }, { 300, 200 }, 14);
    wait(6000);
    // Three flicks are more than enough to reach the end, which is the content height less the
    // 1036 that show below the header.
    EXPECT_EQ(screen->scrolled(), 3000 - (1136 - 100));
}

TEST_F(BaseScreens, LetGoOfEverythingWhenTheyLeaveAndAreAsBeforeWhenTheyReturn)
{
    device = android();
    restart();
    const auto screen = stage().add<LongScreen>();
    // On this device the screen lowers the frame rate while it is up, and has to put it back when
    // it leaves.
    EXPECT_EQ(stage().frameRate(), 30);
    drag({ 300, 900 }, { 300, 500 });
    const double scrolled = screen->scrolled();

    screen->removeFromParent();
    EXPECT_EQ(stage().frameRate(), 60);
    EXPECT_TRUE(stage().touchChildren());
    // True means that nobody took the key, so the removed screen has let go of it.
    EXPECT_TRUE(stage().keyDown(Key::Back));

    stage().addChild(screen);
    wait(1000);
    // Coming back doesn't draw the content a second time, which is also why the scroll position
    // survives.
    EXPECT_EQ(screen->drawCount, 1);
    EXPECT_EQ(screen->scrolled(), scrolled);
    drag({ 300, 900 }, { 300, 800 });
    EXPECT_GT(screen->scrolled(), scrolled);

    EXPECT_FALSE(stage().keyDown(Key::Back));
    // The second press is still taken, but it doesn't call the handler again.
    EXPECT_FALSE(stage().keyDown(Key::Back));
    EXPECT_EQ(screen->backCount, 1);
}

TEST_F(BaseScreens, TakeNoBackKeyOnceReplacedInsideTheirOwnDraw)
{
    const auto screen = make<LongScreen>();
    // Set before the screen joins the stage, because drawing reads it.
    screen->leavesWhileDrawing = true;
    stage().addChild(screen);
    EXPECT_TRUE(stage().keyDown(Key::Back));
    // The draw ended with the screen already gone, so nothing may be registered afterwards on its
    // behalf.
    EXPECT_FALSE(stage().hasListeners(TouchEvent::DOWN));
}

}
