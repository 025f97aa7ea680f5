/*
 * Checks what symbols declared in XML become once they are loaded: values, components, timelines,
 * touch targets and painted pixels. Most tests hand their declarations to instantiate, which
 * writes them beside a small theme, installs a new library over that directory and makes the
 * symbol S, whose children, bounds and frames are then compared. Two tests call load alone,
 * because they work with the library itself. The two Art tests write no XML and compare bitmaps
 * instead.
 */
#include "SymbolTest.h"

#include "platform/display/BitmapData.h"
#include "platform/qt/Pixels.h"
#include "platform/symbols/Art.h"
#include "platform/symbols/SymbolError.h"
#include "support/Pictures.h"

namespace ombrix {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using SymbolFormatTest = SymbolTest;

TEST_F(SymbolFormatTest, ValuesMayBeArithmeticOrEasedKeys)
{
    // With a at 10, frame 3 lies halfway between keys on frames 1 and 5. The sine takes degrees,
    // so max(10, 12) * 0.5 + 1 is 7, and braces paste their result into the text, so 1{a/4} reads
    // 12.5. A key that names no easing slows towards its end: halfway in time it has covered 75 of
    // 100. Before the first key that key's value already holds, hence 7 for keys on 4 and 5.
    const std::pair<std::string, double> valuesOnFrameThree[] = {
        { "2 + a*3 - -1", 33 },
        { "(a-4)/2 % 2", 1 },
        { "max(a, 12) * sin(30) + (a>=10)", 7 },
        { "1{a/4}", 12.5 },
        { "1:0 5:100:linear", 50 },
        { "1:0 a/2:a*10", 75 },
        { "1:0 5:100:hold", 0 },
        { "4:7 5:9", 7 },
    };
    for (const auto& [text, value] : valuesOnFrameThree) {
        const auto clip
            = instantiate(fmt::format(R"(<symbol name="S" frames="5"><let a="10"/><holder x="{}"/></symbol>)", text));
        clip->gotoAndStop(3);
        EXPECT_NEAR(clip->childAt(0)->x(), value, 1e-9) << text;
    }
}

TEST_F(SymbolFormatTest, ComponentsTakeArgumentsAndContentFromWhereTheyAreUsed)
{
    // The box is 100 - 20 = 80 wide, hence 40 high, and stands at x = 1 + 10 = 11. Content for a
    // slot keeps the names of the place where it is written: the holder's w is the inset's 100,
    // not the box's 80, so it lands on 11 + 100 = 111.
    const auto clip = instantiate(R"(
        <component name="box" w="100" h="w/2" label=""><rect name="{label}" w="w" h="h"/><slot/></component>
        <component name="inset" w="10"><box w="w-20" label="inner" x="10"><holder name="end" x="w"/></box></component>
        <component name="key" frames="2" stop="all" w="40" h="20"><rect w="w" h="h"/></component>
        <symbol name="S">
          <inset w="100" x="1" y="2"/>
          <key name="ok" cx="300" cy="0"/>
          <repeat count="4"><holder if="i%2" name="odd{i}"/></repeat>
        </symbol>
        <symbol name="Key" extends="key" w="60"/>)");
    // The inset and the box leave no sprite of their own; their parts become direct children of S.
    EXPECT_THAT(childNames(*clip), ElementsAre("inner", "end", "ok", "odd1", "odd3"));
    EXPECT_EQ(clip->child("inner")->bounds(), (Rect { 11, 2, 80, 40 }));
    EXPECT_EQ(clip->child("end")->x(), 111);
    EXPECT_EQ(clip->clip("ok")->localBounds(), (Rect { -20, -10, 40, 20 }));
    // The key brings two frames, but they belong to its own clip and do not lengthen the timeline
    // of S.
    EXPECT_EQ(clip->totalFrames(), 1);

    for (const auto& key : { clip->clip("ok"), make<MovieClip>("Key") }) {
        EXPECT_EQ(key->totalFrames(), 2);
        EXPECT_FALSE(key->isPlaying());
    }
}

TEST_F(SymbolFormatTest, GroupsFollowTheTimelineAroundThemAndEntriesComeToRest)
{
    const auto clip = instantiate(R"(
        <symbol name="S">
          <group><rect name="late" from="5" x="10" y="20" w="100" h="50" enter="pop 5 10"/></group>
        </symbol>)");
    EXPECT_EQ(clip->findChild("late"), nullptr);
    frames(5);
    const auto late = clip->child("late");
    // The entry scales about the middle: the rect is still narrower than 100, yet its centre is
    // already at 10 + 100 / 2 = 60.
    EXPECT_LT(late->width(), 100);
    EXPECT_NEAR(late->bounds().center().x, 60, 1e-9);

    wait(1000);
    // The clip rests on its last frame instead of starting over, or the entry would be seen again.
    EXPECT_EQ(clip->currentFrame(), 15);
    EXPECT_EQ(late->bounds(), (Rect { 10, 20, 100, 50 }));
    EXPECT_EQ(late->alpha(), 1);
}

TEST_F(SymbolFormatTest, ATableGivesOneLabelledStillFrameToEachRow)
{
    // Quotes keep a cell with a space in one piece, and that cell then serves as a frame label.
    const auto clip = instantiate(R"(
        <table name="sizes" columns="key side">
          small 10
          'very large' 90
        </table>
        <symbol name="S"><repeat table="sizes"><frame label="{key}"><rect w="side" h="side"/></frame></repeat></symbol>)");
    // No stop is declared here; frames made from rows stand still by themselves.
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(clip->width(), 10);
    clip->gotoAndStop("very large");
    // The rect of the first row has to be gone, not merely covered by the wider one.
    EXPECT_EQ(clip->numChildren(), 1);
    EXPECT_EQ(clip->width(), 90);
}

TEST_F(SymbolFormatTest, OnlyNamedChildrenAreTouchTargetsAndABoxFixesTheBounds)
{
    const auto clip = instantiate(R"(
        <symbol name="S" box="0 0 200 60">
          <group><text w="100" h="100">words</text><hit name="zone" x="100" w="100" h="100"/></group>
          <rect name="veil" w="200" h="100" touch="0"/>
        </symbol>)");
    stage().addChild(clip);
    // The contents reach down to 100, but the box decides.
    EXPECT_EQ(clip->height(), 60);
    // The veil lies over both points and has a name, so only its touch="0" lets them through.
    // Below it the unnamed text yields to the clip, while the named zone is hit itself, even from
    // within a group.
    EXPECT_EQ(stage().touchTargetAt({ 50, 50 }), clip);
    EXPECT_EQ(stage().touchTargetAt({ 150, 50 }), clip->child("zone"));
}

TEST_F(SymbolFormatTest, PathsMasksAndFlagsPaintTheirOwnOutline)
{
    const auto clip = instantiate(R"(
        <symbol name="S">
          <mask><rect w="70" h="100"/></mask>
          <path d="M 0 50 a 50 50 0 0 1 100 0 Z" fill="red"/>
        </symbol>)");
    const auto dome = make<BitmapData>(100, 100);
    dome->draw(*clip);
    EXPECT_EQ(dome->pixel(50, 3), 0xFF0000u);
    // The dome is the upper half of a circle of radius 50 around (50, 50). The first point lies in
    // the corner outside the circle, the second below the flat edge, and the third inside the dome
    // but to the right of the mask, which ends at 70.
    for (const auto& [x, y] : { std::pair { 5, 5 }, { 50, 60 }, { 80, 45 } })
        EXPECT_EQ(dome->alphaAt(x, y), 0) << x << " " << y;

    const auto flag = make<BitmapData>(100, 100);
    // Art is drawn around its own origin, so it is moved by half its size to fill the bitmap.
    flag->draw(*make<Art>("flag/fr", 100), Matrix::translation(50, 50));
    EXPECT_EQ(flag->alphaAt(3, 50), 1);
    EXPECT_EQ(flag->alphaAt(5, 5), 0);
}

TEST_F(SymbolFormatTest, ArtLooksAsDrawnWhileItGrowsAndIsDrawnExactlyOnceItStandsStill)
{
    // Scales about the middle of the bitmap; the largest scale used, 1.9, makes the flag 190 wide
    // and still fits into 200.
    const auto paint = [](const Art& art, double scale) {
        const auto bitmap = make<BitmapData>(200, 200);
        bitmap->draw(art, Matrix::scaling(scale, scale).then(Matrix::translation(100, 100)));
        return bitmap->pixels().image();
    };
    const auto growing = make<Art>("flag/fr", 100);
    // One Art goes through all the scales, as in an animation, and may differ a little from one
    // made just for that scale.
    for (const double scale : { 1.0, 1.04, 1.08, 1.12, 1.16, 1.5, 1.7 }) {
        const auto shown = paint(*growing, scale);
        EXPECT_LE(worstDifference(shown, paint(*make<Art>("flag/fr", 100), scale)), 96) << scale;
    }
    // A flag takes no colour: these are the same drawing, each drawn afresh.
    const auto still = make<Art>("flag/fr", 100, 0x000001);
    paint(*still, 1.8);
    // This scale still differs from the one before. Painting it a second time below is what counts
    // as standing still, and from then on the match has to be exact.
    paint(*still, 1.9);
    EXPECT_TRUE(paint(*still, 1.9) == paint(*make<Art>("flag/fr", 100, 0x000002), 1.9));
}

TEST_F(SymbolFormatTest, ArtDrawnAheadLooksAsDrawnByItsPaintWhetherItsDrawingHasBegunOrNot)
{
    const auto paint = [](const Art& art, int side) {
        const auto bitmap = make<BitmapData>(side, side);
        bitmap->draw(art, Matrix::translation(side / 2.0, side / 2.0));
        return bitmap->pixels().image();
    };
    // A large drawing holds the drawing thread while the small ones behind it are painted, most likely before it has
    // begun them. Each colour is a drawing of its own, though a flag takes none.
    constexpr int LARGE = 1600;
    const auto large = make<Art>("flag/fr", LARGE, 1);
    Art::drawAhead(*large, 1);
    std::vector<std::pair<int, Ref<Art>>> small;
    for (int size = 40; size <= 60; size += 4) {
        // The size doubles as the colour, which keeps these drawings apart from each other, from
        // the large one with 1 and from the references with 0.
        small.emplace_back(size, make<Art>("flag/fr", size, size));
        Art::drawAhead(*small.back().second, 1);
    }
    for (const auto& [size, art] : small)
        EXPECT_TRUE(paint(*art, size) == paint(*make<Art>("flag/fr", size, 0), size)) << size;
    EXPECT_TRUE(paint(*large, LARGE) == paint(*make<Art>("flag/fr", LARGE, 0), LARGE));
    Art::awaitDrawings();
}

TEST_F(SymbolFormatTest, DrawnWordsAreTranslatedAndShrinkToFitWhileSamplesStayInTheGallery)
{
    load(
        R"(<symbol name="S"><text name="said" say="HELLO" upper="1" w="130"/><text name="score" sample="128" w="80"/></symbol>)");
    // Loading installs a new library, so the translator can only be set after it, and it has to be
    // there before the clip is made. An id it does not know gives an empty string.
    SymbolLibrary::instance().setTranslator(
        [](const std::string& id) { return id == "HELLO" ? "Grüezi mitenand" : ""; });
    const auto clip = make<MovieClip>("S");
    // Capitals are made from the translation, not from the id, and include letters outside ASCII.
    EXPECT_EQ(clip->textField("said")->text(), "GRÜEZI MITENAND");
    EXPECT_LE(clip->textField("said")->textWidth(), 130);
    EXPECT_EQ(clip->textField("score")->text(), "");
}

TEST_F(SymbolFormatTest, ABareNameMeansTheUsersOwnPackageAndIsRefusedWhereItLeavesAChoice)
{
    // The second package has to be on disk before instantiate installs the library.
    write("other", R"(<symbol name="Twin"/>)");
    const auto clip = instantiate(R"(<symbol name="Twin"/><symbol name="S"><Twin/><other.Twin/></symbol>)");
    EXPECT_EQ(clip->childAt(0)->className(), "test.Twin");
    EXPECT_EQ(clip->childAt(1)->className(), "other.Twin");
    // Within S the bare name meant test.Twin. Here no package is the user's own, so two candidates
    // are as much an error as none.
    EXPECT_THROW(make<MovieClip>("Twin"), SymbolError);
    EXPECT_THROW(make<MovieClip>("Nobody"), SymbolError);
}

TEST_F(SymbolFormatTest, ABrokenFileNamesItsLineAndTheFault)
{
    // Each element is paired with a part of the message it must cause. The empty part matches any
    // message, so the unclosed quote is checked for its line alone.
    const std::pair<std::string, std::string> faults[] = {
        { R"(<rect w="1" h="1></rect>)", "" },
        { R"(<blob/>)", "blob" },
        { R"(<rect w="1"/>)", "needs \"h\"" },
        { R"(<rect w="1" h="1" colour="red"/>)", "colour" },
        { R"(<rect w="1" h="1" fill="mauve"/>)", "mauve" },
        { R"(<holder x="wide/2"/>)", "wide" },
        { R"(<holder x="1/0"/>)", "finite" },
        { R"(<holder x="5:1 2:0"/>)", "order" },
        { R"(<holder from="0"/>)", "count from 1" },
        { R"(<clip frames="2"><holder from="3"/></clip>)", "only 2" },
        { R"(<text style="loud" w="1"/>)", "loud" },
        { R"(<path d="M 0 0 L 1"/>)", "path" },
        { R"(<S/>)", "itself" },
        { R"(<part size="big"/>)", "big" },
        { R"(<rect w="1" h="1" cache="always"/>)", "always" },
    };
    for (const auto& [element, fault] : faults) {
        const auto file = R"(<component name="part" size="1"><circle r="size"/></component><symbol name="S">)"
            + ("\n" + element) + "</symbol>";
        EXPECT_THAT(
            [&] { instantiate(file); }, ThrowsMessage<SymbolError>(AllOf(HasSubstr("test.xml:3"), HasSubstr(fault))))
            << element;
    }
}

TEST_F(SymbolFormatTest, ASymbolListsTheFormatsOfItsTextsAndOfThoseOfTheSymbolsInsideItEachOnce)
{
    load(R"(
        <symbol name="Label"><text name="a" style="body" w="100"/><text name="b" style="body" size="30" w="100"/></symbol>
        <symbol name="S">
          <text name="c" style="body" w="100"/>
          <Label/><Label y="40"/>
          <group><text name="d" font="FreightSans Bold" size="26" w="100"/></group>
        </symbol>)");
    const auto formats = SymbolLibrary::instance().textFormats("test.S");
    std::vector<double> sizes;
    for (const auto& format : formats)
        sizes.push_back(format.size);
    // Formats come in the order of first use: c brings 20, the first Label repeats it and adds 30,
    // the second Label adds nothing, and d differs from c by its size alone.
    EXPECT_THAT(sizes, ElementsAre(20, 30, 26));
    EXPECT_EQ(formats[0].font, "FreightSans Bold");
}

}
}
