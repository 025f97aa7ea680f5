/*
 * Tests pictures in memory from drawing through blurring to loading. Expected colours are worked
 * out by hand, or taken from a second picture made the plain way where a shortcut must give the
 * same result. Loads are answered through the scripted transport, and their decoding finishes only
 * after the answer is in, so a test has to await it. Several tests tell a picture's size in
 * coordinates from the number of pixels that it really holds.
 */
#include "platform/display/Bitmap.h"
#include "platform/display/PictureLoader.h"
#include "platform/qt/BoxBlur.h"
#include "platform/qt/Pixels.h"
#include "support/ScriptedTransport.h"
#include "support/StageTest.h"

#include <QBuffer>
#include <QImage>

namespace ombrix {
namespace {

class BitmapTest : public StageTest {
protected:
    void installServices(Scope& scope) override
    {
        StageTest::installServices(scope);
        scope.install<ScriptedTransport>();
    }

    static Future<Ref<BitmapData>> load(std::string_view answer, int status = 200)
    {
        // The request must be made first, as the answer goes to the latest one. The returned
        // future may still be pending, because decoding comes after the answer.
        const auto picture = loadPicture("https://photos.test/1.jpeg");
        ScriptedTransport::respond(ScriptedTransport::instance().last(), answer, status);
        return picture;
    }

    static std::string pngOfSize(int width, int height)
    {
        // One bit for each pixel keeps even 5000 by 5000 at about 3 MB.
        QImage image(width, height, QImage::Format_Mono);
        image.fill(0);
        QBuffer buffer;
        image.save(&buffer, "png");
        return buffer.data().toStdString();
    }
};

TEST_F(BitmapTest, FillsClipAtTheEdgesAndShowInEveryBitmapButNotInCopies)
{
    const auto data = make<BitmapData>(10, 10);
    const auto copy = data->clone();
    // The bitmap is put on the stage before the fills, so it has to follow later changes. At a
    // scale of 10, the stage's point (80, 80) shows pixel (8, 8).
    stage().add<Bitmap>(data)->setScale(10);
    // Only columns 5 to 9 and rows 0 to 9 of this lie within the picture. The next fill lies
    // wholly outside and must change nothing.
    data->fillRect({ 5, -5, 100, 100 }, 0x3366CC);
    data->fillRect({ 50, 50, 5, 5 }, 0x000000);

    EXPECT_EQ(data->pixel(9, 9), 0x3366CC);
    EXPECT_EQ(data->alphaAt(4, 9), 0);
    // A place outside the picture reads as transparent.
    EXPECT_EQ(data->alphaAt(10, 9), 0);
    EXPECT_EQ(copy->alphaAt(9, 9), 0);
    EXPECT_EQ(pixelAt(80, 80), 0x3366CC);
}

TEST_F(BitmapTest, BlurIsTheMeanOfABox)
{
    const auto data = make<BitmapData>(20, 20, 0x000000);
    data->fillRect({ 10, 0, 10, 20 }, 0xFA6432);

    const auto blurred = data->blurred(4, 4);
    // A blur of 4 takes the mean of five pixels, so the colour rises in fifths: red is 250, or
    // 0xFA, and goes 0, 50, 100, 150, 200, 250. At column 8 the box covers 6 to 10, of which one
    // is coloured, which gives 50, or 0x32.
    const Color expected[] = { 0x000000, 0x32140A, 0x642814, 0x963C1E, 0xC85028, 0xFA6432 };
    for (int x = 7; x < 13; ++x)
        EXPECT_EQ(blurred->pixel(x, 0), expected[x - 7]);
    // The border does not darken, so what lies beyond the edge is not counted as black.
    EXPECT_EQ(blurred->pixel(19, 19), 0xFA6432);
    // A negative amount blurs nothing. The vertical one changes nothing here, as each column has a
    // single colour.
    EXPECT_EQ(data->blurred(-3, 500)->pixel(10, 0), 0xFA6432);

    data->fillRect({ 0, 0, 20, 10 }, 0x000000);
    // The same mean downwards: the box covers rows 7 to 11, of which 10 and 11 are coloured, and
    // two fifths of 0xFA are 0x64.
    EXPECT_EQ(data->blurred(0, 4)->pixel(19, 9), 0x642814);
}

TEST_F(BitmapTest, AWideBlurKeepsThePicturesSizeAndItsMeans)
{
    // Sides that a coarser copy of the picture does not divide.
    const auto data = make<BitmapData>(203, 101, 0x000000);
    data->fillRect({ 100, 0, 103, 101 }, 0xFA6432);

    for (const double amount : { 16, 40 }) {
        const auto blurred = data->blurred(amount, amount);
        EXPECT_EQ(blurred->rect(), data->rect());
        EXPECT_EQ(stage().add<Bitmap>(blurred)->bounds(), data->rect());
        // This column and the next one checked are more than 90 pixels from the border of the
        // colours, out of reach of either blur.
        EXPECT_EQ(blurred->pixel(5, 50), 0x000000) << amount;
        EXPECT_EQ(blurred->pixel(198, 100), 0xFA6432) << amount;
        // Halfway along the slope from black to the colour.
        const Color middle = blurred->pixel(100, 50);
        // The shift leaves the red part alone. The middle may be off by an eighth of the full
        // colour, so the slope on both sides is checked separately.
        EXPECT_NEAR(middle >> 16, 0xFA / 2, 0xFA / 8) << amount;
        EXPECT_LT(blurred->pixel(90, 50) >> 16, middle >> 16) << amount;
        EXPECT_GT(blurred->pixel(110, 50) >> 16, middle >> 16) << amount;
    }
}

TEST_F(BitmapTest, AWideBlurPreparedAheadLooksTheSameAndFollowsThePixels)
{
    const auto data = make<BitmapData>(203, 101, 0x000000);
    data->fillRect({ 100, 0, 103, 101 }, 0xFA6432);
    // Made before anything is prepared, to compare with.
    const auto unprepared = data->blurred(40, 40);
    data->prepareBlur(40);
    // The copy made ahead arrives with a frame; without this the second blur would not use it.
    frames(1);
    const auto prepared = data->blurred(40, 40);
    for (int y = 0; y < data->height(); ++y) {
        // An assertion, so that the first wrong pixel ends the test and not thousands are
        // reported.
        for (int x = 0; x < data->width(); ++x)
            ASSERT_EQ(prepared->pixel(x, y), unprepared->pixel(x, y)) << x << ", " << y;
    }

    // Pixels that change, before the copy made ahead arrives or after, are blurred as they are.
    data->prepareBlur(40);
    // The fill comes between the order and the arrival, so the copy that arrives is out of date
    // and must not be used. The fill after the frame tests the same for a copy that is already
    // there.
    data->fillRect({ 0, 0, 203, 101 }, 0x3366CC);
    frames(1);
    EXPECT_EQ(data->blurred(40, 40)->pixel(5, 50), 0x3366CC);
    data->fillRect({ 0, 0, 203, 101 }, 0x000000);
    EXPECT_EQ(data->blurred(40, 40)->pixel(198, 100), 0x000000);
}

TEST_F(BitmapTest, ABlurTakesOverTheMemoryOfASpentPictureOnlyWhereNothingElseHoldsIt)
{
    const auto data = make<BitmapData>(203, 101, 0x000000);
    data->fillRect({ 100, 0, 103, 101 }, 0xFA6432);
    // A band across the picture makes it vary downwards too, so that mixed-up rows would show as
    // well as columns.
    data->fillRect({ 0, 60, 203, 41 }, 0x3366CC);
    const auto expected = data->blurred(6, 6);
    const auto held = data->blurred(5, 5);
    // A copy with memory of its own, to prove at the end that the held picture was not written
    // over.
    const auto heldAsItWas = held->clone();
    // Goes by the size of the first picture, so both must be equally large.
    const auto samePixels = [](const BitmapData& one, const BitmapData& other) {
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                if (one.pixel(x, y) != other.pixel(x, y))
                    return false;
            }
        }
        return true;
    };

