/*
 * Resolves embedded font names to files and loads faces ahead of use, spread over frames.
 * prepare() queues the faces it has not met before and starts loadSome() on the stage's FRAME
 * event; loadSome() drains the queue and stops listening once it is empty. A later prepare()
 * starts it again.
 */
#include "platform/display/Fonts.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "platform/display/FormattedText.h"
#include "platform/display/Stage.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/TextLayout.h"

#include <QFontDatabase>

namespace ombrix {

namespace {

/// Each face costs about a fifth of a millisecond, which a frame of the intro easily takes on.
constexpr int FACES_PER_FRAME = 2;

/// Shaping a word readies what laying out any text in the face needs.
constexpr auto SAMPLE = "Ag";

}

const std::filesystem::path* Fonts::embeddedFile(std::string_view name) const
{
    const auto found = _embedded.find(name);
    return found == _embedded.end() ? nullptr : &found->second;
}

// False for a name that is not embedded; true for an embedded font and an empty text.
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
    // Qt's font database needs the application object to exist first.
    ensureQtApplication();
    return mapped(QFontDatabase::families(), &QString::toStdString);
}

void Fonts::prepare(std::span<const TextFormat> formats)
{
    const bool wasPreparing = isPreparing();
    for (const auto& format : formats) {
        // Sizes are rounded to whole numbers, so 11.6 and 12.4 share the one face of size 12.
        Face face { format.font, static_cast<int>(std::lround(format.size)), format.bold, format.italic };
        if (_prepared.insert(face).second)
            _waiting.push_back(std::move(face));
    }
    // Listens only when the queue goes from empty to filled; while faces still wait, loadSome() is
    // listening already.
    if (!wasPreparing && isPreparing())
        Stage::instance().on(Event::FRAME, this, &Fonts::loadSome);
}

void Fonts::loadSome()
{
    // Five waiting faces take three frames: two, two, then one, after which the listener goes.
    for (int loaded = 0; loaded < FACES_PER_FRAME && !_waiting.empty(); ++loaded) {
        const auto face = std::move(_waiting.front());
        _waiting.pop_front();
        const TextFormat format {
            .font = face.font, .size = static_cast<double>(face.size), .bold = face.bold, .italic = face.italic
        };
        TextLayout(FormattedText(SAMPLE, format), std::nullopt, false);
    }
    if (_waiting.empty())
        Stage::instance().off(Event::FRAME, this, &Fonts::loadSome);
}

}
