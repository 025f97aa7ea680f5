#pragma once

#include "platform/display/TextFormat.h"

#include <QFont>
#include <QRawFont>

#include <filesystem>

namespace ombrix {

/// A font file that Qt has been told about. Like Qt's own fonts, these last as long as its application object.
class FontFile {
public:
    /// Throws when the file is no font.
    static const FontFile& at(const std::filesystem::path& file);

    /// Selects this very font.
    QFont font() const { return _font; }
    bool hasGlyph(char32_t character) const { return character >= U' ' && _glyphs.supportsCharacter(character); }

private:
    explicit FontFile(const std::filesystem::path& file);

    QRawFont _glyphs;
    QFont _font;
};

/// The font that a format asks for, with the fallbacks for other scripts and emoji behind it.
QFont toQFont(const TextFormat& format);

}
