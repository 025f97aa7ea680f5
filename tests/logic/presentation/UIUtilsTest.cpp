/*
 * Checks the display helpers against exact numbers, from scaling and name cutting to text
 * shrinking, bitmap copies and frame rate. The cases call static functions, so screen size, device
 * and frame rate are state kept behind the calls. A case that depends on such state sets it before
 * the call that reads it.
 */
#include "logic/presentation/UIUtils.h"

#include "base/Lists.h"
#include "logic/presentation/FrameRateUtil.h"
#include "platform/Settings.h"
#include "platform/display/BitmapData.h"
#include "platform/symbols/MovieClip.h"
#include "support/StageTest.h"

namespace ombrix {

using DesignSpace = StageTest;

TEST_F(DesignSpace, FitsTheScreenOnceBothSidesAreKnown)
{
    // With only the width known the scale is not a number. A height of 960 settles it at 1, below
    // the width scale of 768 / 640 = 1.2.
    UIUtils::setCurrentWidth(768);
    EXPECT_TRUE(std::isnan(UIUtils::currentScale()));
    UIUtils::setCurrentHeight(960);
    EXPECT_EQ(UIUtils::currentScale(), 1);
    EXPECT_EQ(UIUtils::widthScale(), 1.2);
}

TEST_F(DesignSpace, CutsNamesByCharactersAndEnlargesOnlySocialPictures)
{
    // The limit counts characters, not bytes: the first name has 15 characters in 17 bytes of
    // UTF-8 and stays whole. The second has 16, so 12 are kept and three dots bring it back to 15.
    EXPECT_EQ(UIUtils::cutNameIfNecessary("Éléonore Dupont"), "Éléonore Dupont");
    EXPECT_EQ(UIUtils::cutNameIfNecessary("Éléonore Dupond2"), "Éléonore Dup...");

    const auto social = Settings::instance().text("socialGraph") + "/7/picture?type=square";
    EXPECT_EQ(UIUtils::convertToHighResPicture(social), social + "&height=160&width=160");
    EXPECT_EQ(UIUtils::convertToHighResPicture("https://elsewhere/7.png"), "https://elsewhere/7.png");
}

TEST_F(DesignSpace, ColoursOnlyTheSignOfAScoreBalance)
{
    const auto field = make<TextField>();
    for (const auto& [opponent, player, text, color] : {
             std::tuple(12, 3, "12 > 3", UIUtils::LOSING_COLOR),
             { 10, 12, "10 < 12", UIUtils::WINNING_COLOR },
             { 15, 15, "15 : 15", UIUtils::TIE_COLOR },
         }) {
        UIUtils::displayScoreBalance(field, opponent, player);
        EXPECT_EQ(field->text(), text);
        // Positions 2 to 4 hold the sign and the spaces around it, because each left-hand number
        // has two digits.
        for (int at = 0; at < field->length(); ++at)
            EXPECT_EQ(field->formatAt(at).color, at >= 2 && at < 5 ? color : UIUtils::DEFAULT_COLOR) << text << at;
    }
}

TEST_F(DesignSpace, SpacesARowEqually)
{
    const std::vector<Ref<DisplayObject>> row = { make<TextField>(), make<TextField>(), make<TextField>() };
    UIUtils::equallyPlaceElement(row, 600, false, false);
    // The fields are 100 wide, so four gaps share 600 - 300 and the first field starts at 75.
    EXPECT_THAT(mapped(row, &DisplayObject::x), testing::ElementsAre(75, 250, 425));
    UIUtils::equallyPlaceElement(row, 600);
    // By default the centres are placed around 0: 75 + 50 - 300 = -175.
    EXPECT_THAT(mapped(row, &DisplayObject::x), testing::ElementsAre(-175, 0, 175));
}

TEST_F(DesignSpace, ShrinksOnlyLongTextsUntilTheyFit)
{
    const auto field = make<TextField>(TextFormat { .size = 40 }, Size { 200, 60 });
    field->setText("WWWWWWWWWWWWWWW");
    // Fifteen characters keep size 40 however wide they are; the seventeen below are shrunk.
    EXPECT_EQ(UIUtils::completlyShrinkTextUntilItFits(field).size, 40);

    field->setText("Famous inventions");
    const auto format = UIUtils::completlyShrinkTextUntilItFits(field);
    EXPECT_LE(field->textWidth(), 200);
    // The lower bound catches a text shrunk further than it needs.
    EXPECT_GT(field->textWidth(), 170);
    // The field moves down by what the size lost, so size 25 would put it at 15.
    EXPECT_EQ(field->y(), 40 - format.size);
}

TEST_F(DesignSpace, GivesANeutralFlagForAnUnknownDestination)
{
    const auto france = UIUtils::createDestinationFlag("France");
    EXPECT_EQ(france->currentFrame(), france->frameOf("France"));
    EXPECT_EQ(UIUtils::createDestinationFlag("Atlantis")->currentFrame(), 1);
    EXPECT_EQ(UIUtils::createCategoryIcon("")->currentFrame(), 1);
    EXPECT_THAT(log, testing::ElementsAre("error with destination flag Atlantis", "error with category icon no name"));
}

TEST_F(DesignSpace, CopiesAViewAtItsOwnScale)
{
    const auto view = make<Sprite>();
    view->graphics().fill(Path::rect({ 0, 0, 20, 10 }), 0xFF0000);
    view->setPosition(300, 300);
    view->setScale(2);

    const auto picture = UIUtils::toSharedBitmapData(*view);
    EXPECT_EQ(picture->width(), 40);
    // Close to the far corner of the 40 by 20 copy, so neither the position nor the scale of the
    // view may shift or crop it.
    EXPECT_EQ(picture->pixel(38, 18), 0xFF0000u);
}

TEST_F(DesignSpace, OnlyAndroidSlowsDownWhileScrolling)
{
    for (const auto& [facts, rate] : { std::pair(iphone(), 60), { android(), 30 } }) {
        device = facts;
        restart();
        FrameRateUtil::startGame();
        FrameRateUtil::enterScrolling();
        // Entering twice needs only one exit: the calls are not counted.
        FrameRateUtil::enterScrolling();
        EXPECT_EQ(stage().frameRate(), rate);
        FrameRateUtil::exitScrolling();
        EXPECT_EQ(stage().frameRate(), 60);
    }
}

}
