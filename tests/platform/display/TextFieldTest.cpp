/*
 * Checks text fields by what they measure, hit-test and paint, then the fonts and line breaking
 * beneath them. A fixture embeds the faces and gives each test a fresh field, which measures
 * without being on the stage; the painting test adds its field so that pixels can be read back.
 * Fonts is reached through one shared instance, so embedded faces, the language and prepared faces
 * can carry over from test to test. Text positions are UTF-16 indices, and line boxes start 2
 * pixels inside the field.
 */
#include "platform/display/TextField.h"
#include "base/Text.h"
#include "platform/display/Fonts.h"
#include "platform/qt/LineBreaks.h"
#include "platform/qt/QtFonts.h"
#include "support/StageTest.h"

#include <QGlyphRun>
#include <QTextLayout>

namespace ombrix {
namespace {

class TextFieldTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // The explicit std::string lets the literals be joined with +. Embedding comes before the
        // field because its format names one of these faces, and the files must be installed at
        // this path.
        for (const std::string style : { "Black", "Light", "MediumItalic" })
            Fonts::instance().embed(style, "/usr/share/fonts/truetype/lato/Lato-" + style + ".ttf");
        field = make<TextField>(TextFormat { .font = "Black", .size = 30 }, Size { 200, 40 });
    }

    Ref<TextField> field;
};

TEST_F(TextFieldTest, MeasuresAtOnceAfterEachChange)
{
    EXPECT_EQ(field->textHeight(), 0);
    field->setText("Their turn to play");
    const double width = field->textWidth();
    EXPECT_GT(width, field->width());
    // A line is 1.2 times the font size, so 30 gives 36.
    EXPECT_EQ(field->textHeight(), 36);

    // Only the members given are changed: the font stays when the size is halved, and the size
    // stays when leading is set further down.
    field->setFormat({ .size = 15 });
    EXPECT_NEAR(field->textWidth(), width / 2, 1);
    field->setFormat({ .size = 30, .letterSpacing = -1 });
    // Spacing counts once for each of the 18 characters, the last included, so -1 takes off 18.
    EXPECT_NEAR(field->textWidth(), width - 18, 1);

    field->setWordWrap(true);
    field->setFormat({ .leading = 5 });
    EXPECT_EQ(field->numLines(), 2);
    // Leading is added between lines only: 36 + 5 + 36 = 77.
    EXPECT_EQ(field->textHeight(), 77);
    field->setWidth(400);
    EXPECT_EQ(field->numLines(), 1);
    // Setting the width lays the text out again and doesn't stretch the field.
    EXPECT_EQ(field->scaleX(), 1);

    field->setText("<b>a</b>\n");
    // Tags are plain text here, so index 7 is the final ">", and the trailing newline opens an
    // empty second line.
    EXPECT_EQ(field->numLines(), 2);
    EXPECT_TRUE(field->charBounds(7));
}

TEST_F(TextFieldTest, RangesKeepTheirFormatsUntilTheTextIsSet)
{
    field->setText("12 > 3");
    // The end is exclusive: 2 to 5 colours index 4 but not 5. Without an end, as in the next call,
    // the range runs to the end of the text.
    field->setFormat({ .color = 0xFD4040 }, 2, 5);
    field->setFormat({ .underline = true }, 4);
    // A new default leaves existing text alone; it shows once setText drops the ranges, even when
    // the text is the same.
    field->setDefaultFormat({ .size = 20 });

    EXPECT_EQ(field->formatAt(1), (TextFormat { .font = "Black", .size = 30 }));
    EXPECT_EQ(field->formatAt(4), (TextFormat { .font = "Black", .size = 30, .color = 0xFD4040, .underline = true }));
    EXPECT_EQ(field->formatAt(5), (TextFormat { .font = "Black", .size = 30, .underline = true }));

    field->setText("12 > 3");
    EXPECT_EQ(field->formatAt(4), (TextFormat { .font = "Black", .size = 20 }));
}

TEST_F(TextFieldTest, AutoSizeKeepsItsAnchor)
{
    // The share is the part of the width that lies left of the fixed point. From x 100 and width
    // 200, that point stays at 100, 200 or 300 while the text grows and shrinks.
    for (const auto& [anchor, share] :
        { std::pair(AutoSize::Left, 0.0), { AutoSize::Center, 0.5 }, { AutoSize::Right, 1.0 } }) {
        field = make<TextField>(TextFormat { .size = 30 }, Size { 200, 10 });
        field->setX(100);
        field->setAutoSize(anchor);
        for (const auto* text : { "A rather long line of text", "Me" }) {
            field->setText(text);
            // The 4 is 2 pixels on either side; likewise the height is 36 + 4 = 40, whatever
            // height was given.
            EXPECT_NEAR(field->width(), field->textWidth() + 4, 1e-9);
            EXPECT_NEAR(field->x() + share * field->width(), 100 + share * 200, 1e-9);
            EXPECT_EQ(field->height(), 40);
        }
    }

    field->setWordWrap(true);
    field->setWidth(100);
    field->setText("one two three");
    // With word wrap the width is the caller's, and auto size changes the height alone.
    EXPECT_EQ(field->width(), 100);
    EXPECT_EQ(field->height(), 4 + 36 * field->numLines());
}

