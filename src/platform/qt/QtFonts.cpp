/*
 * Turns a text format into a QFont. An embedded file is loaded once through FontFile and selected
 * by its family name; otherwise an installed family of that name is used, or else the device font.
 * Both entry points first make sure of Qt's application object, which the font database needs.
 */
#include "platform/qt/QtFonts.h"

#include "platform/display/Fonts.h"
#include "platform/qt/QtApplication.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QtEndian>

namespace ombrix {

namespace {

constexpr auto DEVICE_FONT = "Roboto";
constexpr auto EMOJI_FONT = "Noto Color Emoji";
constexpr double LARGEST_SIZE = 1000;

QString eastAsianFont(std::string_view language)
{
    // Any language but Japanese and Korean gets the simplified Chinese font.
    return QString("Noto Sans CJK ") + (language == "ja" ? "JP" : language == "ko" ? "KR" : "SC");
}

/// Qt itself tells only bold from regular for a font that it reads from a file.
QFont::Weight weightOf(const QRawFont& font)
{
    // The OS/2 table holds its weight class, 400 for regular and 700 for bold, as a big-endian
    // 16-bit number at byte 4.
    constexpr int WEIGHT_CLASS_OFFSET = 4;
    const auto table = font.fontTable("OS/2");
    if (table.size() < WEIGHT_CLASS_OFFSET + 2)
        return QFont::Normal;
    return static_cast<QFont::Weight>(
        std::clamp<int>(qFromBigEndian<quint16>(table.data() + WEIGHT_CLASS_OFFSET), QFont::Thin, QFont::Black));
}

}

const FontFile& FontFile::at(const std::filesystem::path& file)
{
    ensureQtApplication();
    static std::map<std::filesystem::path, FontFile> files;
    // Runs as the application object is destroyed, so that the fonts go while Qt can still release
    // them.
    if (files.empty())
        qAddPostRoutine([] { files.clear(); });

    // A map's entries stay in place as others are added, so returned references hold until that
    // clearing.
    auto found = files.find(file);
    if (found == files.end())
        found = files.emplace(file, FontFile(file)).first;
    return found->second;
}

FontFile::FontFile(const std::filesystem::path& file)
    : _glyphs(QString::fromStdString(file), 1)
{
    // A file that Qt cannot load gives the id -1, which has no families, so one check covers both
    // steps.
    const auto families
        = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(QString::fromStdString(file)));
    if (families.isEmpty() || !_glyphs.isValid())
        throw std::runtime_error(file.string() + " is not a font");

    // The last of a file's family names is the narrowest: "Lato Black" after "Lato".
    _font.setFamilies({ families.last() });
    _font.setWeight(weightOf(_glyphs));
    _font.setStyle(_glyphs.style());
}

QFont toQFont(const TextFormat& format)
{
    ensureQtApplication();
    const auto& fonts = Fonts::instance();
    QFont font;
    if (const auto* file = fonts.embeddedFile(format.font))
        font = FontFile::at(*file).font();
    else if (const auto name = QString::fromStdString(format.font); !name.isEmpty() && QFontDatabase::hasFamily(name))
        font.setFamilies({ name });
    else
        font.setFamilies({ DEVICE_FONT });

    // Qt looks for a missing glyph in these families in turn, so the chosen font stays first.
    font.setFamilies(font.families() << DEVICE_FONT << EMOJI_FONT << eastAsianFont(fonts.language()));
    // A pixel size must be above 0: a size of 0.2 becomes 1, and 12.5 rounds to 13.
    font.setPixelSize(qRound(std::clamp(format.size, 1.0, LARGEST_SIZE)));
    // Bold only ever raises the weight: a Black font of 900 stays at 900 rather than dropping to
    // 700.
    font.setWeight(format.bold ? std::max(font.weight(), QFont::Bold) : font.weight());
    font.setItalic(format.italic || font.italic());
    font.setUnderline(format.underline);
    if (format.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing);

    // Unhinted text measures the same at every resolution.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

}
