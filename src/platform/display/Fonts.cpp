#include "platform/display/Fonts.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtFonts.h"

#include <QFontDatabase>

namespace ombrix {

const std::filesystem::path* Fonts::embeddedFile(std::string_view name) const
{
    const auto found = _embedded.find(name);
    return found == _embedded.end() ? nullptr : &found->second;
}

bool Fonts::hasGlyphs(std::string_view name, std::string_view text) const
{
    const auto* file = embeddedFile(name);
    if (!file)
        return false;
    const auto& font = FontFile::at(*file);
    return std::ranges::all_of(toCodePoints(text), [&](char32_t character) { return font.hasGlyph(character); });
}

std::vector<std::string> Fonts::deviceFontNames()
{
    ensureQtApplication();
    return mapped(QFontDatabase::families(), &QString::toStdString);
}

}
