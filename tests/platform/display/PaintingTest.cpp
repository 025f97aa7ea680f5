/*
 * Checks that painting through caches, pictures and damaged areas gives what a plain painting
 * gives, and that it saves the work it is meant to save. Many tests set up a scene, paint it as a
 * window would, with windowAfterFrames() or by painting the damage onto a kept image, and compare
 * it with the stage drawn afresh into a BitmapData. CountedShape tells whether a drawing was
 * painted or its picture served; since drawing afresh can paint it too, the counts are read before
 * that or corrected for it. The last tests set Canvas and drawTurnedPixels against the filling and
 * drawing of Qt itself.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Pixels.h"
#include "platform/qt/QtGeometry.h"
#include "platform/qt/Renderer.h"
#include "platform/qt/StagePainter.h"
#include "platform/qt/TurnedPixels.h"
#include "support/Pictures.h"
#include "support/StageTest.h"

#include <random>

namespace ombrix {
namespace {

using testing::ElementsAre;

constexpr Color WHITE = 0xFFFFFF;
constexpr Color RED = 0xFF0000;
constexpr Color BLUE = 0x0000FF;

/// A drawing that counts how often it is painted.
class CountedShape : public Shape {
public:
    using Shape::Shape;
    int paintCount() const { return _paintCount; }

private:
    // Counts the painting into a cached picture, onto the window and into a BitmapData alike, so a
    // count that stands still means that a picture was served or that the shape was not needed.
    // The counter is mutable because painting is const.
    void paint(Canvas& canvas) const override
    {
        ++_paintCount;
        Shape::paint(canvas);
    }

    mutable int _paintCount = 0;
};

class PaintingTest : public StageTest {
protected:
    /// Paints the stage as a window would, through its caches, and gives the picture of this frame.
    static QImage windowAfterFrames(int count = 1)
    {
        frames(count);
        return grabStage();
    }

    /// Paints twice, so that the cached pictures are made.
    static void settle()
    {
        windowAfterFrames();
        // A drawing that changed in this frame is painted as it is and gets its picture once it
        // has held still, so one frame alone could leave none.
        windowAfterFrames();
    }

    static Color at(const QImage& image, double x, double y)
    {
        return image.pixel(static_cast<int>(x), static_cast<int>(y)) & RGB_MASK;
    }

    /// Has each frame paint what changed onto that picture of the whole stage, as a window would.
    void paintDamageOnto(QImage& window)
    {
        // The listener keeps a reference to the image, so the image must outlive it; a test that
        // makes one image per case removes the listener at the end of each.
        stage().damaged.add(this, [&window](const std::vector<Rect>& areas) {
            QPainter painter(&window);
            // Rounds outwards to whole pixels, so that an area with fractional edges is repainted
            // up to its last partly covered pixel.
            for (const auto& area : areas)
                paintStage(painter, toQt(area).toAlignedRect());
        });
    }

    /// A red bar across the middle of a blue card of that size, whose picture serves through turns.
    static std::pair<Ref<Sprite>, Ref<CountedShape>> addTurningCard(Size size, Point place)
    {
        // The card is drawn around the sprite's own origin, from minus half to plus half its size,
        // so that a rotation turns it about its middle and the place given is that middle.
        const auto turning = stage().add<Sprite>();
        const auto drawing
            = turning->add<CountedShape>(Rect { -size.width / 2, -size.height / 2, size.width, size.height }, BLUE);
        drawing->graphics().fillRect({ -size.width / 2, -20, size.width, 40 }, RED);
        turning->setPosition(place);
        turning->setCacheAsTurningBitmap(true);
        return { turning, drawing };
    }

    /// Equal, but for the rounding of blends.
    static bool looksTheSame(const QImage& a, const QImage& b)
    {
        // Compares channel by channel, each of which may be off by up to 31. The second image is
        // read for as many bytes as the first has, so both must have the same size and format.
        return a == b || std::equal(a.bits(), a.bits() + a.sizeInBytes(), b.bits(), [](int x, int y) {
            return std::abs(x - y) < 32;
        });
    }
};

TEST_F(PaintingTest, OpacityAndTintApplyToAGroupAsAWhole)
{
    const auto group = stage().add<Sprite>();
    const auto inner = group->add<Sprite>();
    inner->add<Shape>(Rect { 0, 0, 20, 20 }, RED);
    inner->add<Shape>(Rect { 10, 0, 20, 20 }, BLUE);
    group->setAlpha(0.5);
    // Blue covers red at the first point and lies on white at the second. Were the shapes faded
    // one by one, red would shine through at the first; faded as a group, both look the same. The
    // red channel is then half of white's 255, about 128.
    EXPECT_EQ(pixelAt(15, 5), pixelAt(25, 5));
    EXPECT_NEAR(pixelAt(15, 5) >> 16, 128, 1);

    group->setAlpha(1.3);
    group->setTint(0x00FF00);
    inner->childAt(1)->setY(30);
    EXPECT_EQ(pixelAt(5, 5), 0x00FF00);
    EXPECT_EQ(pixelAt(25, 5), WHITE);
}

TEST_F(PaintingTest, AMaskCutsOutItsShapeAndIsNeverSeenItself)
{
    auto picture = stage().add<Bitmap>(make<BitmapData>(10, 10, RED));
    picture->setSize(60, 60);
    picture->setX(100);
    const auto mask = stage().add<Shape>(Path::circle({ 30, 30 }, 30));
    mask->setX(120);
    picture->setMask(mask);
    // The picture spans 100 to 160 and the circle 120 to 180. The first point is in the picture
    // but in a corner outside the circle, the second is in both, and the third is in the circle
    // alone, where neither picture nor mask may show.
    EXPECT_THAT((std::array { pixelAt(122, 2), pixelAt(125, 30), pixelAt(170, 30) }), ElementsAre(WHITE, RED, WHITE));

    // A mask without any area hides everything; it must not be taken for no mask.
    mask->graphics().clear().fillRect({ 0, 0, 0, 24 }, 0x000000);
    EXPECT_EQ(pixelAt(120, 10), WHITE);

    mask->graphics().fillRect({ 0, 0, 30, 30 }, 0x000000);
    // The mask remains a child of the stage when its picture goes, and even then must not be seen
    // as an ordinary black square.
    std::exchange(picture, nullptr)->removeFromParent();
    frames();
    EXPECT_EQ(pixelAt(125, 10), WHITE);
}

TEST_F(PaintingTest, AScale9GridKeepsTheCorners)
{
    const auto bubble = stage().add<Shape>(Rect { 0, 0, 30, 30 }, RED);
    bubble->graphics().fillRect({ 5, 5, 20, 20 }, BLUE);
    bubble->setScale9Grid(Rect { 10, 10, 10, 10 });
    bubble->setSize(300, 90);
    // The corners keep their 10 by 10 pixels, and with them the red border its 5: blue begins at 5
    // and ends at 295 across and 85 down. Stretched as a whole, ten times across, the border would
    // be 50 wide and the point at 6, 6 red.
    EXPECT_THAT((std::array { pixelAt(4, 40), pixelAt(6, 6), pixelAt(150, 4), pixelAt(293, 83), pixelAt(296, 86) }),
        ElementsAre(RED, BLUE, RED, BLUE, RED));
}

TEST_F(PaintingTest, PaintsGradientsAndStrokesAtTheHostsResolution)
{
    // The gradient runs from 10 to 90, and beyond its ends the end colours go on. So at twice the
    // resolution the pixels 2 and 198, which are 1 and 99 in the shape's units, are pure red and
    // blue.
    const auto shape
        = stage().add<Shape>(Rect { 0, 0, 100, 10 }, Paint::linear({ 10, 0 }, { 90, 0 }, { { 0, RED }, { 1, BLUE } }));
    // Half a unit thick around 20.25, the line covers 20 to 20.5, which at twice the resolution is
    // exactly the pixel row 40; rows 39 and 41 stay white.
    shape->graphics().stroke(Path().moveTo({ 0, 20.25 }).lineTo({ 100, 20.25 }), 0x000000, 0.5);

    const auto image = grabStage(2);
    const auto at = [&](int x, int y) { return image.pixel(x, y) & RGB_MASK; };
    EXPECT_EQ(image.size(), QSize(1280, 2272));
    EXPECT_THAT((std::array { at(2, 2), at(198, 2), at(50, 39), at(50, 40), at(50, 41) }),
        ElementsAre(RED, BLUE, WHITE, 0, WHITE));
}

TEST_F(PaintingTest, DamagesOnlyWhatChanged)
{
    const auto screen = stage().add<Sprite>();
    screen->graphics().fillRect({ 0, 0, 640, 1136 }, BLUE);
    const auto top = screen->add<Shape>(Rect { 100, 100, 10, 10 });
    const auto bottom = screen->add<Shape>(Rect { 500, 900, 10, 10 });
    frames();

    std::vector<Rect> damage;
    stage().damaged.add(this, [&](const std::vector<Rect>& areas) { damage = areas; });
    top->moveBy(5, 0);
    bottom->removeFromParent();
    frames();
    // The old and new places of the moved square join into 15 by 10, and with 4 pixels added on
    // each side this gives 96, 96, 23, 18. The removed square leaves its own place, widened alike,
    // as a separate area.
    EXPECT_THAT(damage, testing::UnorderedElementsAre(Rect { 96, 96, 23, 18 }, Rect { 496, 896, 18, 18 }));
}

TEST_F(PaintingTest, ATurningPictureServesEveryTurnAndLooksLikeTheDrawingItself)
{
    // A square, turning about its middle.
    const auto [turning, drawing] = addTurningCard({ 200, 200 }, { 320, 400 });
    const auto still = stage().add<Sprite>();
    const auto stillDrawing = still->add<CountedShape>(Rect { 0, 0, 50, 50 }, RED);
    still->setPosition(20, 800);
    still->setCacheAsBitmap(true);
    settle();

    int paintsOfTurning = drawing->paintCount();
    const int paintsOfStill = stillDrawing->paintCount();
    for (const double degrees : { 30.0, 90.0, 137.5, 200.0 }) {
        turning->setRotation(degrees);
        still->setRotation(degrees);
        const auto window = windowAfterFrames();

        // Drawing the stage afresh paints the card directly. Those paintings are added to the
        // expected count, so that the check after the loop sees just the ones that the window
        // caused.
        const int before = drawing->paintCount();
        const auto fresh = make<BitmapData>(640, 1136, WHITE);
        fresh->draw(stage());
        paintsOfTurning += drawing->paintCount() - before;
        const auto drawn = fresh->pixels().image().convertToFormat(window.format());
        // Points in the card's own units: the bar reaches 20 either side of the middle, so the
        // first lies on it and the others on blue, wherever localToGlobal puts them after the
        // turn.
        for (const auto& [local, color] :
            { std::pair { Point { 60, 0 }, RED }, { { 0, 60 }, BLUE }, { { -70, -70 }, BLUE } }) {
            const auto point = turning->localToGlobal(local);
            EXPECT_EQ(at(window, point.x, point.y), color) << degrees << " at " << local.x << ", " << local.y;
        }
        // Only the edges, which the turned picture softens a little, may differ.
        // Beyond the rounding of blends.
        EXPECT_LT(differingPixels(window, drawn, 31), 400) << degrees;
    }
    EXPECT_EQ(drawing->paintCount(), paintsOfTurning);
    EXPECT_GT(stillDrawing->paintCount(), paintsOfStill);

    // A change within makes the picture anew, and it shows at once.
    drawing->graphics().fillRect({ -100, -20, 200, 40 }, 0x00FF00);
    // Two frames in a row, since the first may show the changed drawing itself and the second a
    // picture made from it.
    EXPECT_EQ(at(windowAfterFrames(), 320, 400), 0x00FF00u);
    EXPECT_EQ(at(windowAfterFrames(), 320, 400), 0x00FF00u);
}

TEST_F(PaintingTest, APhotoSizedPictureThatTurnsInEveryFrameShowsEachTurnInItsOwnFrame)
{
    // A card tilted and moved a little in each frame, as a dragged photo is.
    const auto [turning, drawing] = addTurningCard({ 500, 360 }, { 320, 500 });
    settle();

    int paints = drawing->paintCount();
    const auto differingFromDrawing = [&](const QImage& window) {
        const int before = drawing->paintCount();
        const auto fresh = make<BitmapData>(640, 1136, WHITE);
        fresh->draw(stage());
        paints += drawing->paintCount() - before;
        return differingPixels(window, fresh->pixels().image().convertToFormat(window.format()), 31);
    };
    for (int frame = 1; frame <= 8; ++frame) {
        // Each step moves a corner, some 308 pixels from the middle, by about 3.2, enough for an
        // old turn to show as differing edges. The sideways step of 7.3 also puts the picture at a
        // new fraction of a pixel each time.
        turning->setRotation(frame * 0.6);
        turning->setX(320 + frame * 7.3);
        const auto window = windowAfterFrames();
        EXPECT_EQ(at(window, turning->localToGlobal({ 0, 0 }).x, 500), RED) << "in frame " << frame;
        // Only the edges, which the turned picture softens a little, may differ; the turn of a frame before would
        // lie three pixels off at its far edges.
        EXPECT_LT(differingFromDrawing(window), 400) << "in frame " << frame;
    }
    EXPECT_LT(differingFromDrawing(windowAfterFrames(2)), 400) << "held still";
    EXPECT_EQ(drawing->paintCount(), paints) << "the upright picture serves every turn";

    // A change within shows at once, and not the turn of the picture before it.
    drawing->graphics().fillRect({ -250, -20, 500, 40 }, 0x00FF00);
    turning->setRotation(6);
    EXPECT_EQ(at(windowAfterFrames(), turning->localToGlobal({ 0, 0 }).x, 500), 0x00FF00u);
}

TEST_F(PaintingTest, ATurnedPictureHidesWhatLiesWellWithinItsOpaquePixels)
{
    // A red square beneath a card that is turned a little: in its middle, and by a corner that the turn uncovers.
    struct Case {
        const char* where;
        Point corner;
        bool hides;
    };
    // Unturned, the card would span 120 to 520 across and 250 to 550 down and cover both squares.
    // Turned by 8 degrees it still covers the middle one with much to spare, but its corner swings
    // away from the other, which must then be painted.
    for (const auto& [where, corner, hides] :
        { Case { "in its middle", { 300, 380 }, true }, Case { "by a corner", { 122, 252 }, false } }) {
        stage().removeChildren();
        const auto square = stage().add<CountedShape>(Rect { corner.x, corner.y, 40, 40 }, RED);
        const auto [turning, drawing] = addTurningCard({ 400, 300 }, { 320, 400 });
        turning->setRotation(8);
        // Wholly transparent, so that moving it by a pixel has the area beneath repainted without
        // any change in how it looks.
        const auto dirt = stage().add<Shape>(Rect { 0, 0, 640, 800 }, Paint(0x000000, 0));
        settle();

        const int paints = square->paintCount();
        dirt->moveBy(1, 0);
        const auto window = windowAfterFrames();
        EXPECT_EQ(square->paintCount() == paints, hides) << where;
        const auto fresh = make<BitmapData>(640, 1136, WHITE);
        fresh->draw(stage());
        // Only the card's edges, which the turned picture softens a little, may differ.
        EXPECT_LT(differingPixels(window, fresh->pixels().image().convertToFormat(window.format()), 31), 700) << where;
    }
}

TEST_F(PaintingTest, APictureTooLargeToKeepWholeFollowsWhatComesIntoView)
{
    // Far larger than any picture kept whole, and wider and taller than the stage: four quarters of different colours,
    // which the stage shows one by one.
    for (const double side : { 3000.0, 1800.0 }) {
        stage().removeChildren();
        const auto large = stage().add<Sprite>();
        const auto drawing = large->add<CountedShape>(Rect { 0, 0, side / 2, side / 2 }, RED);
        drawing->graphics().fillRect({ side / 2, 0, side / 2, side / 2 }, BLUE);
        drawing->graphics().fillRect({ 0, side / 2, side / 2, side / 2 }, 0x00FF00);
        drawing->graphics().fillRect({ side / 2, side / 2, side / 2, side / 2 }, 0x000000);
        large->setCacheAsBitmap(true);
        settle();

        const int paints = drawing->paintCount();
        EXPECT_EQ(at(windowAfterFrames(), 100, 100), RED) << side;
        EXPECT_EQ(drawing->paintCount(), paints) << side;

        // Each position brings another quarter under the point at 300, 300. At -1400, 0 that point
        // is 1700, 300 in the drawing, right of the middle in both cases, as the halves are 1500
        // and 900.
        const std::pair<Point, Color> views[] = { { { -1400, 0 }, BLUE }, { { -1400, -1400 }, 0x000000 },
            { { 0, -1400 }, 0x00FF00 }, { { -200, -200 }, RED } };
        for (const auto& [position, color] : views) {
            large->setPosition(position);
            EXPECT_EQ(at(windowAfterFrames(), 300, 300), color) << side << ": " << position.x << ", " << position.y;
            EXPECT_EQ(at(windowAfterFrames(3), 300, 300), color) << side << ": " << position.x << ", " << position.y;
        }
    }
}

TEST_F(PaintingTest, APictureMadeInTheMemoryOfOneLetGoShowsNothingOfIt)
{
    // Rows large enough that the memory of one's picture is kept for the next, while the frames go on as they do in a
    // list that scrolls: a red one, then one that is mostly bare.
    stage().on(Event::FRAME, this, [] {});
    const Rect rowRect { 0, 0, 400, 200 };
    const auto red = stage().add<Shape>(rowRect, RED);
    red->setCacheAsBitmap(true);
    settle();
    red->setCacheAsBitmap(false);
    red->removeFromParent();

    const auto bare = stage().add<Sprite>();
    bare->add<Shape>(Rect { 0, 0, 40, 40 }, BLUE);
    // This shape shows nothing but gives the picture the same size as the red one's, so that it
    // can be made in the same memory. A picture that was not cleared first would show red at 200,
    // 100.
    bare->add<Shape>(rowRect, Paint(RED, 0));
    bare->setCacheAsBitmap(true);
    settle();
    const auto window = windowAfterFrames();
    EXPECT_EQ(at(window, 20, 20), BLUE);
    EXPECT_EQ(at(window, 200, 100), stage().color());
}

TEST_F(PaintingTest, APictureKeptWholeReachesPastTheStageOneWayAtMost)
{
    // Wider than the stage, a band is kept whole, so that it serves as it pans; a glow wider and taller than the stage
    // keeps what shows of it.
    const auto device = Renderer::stageDevice();
    const std::pair<Size, bool> drawings[] = { { { 1000, 400 }, true }, { { 1800, 1800 }, false } };
    for (const auto& [size, isWhole] : drawings) {
        const auto drawing = make<Shape>(Rect { 0, 0, size.width, size.height }, RED);
        drawing->setCacheAsBitmap(true);
        // Asks for the picture directly, without a stage around the drawing. Whole means at least
        // the drawing's size, since a clear rim may come on top; otherwise the size of the device
        // is the bound.
        const auto picture = Renderer::picture(*drawing, {}, {}, device).image.size();
        if (isWhole) {
            EXPECT_GE(picture.width(), size.width);
            EXPECT_GE(picture.height(), size.height);
        } else {
            EXPECT_LE(picture.width(), device.width()) << size.width;
            EXPECT_LE(picture.height(), device.height()) << size.width;
        }
    }
}

TEST_F(PaintingTest, ACachedRowThatHeldStillIsPicturedAtOnceAsItScrollsIntoView)
{
    const auto list = stage().add<Sprite>();
    list->setScrollRect(Rect { 0, 0, 200, 200 });
    const auto row = list->add<Sprite>();
    // At 300 the row lies below the 200 that the list shows, so settling neither paints nor
    // pictures it.
    row->setY(300);
    const auto drawing = row->add<CountedShape>(Rect { 0, 0, 100, 50 }, RED);
    row->setCacheAsBitmap(true);
    settle();
    EXPECT_EQ(drawing->paintCount(), 0);

    const auto scrollTo = [&](double y) {
        list->setScrollRect(Rect { 0, y, 200, 200 });
        // The row begins at 300 in the list, so 320 - y is a point 20 below its top on the stage,
        // whatever the scroll.
        return at(windowAfterFrames(), 50, 320 - y);
    };
    EXPECT_EQ(scrollTo(200), RED);
    EXPECT_EQ(scrollTo(210), RED);
    EXPECT_EQ(drawing->paintCount(), 1);

    // What has just changed is drawn as it is, and pictured once it holds still.
    drawing->graphics().clear().fillRect({ 0, 0, 100, 50 }, BLUE);
    EXPECT_EQ(scrollTo(220), BLUE);
    // One more painting for drawing the change directly; at 230 a third makes the new picture,
    // which then serves at 240.
    EXPECT_EQ(drawing->paintCount(), 2);
    EXPECT_EQ(scrollTo(230), BLUE);
    EXPECT_EQ(scrollTo(240), BLUE);
    EXPECT_EQ(drawing->paintCount(), 3);
}

TEST_F(PaintingTest, ARowPicturedAheadShowsAsItWouldHaveBeenDrawnWithoutDrawingAgain)
{
    // Two alike rows side by side below the view of a list that is scaled: only the left one is pictured ahead.
    const auto list = stage().add<Sprite>();
    list->setScale(1.5);
    list->setScrollRect(Rect { 0, 0, 200, 200 });
    std::vector<Ref<CountedShape>> drawings;
    std::vector<Ref<Sprite>> rows;
    for (const double x : { 0.0, 100.0 }) {
        const auto row = list->add<Sprite>();
        // Scaled by 1.5, the rows lie 150 pixels apart, so both fall on the same fraction of a
        // pixel and must look alike to the last bit. The scroll by 250 moves them by 375 whole
        // pixels and keeps that fraction.
        row->setPosition({ x + 0.3, 300.6 });
        const auto drawing = row->add<CountedShape>(Rect { 0, 0, 80, 50 }, RED);
        drawing->graphics().fill(Path::circle({ 40, 25 }, 20), BLUE);
        row->setCacheAsBitmap(true);
        rows.push_back(row);
        drawings.push_back(drawing);
    }
    settle();
    EXPECT_FALSE(stage().add<Sprite>()->prepareBitmap()) << "uncached";
    EXPECT_FALSE(make<Sprite>()->prepareBitmap()) << "off the stage";

    // True means that this call made a picture. The single painting it costs has to be the last
    // for the left row, even after the row comes into view.
    EXPECT_TRUE(rows[0]->prepareBitmap());
    EXPECT_FALSE(rows[0]->prepareBitmap()) << "pictured already";
    EXPECT_EQ(drawings[0]->paintCount(), 1);

    list->setScrollRect(Rect { 0, 250, 200, 200 });
    const auto window = windowAfterFrames(2);
    EXPECT_EQ(drawings[0]->paintCount(), 1);
    EXPECT_EQ(window.copy(0, 60, 150, 120), window.copy(150, 60, 150, 120));
    EXPECT_EQ(at(window, 60, 120), BLUE);

    // A change spoils the picture, which is made again.
    drawings[0]->graphics().fillRect({ 0, 0, 10, 10 }, BLUE);
    EXPECT_TRUE(rows[0]->prepareBitmap());
}

TEST_F(PaintingTest, WhatOpaqueRectanglesHideWhollyIsNotPaintedAgain)
{
    // A red square under a cover of two blue bands, in a frame that is all repainted.
    struct Case {
        const char* cover;
        // Changes the cover or its lower band before the first painting; hides tells whether the
        // square beneath may still be skipped.
        std::function<void(Sprite& cover, Shape& lower)> alter;
        bool hides;
    };
    const Case cases[] = {
        { "of two bands that meet", [](Sprite&, Shape&) {}, true },
        { "that is cached", [](Sprite& cover, Shape&) { cover.setCacheAsBitmap(true); }, true },
        { "of one band, over half of it", [](Sprite&, Shape& lower) { lower.graphics().clear(); }, false },
        { "of two bands a fifth of a pixel apart",
            [](Sprite&, Shape& lower) {
                // Starts at 60.6 where the other band ends at 60.4, so the pixel row 60 is not
                // filled by the two and some red comes through.
                lower.graphics().clear().fillRect({ 0, 60.6, 120, 60 }, BLUE);
            },
            false },
        { "that lets a little through",
            [](Sprite&, Shape& lower) {
                lower.graphics().clear().fillRect({ 0, 60, 120, 60 }, Paint(BLUE, 0.9));
            },
            false },
        { "that is a photo",
            [](Sprite& cover, Shape&) {
                cover.removeChildren();
                cover.add<Bitmap>(make<BitmapData>(120, 120, BLUE));
            },
            true },
        // Opaque in each pixel, but of a kind that need not be.
        { "that is a picture with alpha",
            [](Sprite& cover, Shape&) {
                cover.removeChildren();
                const auto picture = make<BitmapData>(120, 120);
                picture->fillRect({ 0, 0, 120, 120 }, BLUE);
                cover.add<Bitmap>(picture);
            },
            false },
        { "that is faded", [](Sprite& cover, Shape&) { cover.setAlpha(0.9); }, false },
        { "that is masked",
            [](Sprite& cover, Shape&) {
                // The corners of the square are about 71 from the middle of the circle, whose
                // radius is 60, so they stay in sight.
                cover.setMask(cover.add<Shape>(Path::circle({ 60, 60 }, 60)));
            },
            false },
        { "that is scrolled partly away",
            [](Sprite& cover, Shape&) {
                // Shows just the first 100 rows of the cover, while the square reaches down to
                // 110.
                cover.setScrollRect(Rect { 0, 0, 120, 100 });
            },
            false },
    };
    for (const auto& [name, alter, hides] : cases) {
        stage().removeChildren();
        const auto square = stage().add<CountedShape>(Rect { 10, 10, 100, 100 }, RED);
        const auto cover = stage().add<Sprite>();
        // The upper band ends at 60.4 and the lower begins at 60, so the row of pixels they share
        // is covered whole by the lower one. Neither band by itself covers the square, which spans
        // 10 to 110; hiding it takes both together.
        cover->add<Shape>(Rect { 0, 0, 120, 60.4 }, BLUE);
        alter(*cover, *cover->add<Shape>(Rect { 0, 60, 120, 60 }, BLUE));
        const auto dirt = stage().add<Shape>(Rect { 0, 0, 200, 200 }, Paint(0x000000, 0));
        settle();

        const int paints = square->paintCount();
        dirt->moveBy(1, 0);
        const auto window = windowAfterFrames();
        EXPECT_EQ(square->paintCount() == paints, hides) << "under a cover " << name;
        const auto fresh = make<BitmapData>(window.width(), window.height(), WHITE);
        fresh->draw(stage());
        EXPECT_TRUE(looksTheSame(window, fresh->pixels().image())) << "under a cover " << name;
    }
}

TEST_F(PaintingTest, RepaintingTheDamageAlwaysEqualsAFreshPainting)
{
    constexpr double SIDE = 200;
    device.screenWidth = device.screenHeight = SIDE;
    restart();

    // A fixed seed gives the same changes in each run, so a frame named by a failure can be
    // reached again.
    std::mt19937 random(1);
    // Whole numbers from 0 to limit - 1, as a double: upTo(4) > 0 holds about three times in four.
    const auto upTo = [&](int limit) { return static_cast<double>(random() % static_cast<unsigned>(limit)); };
    const auto pick = [&](const auto& list) { return list[random() % list.size()]; };
    const auto box = [&] { return Rect { upTo(60), upTo(60), 10 + upTo(80), 10 + upTo(80) }; };
    const auto color = [&] { return pick(std::array<Color, 4> { RED, BLUE, 0x00FF00, 0x000000 }); };

    std::vector<Ref<Sprite>> sprites;
    for (int index = 0; index < 8; ++index)
        sprites.push_back(stage().add<Sprite>());
    const auto data = make<BitmapData>(40, 40, RED);
    sprites[0]->add<Bitmap>(data);
    const auto label = sprites[1]->add<TextField>(TextFormat { .size = 30 });
    const auto mask = make<Shape>(Path::circle({ 50, 50 }, 50));

    const std::vector<std::function<void(Sprite&)>> changes {
        [&](Sprite& sprite) { sprite.setPosition(upTo(50), upTo(50)); },
        [&](Sprite& sprite) { sprite.setVisible(upTo(4) > 0); },
        [&](Sprite& sprite) { sprite.setAlpha(upTo(4) > 0 ? 1 : upTo(2) / 2); },
        [&](Sprite& sprite) { sprite.setTint(upTo(3) > 0 ? std::nullopt : std::optional(Tint { color() })); },
        [&](Sprite& sprite) { sprite.setScrollRect(upTo(3) > 0 ? std::nullopt : std::optional(box())); },
        [&](Sprite& sprite) { sprite.setCacheAsBitmap(upTo(3) > 0); },
        [&](Sprite& sprite) { sprite.setMask(upTo(2) > 0 ? mask : nullptr); },
        [&](Sprite& sprite) { sprite.graphics().clear().fill(Path::roundRect(box(), upTo(20)), color()); },
        [&](Sprite& sprite) { sprite.removeChild(sprite.childAt(1)); },
        [&](Sprite& sprite) { stage().addChild(retain(&sprite)); },
        [&](Sprite& sprite) {
            // A sprite cannot go into one of its own descendants, which would close a circle; such
            // a pick changes nothing.
            if (const auto child = pick(sprites); !child->contains(sprite))
                sprite.addChildAt(child, static_cast<int>(upTo(3)));
        },
        [&](Sprite&) { mask->setX(upTo(50)); },
        [&](Sprite&) {
            // Shifted by -40, the box starts between -40 and 19, so it may reach past the edges of
            // the 40 by 40 picture or miss it altogether.
            data->fillRect(box().translated({ -40, -40 }), color());
        },
        [&](Sprite&) { label->setText(std::to_string(random() % 1000)); },
    };

    // Painted whole just this once. From here on the image gets nothing but the damaged areas, so
    // an area that a change fails to report stays wrong in it.
    QImage window = grabStage();
    paintDamageOnto(window);
    for (int frame = 0; frame < 400; ++frame) {
        // One to four changes in a frame, since the count runs down through zero.
        for (auto count = upTo(4); count >= 0; --count)
            pick(changes)(*pick(sprites));
        frames();

        const auto fresh = make<BitmapData>(SIDE, SIDE, WHITE);
        fresh->draw(stage());
        // Stops at the first difference, because it would stay in the window and show again in
        // later frames.
        ASSERT_TRUE(looksTheSame(window, fresh->pixels().image())) << "in frame " << frame;
    }
}

TEST_F(PaintingTest, WhatHoldsStillBeneathAMovingThingIsCopiedUntilItChanges)
{
    constexpr double SIDE = 200;
    device.screenWidth = device.screenHeight = SIDE;
    // Beneath a wide bar that moves in every frame lie a backdrop with a square and a spot on it, and a translucent
    // cover; above it lies an opaque lid, which hides the spot, so that it needs no painting while the lid stays. Each
    // change lies within what the bar repaints, where the picture of what lies beneath it serves.
    struct Case {
        const char* name;
        std::function<void(Sprite& beneath, Shape& square, Shape& veil, Shape& lid)> change;
    };
    const Case cases[] = {
        { "the square recoloured",
            [](Sprite&, Shape& square, Shape&, Shape&) {
                square.graphics().clear().fillRect({ 0, 0, 40, 40 }, RED);
            } },
        { "the square moved", [](Sprite&, Shape& square, Shape&, Shape&) { square.setPosition(100, 60); } },
        { "the square hidden", [](Sprite&, Shape& square, Shape&, Shape&) { square.setVisible(false); } },
        { "the square removed",
            [](Sprite& beneath, Shape& square, Shape&, Shape&) { beneath.removeChild(retain(&square)); } },
        { "a square added",
            [](Sprite& beneath, Shape&, Shape&, Shape&) {
                beneath.add<Shape>(Rect { 50, 140, 40, 40 }, RED);
            } },
        { "the backdrop pictured", [](Sprite& beneath, Shape&, Shape&, Shape&) { beneath.setCacheAsBitmap(true); } },
        { "the spot and then the square removed",
            [](Sprite& beneath, Shape& square, Shape&, Shape&) {
                beneath.removeChild(beneath.childAt(2));
                beneath.removeChild(retain(&square));
            } },
        { "the cover faded", [](Sprite&, Shape&, Shape& veil, Shape&) { veil.setAlpha(0.3); } },
        { "the cover raised above the bar",
            [](Sprite&, Shape&, Shape& veil, Shape&) { stage().addChildAt(retain(&veil), 2); } },
        { "the lid lifted", [](Sprite&, Shape&, Shape&, Shape& lid) { lid.setPosition(100, 156); } },
        { "the lid taken away", [](Sprite&, Shape&, Shape&, Shape& lid) { stage().removeChild(retain(&lid)); } },
    };
    for (const auto& [name, change] : cases) {
        restart();
        const auto beneath = stage().add<Sprite>();
        beneath->add<Shape>(Rect { 0, 0, SIDE, SIDE }, BLUE);
        const auto square = beneath->add<CountedShape>(Rect { 0, 0, 40, 40 }, WHITE);
        square->setPosition(60, 30);
        beneath->add<Shape>(Rect { 106, 116, 28, 28 }, 0x00FF00);
        const auto veil = stage().add<Shape>(Rect { 50, 0, 100, SIDE }, Paint(0x000000, 0.6));
        const auto bar = stage().add<Shape>(Rect { 0, 0, 120, SIDE }, Paint(WHITE, 0.5));
        const auto lid = stage().add<Shape>(Rect { 0, 0, 40, 40 }, RED);
        // The lid covers 100 to 140 across and 110 to 150 down, and the spot within it 106 to 134
        // and 116 to 144. Moved down to 156, the lid clears the spot, which a picture made until
        // then may lack.
        lid->setPosition(100, 110);

        QImage window = grabStage();
        paintDamageOnto(window);
        for (int frame = 1; frame <= 12; ++frame) {
            // Going between 40 and 44, the bar has 40 to 164 repainted over the full height, which
            // takes in the square, the spot and the lid.
            bar->setX(frame % 2 ? 40 : 44);
            if (frame == 8)
                change(*beneath, *square, *veil, *lid);
            const int paints = square->paintCount();
            frames();
            // The first three frames are left for the picture of what lies beneath to be made.
            // From frame 4 to 7 it must serve, and in frame 8 the change comes.
            if (frame > 3 && frame < 8)
                EXPECT_EQ(square->paintCount(), paints) << "in frame " << frame << " of " << name;

            const auto fresh = make<BitmapData>(SIDE, SIDE, WHITE);
            fresh->draw(stage());
            ASSERT_TRUE(looksTheSame(window, fresh->pixels().image())) << "in frame " << frame << " of " << name;
        }
        stage().damaged.remove(this);
    }
}

TEST_F(PaintingTest, APictureBeneathAChangeGoesDeeperOnceItsGroupHoldsStillAndOutlastsWhatGoesOnAboveIt)
{
    constexpr double SIDE = 200;
    device.screenWidth = device.screenHeight = SIDE;
    restart();
    // Sparks at two corners of a glow change in every frame, within a group that fades in over the first ten. Above
    // them lie a translucent tag, which goes in frame 16, and an opaque lid, which hides a spot on the ground and
    // slides off it from frame 19 to 22. In frame 23 the glow is raised above the sparks.
    stage().add<Shape>(Rect { 0, 0, SIDE, SIDE }, WHITE);
    stage().add<Shape>(Rect { 64, 64, 30, 30 }, 0x00FF00);
    const auto group = stage().add<Sprite>();
    const auto glow = group->add<CountedShape>(Rect { 40, 40, 120, 120 }, Paint(RED, 0.5));
    const auto sparks = group->add<Shape>();
    const auto tag = stage().add<Shape>(Rect { 90, 90, 20, 20 }, Paint(BLUE, 0.5));
    const auto lid = stage().add<Shape>(Rect { 0, 0, 40, 40 }, BLUE);
    // From 60 to 100 the lid covers the spot, which spans 64 to 94. Four steps of 4 take the lid
    // to 76, and from the second step on the left edge of the spot is bare.
    lid->setPosition(60, 60);

    QImage window = grabStage();
    paintDamageOnto(window);
    // How often the glow is painted again while the group holds still, once the tag has gone, and while the lid slides.
    std::array<int, 3> paints {};
    for (int frame = 1; frame <= 25; ++frame) {
        const Color color = frame % 2 ? 0x00FF00 : 0x000000;
        // Two far corners of the glow, so that the damage falls on it while the glow itself does
        // not change.
        sparks->graphics().clear().fillRect({ 40, 40, 10, 10 }, color).fillRect({ 150, 150, 10, 10 }, color);
        // The opacity grows by 0.1 in each frame and reaches 1 in frame 10. Until then the group
        // itself changes, and a picture of what lies beneath must stop short of it.
        group->setAlpha(std::min(0.1 * frame, 1.0));
        if (frame == 16)
            stage().removeChild(tag);
        if (frame >= 19 && frame <= 22)
            lid->setX(lid->x() + 4);
        // Adding it again puts the glow last in the group, so it now lies above the sparks and
        // cannot be part of a picture beneath them.
        if (frame == 23)
            group->addChild(glow);
        const int before = glow->paintCount();
        frames();
        // Slot 0 takes frames 13 to 15, slot 1 frames 16 to 18, and slot 2 frames 19 to 22. The
        // group has held still since frame 10, which leaves two frames for the deeper picture to
        // be made.
        if (frame >= 13 && frame <= 22)
            paints.at(frame < 16 ? 0 : frame < 19 ? 1 : 2) += glow->paintCount() - before;

        const auto fresh = make<BitmapData>(SIDE, SIDE, WHITE);
        fresh->draw(stage());
        ASSERT_TRUE(looksTheSame(window, fresh->pixels().image())) << "in frame " << frame;
    }
    EXPECT_EQ(paints[0], 0);
    EXPECT_EQ(paints[1], 0);
    // Uncovering the spot may cost one new picture, since the old one could leave the spot out;
    // sliding on must not cost more.
    EXPECT_LE(paints[2], 1);
    stage().damaged.remove(this);
}

TEST_F(PaintingTest, PaintingFromOrUpToAChangeGoesByItsPlaceWhereTheClipMissesWhatHoldsIt)
{
    const auto group = stage().add<Sprite>();
    const auto change = group->add<Shape>(Rect { 0, 0, 40, 40 }, BLUE);
    stage().add<Shape>(Rect { 100, 100, 40, 40 }, RED);
    const Renderer::Change place { .object = change.get(), .path = { &stage(), group.get() } };

    for (const bool isFrom : { true, false }) {
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            // The clip holds the red square and misses the blue one and its group, so the renderer
            // has no cause to go into the group and meet the change there. Yet the red square
            // comes after the change in the order of painting, so it is painted when starting at
            // the change and left out when stopping before it.
            Renderer renderer(painter, QRect(90, 90, 60, 60), Renderer::Caches::Leave);
            if (isFrom)
                renderer.startAt(place);
            else
                renderer.stopBefore(place);
            renderer.draw(stage(), {});
        }
        EXPECT_EQ(at(image, 120, 120), isFrom ? RED : WHITE) << (isFrom ? "from the change" : "up to the change");
    }
}

TEST(CanvasTest, ATallShapeFilledInBandsLooksAsItWouldFilledWhole)
{
    // Widens from a point to 200 across at 1000 down, on a picture only 250 high, so much of it
    // falls outside.
    const auto ray = [] {
        QPainterPath path;
        path.moveTo(0, 0);
        path.lineTo(900, 1000);
        path.lineTo(700, 1000);
        path.closeSubpath();
        return path;
    };
    // The smaller circle lies wholly within the larger. Both run the same way round, so the
    // odd-even rule leaves a hole there and the winding rule fills it.
    const auto ring = [](Qt::FillRule rule) {
        QPainterPath path;
        path.setFillRule(rule);
        path.addEllipse(QPointF(100, 100), 90, 90);
        path.addEllipse(QPointF(120, 100), 50, 50);
        return path;
    };
    QLinearGradient gradient(0, 0, 0, 150);
    gradient.setColorAt(0, Qt::red);
    gradient.setColorAt(1, Qt::blue);

    struct Case {
        const char* name;
        QPainterPath path;
        QBrush brush;
        QTransform transform;
        QRect clip;
        /// Under a stretch, curves are flattened a little otherwise than the engine does.
        int tolerance = 2;
    };
    QPainterPath card;
    card.addRoundedRect(QRectF(-60, -80, 120, 160), 20, 20);
    const std::vector<Case> cases {
        { "a ray reaching far beyond", ray(), QColor(255, 255, 255, 41), QTransform::fromTranslate(20.3, 10.7), {} },
        { "a ring with a hole", ring(Qt::OddEvenFill), Qt::black, QTransform::fromScale(1.5, 1.5), {} },
        { "a ring filled by winding", ring(Qt::WindingFill), Qt::black, {}, {} },
        { "a translucent ring, blended by its shares", ring(Qt::OddEvenFill), QColor(30, 229, 90, 152),
            QTransform(0.7, 0, 0, 0.7, 72.3, 50.6), {} },
        { "a gradient that follows the shape", card, gradient, QTransform(1, 0, 0, 2, 100, 180), {}, 24 },
        { "a turned card", card, Qt::darkGreen, QTransform().translate(100, 100).rotate(30), {}, 4 },
        { "a clipped ray", ray(), Qt::black, {}, QRect(30, 40, 150, 130) },
    };
    for (const auto& [name, path, brush, transform, clip, tolerance] : cases) {
        std::array<QImage, 2> images;
        for (auto& image : images) {
            image = QImage(200, 250, QImage::Format_RGB32);
            image.fill(Qt::gray);
        }
        for (const bool isBanded : { false, true }) {
            QPainter painter(&images[isBanded]);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setTransform(transform);
            // The clip is given in pixels of the picture, but the painter reads it in the units of
            // its transform, hence the inverse.
            if (!clip.isNull())
                painter.setClipRect(transform.inverted().mapRect(QRectF(clip)));
            if (isBanded)
                Canvas(painter).fillPath(path, brush);
            else
                painter.fillPath(path, brush);
            EXPECT_EQ(painter.transform(), transform) << name;
        }
        EXPECT_LE(worstDifference(images[0], images[1]), tolerance) << name;
        // Two empty pictures would agree as well, so a point within the shape must differ from a
        // bare corner.
        EXPECT_NE(images[1].pixel(100, 120), images[1].pixel(0, 249)) << name << " painted nothing there";
    }
}

TEST(CanvasTest, ASmallTranslucentShapeLooksAsTheEngineFillsIt)
{
    QPainterPath ring;
    ring.addEllipse(QPointF(), 34, 34);
    ring.addEllipse(QPointF(), 30, 30);
    QPainterPath sparkle;
    sparkle.moveTo(0, -21);
    sparkle.quadTo(3, -3, 21, 0);
    sparkle.quadTo(3, 3, 0, 21);
    sparkle.quadTo(-3, 3, -21, 0);
    sparkle.quadTo(-3, -3, 0, -21);
    struct Case {
        const char* name;
        QPainterPath path;
        QColor color;
        QTransform transform;
        QRect clip;
        double opacity = 1;
        QImage::Format format = QImage::Format_RGB32;
    };
    const std::vector<Case> cases {
        { "a translucent ring", ring, QColor(30, 229, 90, 152), QTransform::fromTranslate(60.3, 70.6), {} },
        { "a fading ring", ring, QColor(30, 229, 90), QTransform::fromTranslate(60.3, 70.6), {}, 0.37 },
        { "a turned, enlarged sparkle", sparkle, QColor(255, 200, 40, 200),
            QTransform().translate(60, 60).rotate(23).scale(1.4, 1.4), {} },
        { "a ring cut by the clip", ring, QColor(0, 0, 0, 3), QTransform::fromTranslate(50, 50),
            QRect(40, 30, 30, 60) },
        { "onto a translucent picture", sparkle, QColor(120, 20, 220, 150), QTransform(1.3, 0, 0, 1.3, 40.5, 62.25), {},
            0.8, QImage::Format_ARGB32_Premultiplied },
    };
    for (const auto& [name, path, color, transform, clip, opacity, format] : cases) {
        std::array<QImage, 2> images;
        for (auto& image : images) {
            image = QImage(120, 120, format);
            // The ground varies from pixel to pixel, with alpha from 90 to 255, so that a blend
            // rounded otherwise than the engine's is likely to show. The comparison below allows
            // no difference at all.
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    image.setPixel(x, y, qPremultiply(qRgba(x * 2, y * 2, (x * y) % 256, 90 + (x + y) % 166)));
            }
        }
        for (const bool isCanvas : { false, true }) {
            QPainter painter(&images[isCanvas]);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setOpacity(opacity);
            if (!clip.isNull())
                painter.setClipRect(clip);
            painter.setTransform(transform);
            if (isCanvas)
                Canvas(painter).fillPath(path, color);
            else
                painter.fillPath(path, color);
        }
        EXPECT_EQ(worstDifference(images[0], images[1]), 0) << name;
    }
}

TEST(CanvasTest, RaysFilledFromTheirEdgesLookAsTheirOutlineFilled)
{
    struct Case {
        const char* name;
        Rays rays;
        QColor color;
        QTransform transform;
        /// On the picture. Unless it is upright, the clip is the rectangle around it in the rays' own units, and so
        /// turns with them.
        QRect clip;
        /// An opaque colour shows where the engine's smoothing of a corner differs, by a few pixels' worth.
        int tolerance = 20;
        bool isClipUpright = false;
        QImage::Format format = QImage::Format_RGB32;
        double opacity = 1;
    };
    // Fourteen rays are 360 / 14, about 25.7 degrees apart, and each sweeps 10.3 of them, or two
    // fifths. Starting at minus half the sweep centres the first ray on angle zero.
    const Rays sunburst { .radius = 90, .count = 14, .start = -72.0 / 14, .sweep = 144.0 / 14 };
    const std::vector<Case> cases {
        { "upright", sunburst, Qt::black, QTransform::fromTranslate(100.5, 120.25), {} },
        { "turned and faint", sunburst, QColor(255, 255, 255, 41), QTransform().translate(97.3, 130.6).rotate(17.2), {},
            2 },
        { "mirrored and enlarged", { 40, 5, 10, 30 }, Qt::darkBlue, QTransform(-2.5, 0, 0, 2.5, 90, 110), {} },
        { "beyond the picture", { 700, 9, 3, 20 }, Qt::black, QTransform().translate(-150, 40).rotate(-33), {} },
        { "clipped", sunburst, Qt::black, QTransform().translate(100, 120).rotate(200), QRect(30, 60, 120, 90) },
        { "wide rays, thin gaps", { 80, 6, 0, 55 }, Qt::black, QTransform::fromTranslate(100, 125), {} },
        { "clipped upright", sunburst, QColor(255, 255, 255, 41), QTransform().translate(100.5, 120).rotate(-40),
            QRect(20, 30, 150, 70), 2, true },
        { "onto a translucent picture", sunburst, QColor(255, 255, 255, 41), QTransform().translate(96, 131).rotate(8),
            {}, 3, false, QImage::Format_ARGB32_Premultiplied },
        { "faded", sunburst, Qt::black, QTransform().translate(100, 120).rotate(30), {}, 20, false,
            QImage::Format_RGB32, 0.4 },
    };
    for (const auto& [name, rays, color, transform, clip, tolerance, isClipUpright, format, opacity] : cases) {
        // The same rays as an outline: the engine fills it for comparison, and fillRays takes it
        // beside the rays.
        const auto outline = toQt(Path::rays(rays));
        std::array<QImage, 2> images;
        for (auto& image : images) {
            image = QImage(200, 250, format);
            image.fill(format == QImage::Format_RGB32 ? QColor(Qt::gray) : QColor(128, 128, 128, 160));
        }
        for (const bool isFromEdges : { false, true }) {
            QPainter painter(&images[isFromEdges]);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setOpacity(opacity);
            // Set before the transform, the clip stays upright; set after it, as below, it is
            // mapped back into the rays' units and turns with them.
            if (!clip.isNull() && isClipUpright)
                painter.setClipRect(clip);
            painter.setTransform(transform);
            if (!clip.isNull() && !isClipUpright)
                painter.setClipRect(transform.inverted().mapRect(QRectF(clip)));
            if (isFromEdges)
                Canvas(painter).fillRays(rays, color, outline);
            else
                painter.fillPath(outline, color);
            EXPECT_EQ(painter.transform(), transform) << name;
        }
        EXPECT_LE(worstDifference(images[0], images[1]), tolerance) << name;
    }
}

TEST(TurnedPixelsTest, SampleAPictureAsTheEnginesSmoothTurnDoes)
{
    // Colours that run across it, and a sharp bar; opaque to its edge, as a photo is, or within a clear rim, as the
    // picture of a cached object is.
    QImage photo(120, 90, QImage::Format_ARGB32_Premultiplied);
    // Red grows to the right and green falls downwards, so a wrong shift shows as a wrong colour.
    // The blue bar, rows 40 to 50, has sharp edges, which show how neighbouring pixels are mixed.
    for (int y = 0; y < photo.height(); ++y) {
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y, qRgb(x * 2, 255 - y * 2, std::abs(y - 45) < 6 ? 255 : 40));
    }
    QImage picture(photo.size(), photo.format());
    picture.fill(Qt::transparent);
    const auto within = photo.rect().adjusted(2, 2, -2, -2);
    // Copies all but the outer two pixels on each side, which stay transparent as the rim.
    QPainter(&picture).drawImage(within.topLeft(), photo, within);
    struct Case {
        std::string name;
        QTransform toDevice;
        QRect area = QRect(0, 0, 200, 160);
        double opacity = 1;
        QImage::Format format = QImage::Format_RGB32;
        Beyond beyond = Beyond::Clear;
    };
    // Where the edge reaches to whole pixels, the area is just what the picture fills: 120 by 90
    // scaled by 1.5 and 1.6 is 180 by 144, and by 0.9 and 0.8 it is 108 by 72.
    const std::vector<Case> cases {
        { "turned a little", QTransform().translate(100.3, 80.6).rotate(7).translate(-60, -45) },
        { "turned, shrunk and mirrored",
            QTransform().translate(95, 70).rotate(-150).scale(-0.8, 0.8).translate(-60, -45) },
        { "half beyond the device", QTransform().translate(-40.5, 100).rotate(31).translate(-60, -45) },
        { "within part of it", QTransform().translate(100, 80).rotate(12).translate(-60, -45), QRect(70, 40, 50, 30) },
        { "faded", QTransform().translate(100, 80).rotate(-20).translate(-60, -45), QRect(0, 0, 200, 160), 0.4 },
        { "onto a translucent picture", QTransform().translate(100, 80).rotate(3).translate(-60, -45),
            QRect(0, 0, 200, 160), 1, QImage::Format_ARGB32_Premultiplied },
        // Onto whole pixels, as the engine fills them, its edge reaching to theirs.
        { "scaled up", QTransform().translate(10, 7).scale(1.5, 1.6), QRect(10, 7, 180, 144), 1, QImage::Format_RGB32,
            Beyond::Edge },
        { "scaled down and faded", QTransform().translate(31, 20).scale(0.9, 0.8), QRect(31, 20, 108, 72), 0.6,
            QImage::Format_RGB32, Beyond::Edge },
    };
    for (const auto& [name, toDevice, area, opacity, format, beyond] : cases) {
        std::array<QImage, 2> devices;
        for (auto& device : devices) {
            device = QImage(200, 160, format);
            device.fill(format == QImage::Format_RGB32 ? QColor(Qt::gray) : QColor(128, 128, 128, 160));
        }
        {
            QPainter painter(&devices[0]);
            // Set ahead of the transform, so that the area is in pixels of the device, as it is
            // for drawTurnedPixels.
            painter.setClipRect(area);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setOpacity(opacity);
            painter.setTransform(toDevice);
            painter.drawImage(QPointF(), beyond == Beyond::Edge ? photo : picture);
        }
        drawTurnedPixels(beyond == Beyond::Edge ? photo : picture, toDevice, devices[1], area, opacity, beyond);
        EXPECT_LE(worstDifference(devices[0], devices[1]), 8) << name;
    }
}

}
}