TEST_F(TextFieldTest, FindsCharactersByPositionAndByPoint)
{
    field->restyle({ .align = Align::Center });
    field->setText("a😀b\nWW");
    // The emoji takes indices 1 and 2 and the newline is 4, so these are the starts of the visible
    // characters.
    for (const int index : { 0, 1, 3, 5, 6 })
        EXPECT_EQ(field->charIndexAt(field->charBounds(index).value().center()), index);

    // Two equally wide letters centred in 200 meet at 100, where the second begins. Its line
    // starts at 2 + 36 = 38.
    EXPECT_NEAR(field->charBounds(6)->x, 100, 1);
    EXPECT_EQ(field->charBounds(6)->y, 38);
    EXPECT_FALSE(field->charBounds(7));
    // This point is level with the first line but left of its centred text; the next is below both
    // lines.
    EXPECT_FALSE(field->charIndexAt({ 5, 20 }));
    EXPECT_FALSE(field->charIndexAt({ 100, 90 }));
}

TEST_F(TextFieldTest, PaintsRangesInTheirColoursAndNothingOutsideItsBox)
{
    field->setText("IIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIIII\nI");
    stage().addChild(field);
    // The field stays at the stage's origin, so its own coordinates serve as stage coordinates.
    const auto colorOf = [&](int index) {
        const auto middle = field->charBounds(index)->center();
        return pixelAt(static_cast<int>(middle.x), static_cast<int>(middle.y));
    };
    // Once drawn, a field that changes its colours alone draws them too.
    EXPECT_EQ(colorOf(1), 0x000000);
    field->setFormat({ .color = 0xFF0000 }, 1, 2);
    EXPECT_EQ(colorOf(0), 0x000000);
    EXPECT_EQ(colorOf(1), 0xFF0000);
    // Index 35 is beyond the right edge at 200. Index 37 is on the second line, whose middle, near
    // 56, is below the height of 40. Both still have bounds, but only the white background shows
    // there.
    EXPECT_EQ(colorOf(35), 0xFFFFFF);
    EXPECT_EQ(colorOf(37), 0xFFFFFF);
}

TEST_F(TextFieldTest, AnEmbeddedFontIsItsFileAndKnowsWhatItLacks)
{
    const auto& fonts = Fonts::instance();
    EXPECT_TRUE(fonts.hasGlyphs("Black", "Déjà vu, İğş, Привет"));
    // One character without a glyph fails the whole string, and a newline counts as one.
    for (const auto* text : { "日本", "a😀", "a\nb" })
        EXPECT_FALSE(fonts.hasGlyphs("Black", text)) << text;
    EXPECT_FALSE(fonts.hasGlyphs("Unknown", "a"));

    for (const auto* name : { "Black", "Light", "MediumItalic" }) {
        const QRawFont file(QString::fromStdString(*fonts.embeddedFile(name)), 12);
        // The head table includes a checksum of the font file, so equal tables show that the name
        // led to this very face and not to a substitute. The size of 12 has no effect on it.
        EXPECT_TRUE(QRawFont::fromFont(toQFont({ .font = name })).fontTable("head") == file.fontTable("head")) << name;
    }
}

TEST_F(TextFieldTest, EveryScriptAndEmojiHasRealGlyphs)
{
    for (const auto* font : { "", "Black" }) {
        QTextLayout layout("Play İğş Привет こんにちは 한국어 简体中文 😀🇫🇷", toQFont({ .font = font }));
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // Fallback fonts split the text into several runs. This also keeps the loop below from
        // passing on an empty layout.
        ASSERT_GE(layout.glyphRuns().size(), 3);
        // Glyph 0 is the font's mark for a missing character.
        for (const auto& run : layout.glyphRuns())
            EXPECT_FALSE(run.glyphIndexes().contains(0)) << run.rawFont().familyName().toStdString();
    }
}

