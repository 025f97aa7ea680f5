/*
 * Checks when a picture made in advance may replace the drawing of a symbol, how long it is kept,
 * and that it looks like the drawing. prepare() asks for the picture and runs the event loop to
 * have it made, and pictureOf() looks it up by an object's look and scale, where an empty result
 * means there is none to show. Pixel checks compare grabStage(), which may show pictures, with
 * drawing(), which does not. The store is one shared instance that remembers who asked for each
 * picture.
 */
#include "platform/symbols/PreparedPictures.h"
#include "SymbolTest.h"
#include "platform/EventLoop.h"
#include "platform/display/BitmapData.h"
#include "platform/qt/Pixels.h"
#include "platform/qt/Renderer.h"
#include "platform/qt/StagePainter.h"

namespace ombrix {
namespace {

/// Translucent rays far beyond the stage, over a band; and a sign with a word, beside a group that only draws.
constexpr auto SYMBOLS = R"(
    <symbol name="Rays" box="0 0 640 96">
      <rect y="100" w="640" h="400" fill="red"/>
      <repeat count="6"><arc x="320" y="300" r="1500" start="i*60" sweep="25" fill="white/0.4"/></repeat>
    </symbol>
    <symbol name="Sign">
      <group name="band"><rect w="200" h="60" fill="red"/></group>
      <text name="word" sample="Hello" style="body" w="200"/>
    </symbol>
    <symbol name="Pillow">
      <group name="middle" slice="20 20 160 60"><rect w="200" h="100" r="20" fill="red"/></group>
    </symbol>)";

constexpr auto RAYS = "test.Rays";

class PreparedPicturesTest : public SymbolTest {
protected:
    void SetUp() override
    {
        SymbolTest::SetUp();
        load(SYMBOLS);
    }

    // Asks on behalf of the stage, which stays for the whole test, so the picture is not let go
    // midway.
    static void prepare(const std::string& symbol, std::vector<std::string_view> parts = {},
        const PreparedPictures::Arrangement& arrange = {})
    {
        PreparedPictures::instance().prepare(stage(), symbol, 1, parts, {}, arrange);
        EventLoop::instance().runFor(0);
    }

    static Ref<PaintCache> pictureOf(const DisplayObject& object, double scale = 1)
    {
        return PreparedPictures::instance().find(object.look(), QTransform::fromScale(scale, scale), QRect(0, 0, 1, 1));
    }

    /// The stage drawn directly, past every cached picture.
    static QImage drawing()
    {
        // White, like the empty stage, so that places where nothing is drawn compare as equal.
        const auto fresh = make<BitmapData>(640, 1136, 0xFFFFFF);
        fresh->draw(stage());
        return fresh->pixels().image().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(PreparedPicturesTest, AClipOfAPreparedSymbolShowsThePictureFromItsFirstFrameAsItsDrawingWould)
{
    prepare(RAYS);
    const auto rays = stage().add<MovieClip>(RAYS);
    rays->setCacheAsBitmap(true);
    // Without this check, the comparisons below could pass with no picture in use at all.
    ASSERT_TRUE(pictureOf(*rays));

    frames();
    const auto first = grabStage();
    // Drawn directly, the edges of the rays would round otherwise than in the picture of the frames that follow.
    frames();
    EXPECT_EQ(first, grabStage());
    const auto drawn = drawing();
    int differing = 0;
    // Counts the pixels whose grey values fall into different steps of four: 200 and 203 count as
    // equal, 203 and 204 do not. The limit of 1000 is small beside the 727,040 pixels of the
    // stage.
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x)
            differing += qGray(first.pixel(x, y)) / 4 != qGray(drawn.pixel(x, y)) / 4;
    }
    // Smoothed edges may round apart.
    EXPECT_LT(differing, 1000);
    // Two places of different colour, so that an evenly filled picture cannot pass.
    EXPECT_NE(first.pixel(320, 200), first.pixel(20, 200));