    // Let go, held elsewhere, of another size.
    EXPECT_TRUE(samePixels(*data->blurred(6, 6, data->blurred(5, 5)), *expected));
    // The test still holds this picture, so its memory must be left alone and the blur has to use
    // other memory.
    EXPECT_TRUE(samePixels(*data->blurred(6, 6, held), *expected));
    EXPECT_TRUE(samePixels(*data->blurred(6, 6, make<BitmapData>(20, 20, 0xFFFFFF)), *expected));
    EXPECT_TRUE(samePixels(*held, *heldAsItWas));

    // Where it can, in the very memory, as new memory costs more than the blur.
    QImage image(203, 101, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    auto spent = boxBlur(image, 5, 5);
    // constBits() does not detach the image, whereas bits() might copy it and give another
    // address. The pointer is only compared, never read through.
    const auto* memory = spent.constBits();
    EXPECT_EQ(boxBlur(image, 6, 6, std::move(spent)).constBits(), memory);
}

TEST_F(BitmapTest, DrawsASubtreeFromItsOwnCoordinatesAndAsSharplyAsTheScreen)
{
    const auto view = make<Sprite>();
    view->add<Shape>(Rect { 0, 0, 10, 10 }, 0xFF0000)->setX(10);
    // The position, the scale and the hidden state belong to the view itself and must have no
    // effect, as drawing starts from its own coordinates.
    view->setPosition(500, 500);
    view->setScale(3);
    view->setVisible(false);
    stage().setResolution(2);

    const auto picture = BitmapData::forScreen(30, 10);
    picture->draw(*view);
    EXPECT_EQ(picture->width(), 30);
    // The shape covers columns 10 to 19 of the view, so this is its last pixel and the next column
    // is empty.
    EXPECT_EQ(picture->pixel(19, 9), 0xFF0000);
    EXPECT_EQ(picture->alphaAt(20, 9), 0);
    // At a resolution of 2, the picture still measures 30 across but holds 60 pixels, which the
    // encoded file shows.
    EXPECT_EQ(BitmapData::decode(picture->encodePng())->width(), 60);
}

TEST_F(BitmapTest, LoadsWhatItEncodesAndOnlyLater)
{
    const auto original = make<BitmapData>(32, 16);
    // The right half stays transparent, which PNG can keep and JPEG cannot.
    original->fillRect({ 0, 0, 16, 16 }, 0x000000);

    const auto png = load(original->encodePng());
    // The answer is already in, and still the picture is not ready within the same turn.
    EXPECT_FALSE(png.isComplete());
    EXPECT_EQ(await(png)->alphaAt(24, 8), 0);

    const auto jpeg = await(load(original->encodeJpeg()));
    EXPECT_EQ(jpeg->rect(), original->rect());
    // JPEG has no transparency, so the empty half comes out white and not black like the other
    // half.
    EXPECT_EQ(jpeg->pixel(24, 8), 0xFFFFFF);
}

TEST_F(BitmapTest, AFileLoadedToShowLaterKeepsItsBytesAndDecodesAgainWithFewerPixelsThatShowAsLarge)
{
    const auto original = make<BitmapData>(200, 100, 0x000000);
    original->fillRect({ 100, 0, 100, 100 }, 0xFF0000);
    const auto png = original->encodePng();

    // Without the whole picture, the load still reports the bytes and the size, so a layout can be
    // made before anything is shown.
    for (const bool isWhole : { true, false }) {
        const auto file = loadPictureFile("https://photos.test/1.png", isWhole);
        ScriptedTransport::respond(ScriptedTransport::instance().last(), png);
        const auto arrived = await(file);
        ASSERT_TRUE(arrived.bytes);
        EXPECT_EQ(*arrived.bytes, png);
        EXPECT_EQ(arrived.picture != nullptr, isWhole);
        EXPECT_EQ(arrived.size, original->rect().size());
    }

    // The bytes are shared and unchanging, so they can be decoded more than once, narrow and then
    // at full width.
    const auto file = std::make_shared<const std::string>(png);
    const auto narrow = await(decodePicture(file, 50));
    EXPECT_EQ(narrow->rect(), original->rect());
    EXPECT_EQ(narrow->pixels().image().width(), 50);
    // Coordinates stay those of the full size: column 40 of 200 falls on pixel 10 of 50, and
    // column 160 on pixel 40.
    EXPECT_EQ(narrow->pixel(40, 50), 0x000000);
    EXPECT_EQ(narrow->pixel(160, 50), 0xFF0000);
    EXPECT_EQ(stage().add<Bitmap>(narrow)->bounds(), original->rect());
    EXPECT_EQ(await(decodePicture(file))->pixels().image().width(), 200);
    EXPECT_EQ(original->narrowed(400), original) << "no wider than asked";
}

TEST_F(BitmapTest, ABadPictureFailsItsLoad)
{
    const auto good = pngOfSize(40, 40);
    // The picture of 9000 by 1 is refused for its side, though it has few pixels, and the one of
    // 5000 by 5000 for its area. The padded one begins with a good picture and is refused for its
    // 17 MB. The SVG is well formed, but that format is not accepted.
    for (const auto& bytes : { std::string(), std::string("not a picture"), good.substr(0, 50), pngOfSize(9000, 1),
             pngOfSize(5000, 5000), good + std::string(17'000'000, ' '),
             std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)") })
        EXPECT_EQ(awaitError(load(bytes)), PictureError::UNREADABLE);
    // The bytes are good here, so it is the status alone that fails the load.
    EXPECT_EQ(awaitError(load(good, 404)), PictureError::DOWNLOAD_FAILED);

    for (const auto* address : { "file:///etc/passwd", "ftp://photos.test/1.png", "" }) {
        const auto picture = loadPicture(address);
        // Even an address that is refused without a request fails later, so a caller can rely on
        // getting its answer after the call returns.
        EXPECT_FALSE(picture.isComplete());
        EXPECT_EQ(awaitError(picture), PictureError::BAD_ADDRESS);
    }
}

}
}