TEST_F(TextFieldTest, EastAsianTextWrapsBetweenPhrasesAndNeverBeforeClosingPunctuation)
{
    struct Case {
        const char* language;
        std::string text;
        double width;
        // Indices where a line may start, not where each must. In the Chinese case 6 is missing
        // because 。 is there, 8 because it follows 「, and 10 because 」 is there.
        std::set<int> lineStarts;
    };
    // Japanese phrases: 友だちを|ゲームに|招待|しよう！ and 対戦|相手を|探し|ています。 A phrase wider than the line
    // breaks between characters, but not before small kana or ー. Chinese may break between any two characters, but not
    // before 。 or 」 nor after 「.
    const std::vector<Case> cases {
        { "ja", "友だちをゲームに招待しよう！", 200, { 0, 4, 8, 10 } },
        { "ja", "対戦相手を探しています。", 160, { 0, 2, 5, 7 } },
        { "ja", "ちょっとコーヒー。", 100, { 0, 3, 4, 6 } },
        { "ja", "メールアドレスを入力してください。", 440, { 0, 8 } },
        { "zh", "你的金币不够。「商店」", 180, { 0, 1, 2, 3, 4, 5, 7, 9 } },
    };
    // Restored at the end, since later tests share the same Fonts instance.
    const auto language = Fonts::instance().language();
    for (const auto& [name, text, width, allowed] : cases) {
        Fonts::instance().setLanguage(name);
        field->setWordWrap(true);
        field->setWidth(width);
        field->setText(text);
        EXPECT_GT(field->numLines(), 1) << name;

        std::set<int> starts;
        // Below any real line top, so index 0 counts as a start.
        double lineTop = -1;
        for (int index = 0; index < static_cast<int>(toUtf16(text).size()); ++index) {
            const auto bounds = field->charBounds(index).value();
            EXPECT_EQ(field->charIndexAt(bounds.center()), index) << name << " " << index;
            EXPECT_LE(bounds.right(), width);
            if (bounds.y > lineTop)
                starts.insert(index);
            lineTop = bounds.y;
        }
        // Each line must begin with a character that was found, so no line is empty or missed.
        EXPECT_EQ(static_cast<int>(starts.size()), field->numLines()) << name;
        EXPECT_TRUE(std::ranges::includes(allowed, starts)) << text << ": a line starts inside a word";
    }
    Fonts::instance().setLanguage(language);
}

/// The text with a bar wherever a line may begin.
std::string wrapPoints(const std::string& text, LineBreaks::Keep keep)
{
    const auto unicode = QString::fromStdString(text);
    const LineBreaks breaks(unicode, "ja", keep);
    QString marked;
    for (int index = 0; index < unicode.size(); ++index) {
        // Neighbours one apart in the joined text have nothing inserted between them, so a line
        // may break there; a wider step means they are held together. Places beside a space get no
        // bar.
        if (index > 0 && breaks.toJoined(index) == breaks.toJoined(index - 1) + 1 && !unicode[index - 1].isSpace()
            && !unicode[index].isSpace())
            marked += '|';
        marked += unicode[index];
    }
    return marked.toStdString();
}

TEST_F(TextFieldTest, JapaneseKeepsItsWordsWholeWhereTheDictionarySplitsThem)
{
    struct Case {
        const char* words;
        const char* phrases;
    };
    const std::vector<Case> lines {
        { "メールアドレスを|入力してください。", "メールアドレスを|入力して|くだ|さい。" },
        { "楽しくてかわいい|スタンプで|気持ちを|伝えませんか？",
            "楽|しくて|かわいい|スタンプで|気持ちを|伝えませんか？" },
        { "クイズに|勝つたびに|コインが|3枚もらえます。|新しい|カテゴリーに|使いましょう！",
            "クイズに|勝つ|たびに|コインが|3枚もらえます。|新しい|カテゴリーに|使|いま|しょう！" },
        { "少し|時間をおいてもう一度お試しください。", "少し|時間を|おいて|もう一度お|試し|くだ|さい。" },
        { "対戦|相手が|プレイしました。", "対戦|相手が|プレイ|しました。" },
    };
    for (const auto& [words, phrases] : lines) {
        std::string text = words;
        // The bars are only expectations; both modes receive the same bare text. In these cases
        // Words drops some of the bars of Phrases and adds none.
        std::erase(text, '|');
        EXPECT_EQ(wrapPoints(text, LineBreaks::Keep::Words), words);
        EXPECT_EQ(wrapPoints(text, LineBreaks::Keep::Phrases), phrases);
    }
}

TEST_F(TextFieldTest, FacesArePreparedAFewAFrameEachOnceAndTheFramesStopAfterThem)
{
    auto& fonts = Fonts::instance();
    // The first two count as one face, as colour and 0.2 of a size make no difference. That leaves
    // five, which fits two a frame: 2, 2 and 1.
    const std::vector<TextFormat> formats { { .font = "Black", .size = 30 },
        { .font = "Black", .size = 30.2, .color = 0xFF0000 }, { .font = "Black", .size = 24 },
        { .font = "Light", .size = 24 }, { .font = "MediumItalic", .size = 24, .bold = true }, { .size = 18 } };
    fonts.prepare(formats);
    EXPECT_TRUE(stage().hasListeners(Event::FRAME));
    frames(2);
    EXPECT_TRUE(fonts.isPreparing())
        << "five faces, a colour and a fraction of a size apart from one, take three frames";
    frames(1);
    EXPECT_FALSE(fonts.isPreparing());
    EXPECT_FALSE(stage().hasListeners(Event::FRAME)) << "the loop may sleep again";

    // Finished faces are remembered, so the same list leaves nothing to do. The frame count above
    // therefore relies on these faces not having been prepared before.
    fonts.prepare(formats);
    EXPECT_FALSE(fonts.isPreparing()) << "prepared already";
}

}
}