    // Preparing again leaves the picture as it is.
    const auto picture = pictureOf(*rays);
    prepare(RAYS);
    // Qt gives altered or newly made image data another key, so equal keys mean that the picture
    // was neither redrawn nor replaced.
    EXPECT_EQ(pictureOf(*rays)->image.cacheKey(), picture->image.cacheKey());
}

TEST_F(PreparedPicturesTest, APictureGoesOnceAllWhoAskedForItHaveGoneOrLeftTheStage)
{
    const auto screen = stage().add<Sprite>();
    // An owner that is not on any stage: it keeps its claim for as long as it lives, while the
    // screen loses its own on leaving the stage.
    auto next = make<Owner>();
    PreparedPictures::instance().prepare(*screen, RAYS, 1);
    // Asked for again while it is being made, and once it is.
    PreparedPictures::instance().prepare(*next, RAYS, 1);
    EventLoop::instance().runFor(0);
    // Asking twice must not leave a second claim behind when the screen goes.
    PreparedPictures::instance().prepare(*screen, RAYS, 1);

    screen->removeFromParent();
    PreparedPictures::instance().letGoOfOrphans();
    // The clip is made only to look the picture up and has no claim of its own.
    EXPECT_TRUE(pictureOf(*make<MovieClip>(RAYS))) << "while one who asked for it lives";
    next = nullptr;
    PreparedPictures::instance().letGoOfOrphans();
    EXPECT_FALSE(pictureOf(*make<MovieClip>(RAYS)));
}

TEST_F(PreparedPicturesTest, OnlyAnUntouchedClipThatOnlyDrawsTakesAPreparedPicture)
{
    // Uses the same symbol and adds nothing, yet its class alone rules the picture out, since a
    // subclass may change what is shown.
    class Extended : public MovieClip {
    public:
        Extended()
            : MovieClip(RAYS)
        {
        }
    };

    prepare(RAYS);
    // The whole sign contains text and so gets no picture. Its band only draws, and is asked for
    // as a part of its own.
    prepare("test.Sign");
    prepare("test.Sign", { "band" });
    EXPECT_TRUE(pictureOf(*make<MovieClip>(RAYS)));
    EXPECT_TRUE(pictureOf(*make<MovieClip>("test.Sign")->child("band"))) << "a part that only draws";
    EXPECT_FALSE(pictureOf(*make<MovieClip>(RAYS), 2)) << "at another scale";
    EXPECT_FALSE(pictureOf(*make<MovieClip>("test.Sign"))) << "with text";
    EXPECT_FALSE(pictureOf(*make<Extended>())) << "a class of its own";

    // Each change makes the clip look different from the picture, which would then show an
    // outdated state.
    const std::pair<const char*, std::function<void(MovieClip&)>> touches[] = {
        { "tinted", [](MovieClip& clip) { clip.setTint(0x0000FF); } },
        { "a child moved", [](MovieClip& clip) { clip.children().front()->setX(5); } },
        { "a child added", [](MovieClip& clip) { clip.add<Sprite>(); } },
    };
    for (const auto& [touch, change] : touches) {
        const auto clip = stage().add<MovieClip>(RAYS);
        change(*clip);
        EXPECT_FALSE(pictureOf(*clip)) << touch;
    }
}

TEST_F(PreparedPicturesTest, APartStretchedByItsNineSliceGridIsPicturedAtTheStretchThatTheScreenGivesIt)
{
    // Used both to prepare the picture and to arrange the clip on the stage, so that the two
    // agree. The part is 100 high, so a height of 300 means a vertical scale of 3.
    const auto stretch = [](MovieClip& pillow) { pillow.child("middle")->setHeight(300); };
    prepare("test.Pillow", { "middle" }, stretch);

    const auto pillow = stage().add<MovieClip>("test.Pillow");
    stretch(*pillow);
    const auto middle = pillow->child("middle");
    const auto picture = PreparedPictures::instance().find(
        middle->look(), QTransform::fromScale(1, middle->scaleY()), QRect(0, 0, 1, 1));
    ASSERT_TRUE(picture);
    // Stretched, with a margin for smoothing.
    EXPECT_GE(picture->image.height(), 300);
    EXPECT_LT(picture->image.height(), 310);
    EXPECT_FALSE(PreparedPictures::instance().find(middle->look(), {}, QRect(0, 0, 1, 1))) << "unstretched";

    frames();
    const auto first = grabStage();
    const auto drawn = drawing();
    const QPoint inside { 100, 250 };
    // In a round corner, which keeps its shape where the middle stretches.
    const QPoint corner { 3, 15 };
    const QPoint below { 100, 350 };
    for (const auto point : { inside, corner, below })
        EXPECT_EQ(first.pixel(point), drawn.pixel(point)) << point.x() << " " << point.y();
    // Three times 5 is 15, so a plainly stretched corner would show here what the drawing has at
    // (3, 5). That is about 22.7 from the centre of the arc, outside its radius of 20. Kept in
    // shape, the point is about 17.7 away and thus filled.
    EXPECT_EQ(first.pixel(corner), first.pixel(inside));
    // The pillow ends at 300, so the point at 350 shows the bare stage.
    EXPECT_NE(first.pixel(below), first.pixel(inside));
}

TEST_F(PreparedPicturesTest, ClipsOfOneLookAtOneStretchShowThePictureThatTheFirstOfThemTookWhileItKeepsIt)
{
    // The height goes to the sliced part and not to the whole pillow, so only the part is
    // stretched.
    const auto place = [](double y, double height) {
        const auto pillow = stage().add<MovieClip>("test.Pillow");
        pillow->setY(y);
        pillow->child("middle")->setHeight(height);
        return pillow;
    };
    // Looks the picture up at the part's present stretch, so a pillow of another height asks for
    // another picture.
    const auto shared = [](const MovieClip& pillow) {
        const auto middle = pillow.child("middle");
        return PreparedPictures::instance().find(
            middle->look(), QTransform::fromScale(1, middle->scaleY()), QRect(0, 0, 1, 1));
    };
    // Nothing is prepared in this test: the picture comes from the clip's own drawing on the
    // stage. The variable is not const because the clip has to be released at the end.
    auto first = place(0, 300);
    EXPECT_FALSE(shared(*first));
    // Just made, it is drawn directly; moved, it is pictured.
    frames();
    grabStage();
    EXPECT_FALSE(shared(*first));
    first->setY(10);
    frames();
    grabStage();
    const auto picture = shared(*first);
    ASSERT_TRUE(picture);

    const auto second = place(400, 300);
    const auto shorter = place(800, 200);
    // The second pillow has not been drawn yet and already finds the picture of the first, as its
    // look and its scale of 3 are the same. The shorter one has a scale of 2.
    EXPECT_EQ(shared(*second)->image.cacheKey(), picture->image.cacheKey());
    EXPECT_FALSE(shared(*shorter)) << "at another stretch";
    frames();
    const auto shown = grabStage();
    const auto drawn = drawing();
    // Inside, in a round corner and below the second; and inside the shorter one.
    for (const auto point : { QPoint(100, 650), QPoint(3, 415), QPoint(100, 750), QPoint(100, 200), QPoint(100, 950) })
        EXPECT_EQ(shown.pixel(point), drawn.pixel(point)) << point.x() << " " << point.y();

    first->removeFromParent();
    // Leaving the stage is not enough while this reference keeps the clip alive. The second pillow
    // only borrowed the picture, so it cannot hold on to it.
    first = nullptr;
    frames();
    grabStage();
    EXPECT_FALSE(shared(*second)) << "once the clip that took it has let it go";
}

}
}
