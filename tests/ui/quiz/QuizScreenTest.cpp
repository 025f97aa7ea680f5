#include "platform/display/Stage.h"
#include "platform/qt/StagePainter.h"
#include "platform/symbols/MovieClip.h"
#include "support/Pictures.h"
#include "support/ResultTest.h"

namespace ombrix {

namespace {

constexpr int HIGHLIGHTED = 2;

class QuizScreenTest : public ResultTest {
protected:
    void reachFirstPhoto()
    {
        switchProfile("ada");
        ada = startPlaying("ada");
        bob = signUp("bob");
        challenge(bob);
        until("QuizScreen");
        until("photo");
    }

    /// The share of the pixels in which the two pictures differ plainly.
    static double differingShare(const QImage& a, const QImage& b)
    {
        constexpr int PLAIN_DIFFERENCE = 48;
        return static_cast<double>(differingPixels(a, b, PLAIN_DIFFERENCE))
            / static_cast<double>(a.width() * a.height());
    }

    static std::pair<int, int> buttonFrames()
    {
        return { find<MovieClip>("noButton")->currentFrame(), find<MovieClip>("yesButton")->currentFrame() };
    }
};

TEST_F(QuizScreenTest, ADragPansThenHoldsThenTiltsAndLightsTheAnswerThatLettingGoWouldGive)
{
    reachFirstPhoto();
    auto& stage = Stage::instance();
    const double width = stage.stageWidth();
    const auto photo = find("photo");
    const double photoWidth = photo->width();
    ASSERT_GT(photoWidth, width) << "the test photos are wider than the screen, so they can pan";
    const double threshold = width / 4;

    const Point start { width / 2, 500 };
    stage.touchDown(start);
    wait(Hand::FRAME_TIME);

    // Panning shows the hidden sides, and reaches an edge at half the threshold.
    stage.touchMove(start + Point { threshold / 4, 0 });
    EXPECT_DOUBLE_EQ(photo->x(), width / 2 + (photoWidth - width) / 4);
    stage.touchMove(start + Point { threshold * 3 / 4, 0 });
    EXPECT_DOUBLE_EQ(photo->bounds().x, 0) << "left edges meet";
    EXPECT_EQ(photo->rotation(), 0);
    EXPECT_EQ(buttonFrames(), std::pair(1, 1));

    // Past the threshold the photo tilts and follows the finger off the screen, and one answer lights up.
    const double beyond = width / 10;
    stage.touchMove(start + Point { threshold + beyond, 0 });
    EXPECT_DOUBLE_EQ(photo->rotation(), -30 * beyond / width) << "counter-clockwise";
    EXPECT_DOUBLE_EQ(photo->x(), photoWidth / 2 + beyond) << "placed by its width before this move's tilt";
    EXPECT_EQ(buttonFrames(), std::pair(1, HIGHLIGHTED));
    const double tiltedWidth = photo->width();
    ASSERT_GT(tiltedWidth, photoWidth);
    stage.touchMove(start + Point { threshold + 2 * beyond, 0 });
    EXPECT_DOUBLE_EQ(photo->x(), tiltedWidth / 2 + 2 * beyond);

    stage.touchMove(start - Point { threshold + 2 * width, 0 });
    EXPECT_DOUBLE_EQ(photo->rotation(), 30) << "clockwise, and no further";
    EXPECT_EQ(buttonFrames(), std::pair(HIGHLIGHTED, 1));

    // Back inside the threshold nothing is lit, so letting go gives no answer.
    // The first move back is placed by the width that the tilt gave, the next by the width without it.
    stage.touchMove(start - Point { threshold * 3 / 5, 0 });
    EXPECT_EQ(photo->rotation(), 0);
    stage.touchMove(start - Point { threshold / 2, 0 });
    EXPECT_DOUBLE_EQ(photo->bounds().right(), width) << "right edges meet";
    EXPECT_EQ(buttonFrames(), std::pair(1, 1));
    stage.touchUp(start - Point { threshold / 2, 0 });
    wait(1500);
    EXPECT_EQ(photo->x(), width / 2);
    EXPECT_EQ(photo->rotation(), 0);
    EXPECT_TRUE(shows(saying("1 of 10")));

    drag(start, start + Point { threshold + beyond, 0 }, 300);
    EXPECT_FALSE(photo->isVisible());
    EXPECT_EQ(buttonFrames(), std::pair(1, HIGHLIGHTED));
    until(saying("2 of 10"));
}

}

TEST_F(QuizScreenTest, AHeldPhotoTurnsFromAPictureOfItselfThatLooksAsThePhotoDoes)
{
    reachFirstPhoto();
    // Once the photo has come into view whole.
    wait(5000);
    auto& stage = Stage::instance();
    const auto photo = find("photo");
    const Point start { stage.stageWidth() / 2, 500 };
    stage.touchDown(start);
    stage.touchMove(start + Point { stage.stageWidth() / 2, 0 });
    wait(2 * Hand::FRAME_TIME);
    ASSERT_NE(photo->rotation(), 0);

    const auto turned = grabStage();
    photo->setCacheAsTurningBitmap(false);
    const auto drawn = grabStage();
    photo->setVisible(false);
    EXPECT_GT(differingShare(drawn, grabStage()), 0.3) << "the photo shows";
    // Only its edges, which the turned picture softens a little, may differ.
    EXPECT_LT(differingShare(turned, drawn), 0.002);
}

}
