/*
 * Bakes the game's art, symbols and fonts into the assets folder, once the symbols have proved
 * readable. Reading them also yields the fonts and the art in use, which are checked against the
 * embedded fonts and the art packages. Faults are gathered across both steps and thrown as one
 * message, before a symbol or font is copied.
 */
#include "ArtPackages.h"
#include "BakedFolder.h"
#include "base/Text.h"
#include "platform/symbols/EmbeddedFonts.h"
#include "platform/symbols/SymbolError.h"
#include "platform/symbols/format/SymbolReader.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace {

using namespace ombrix;
namespace fs = std::filesystem;
using Faults = std::vector<std::string>;

void readEverySymbol(SymbolReader& reader, Faults& faults)
{
    for (const auto& name : reader.source().symbolNames()) {
        try {
            // The timeline itself is dropped; it is read for its errors and for what it uses. One
            // broken symbol does not end the loop, so a single run reports them all.
            reader.timeline(name);
        } catch (const SymbolError& error) {
            faults.push_back(error.what());
        }
    }
    for (const auto& [font, place] : reader.fontsInUse()) {
        if (std::ranges::find(EMBEDDED_FONTS, font, &EmbeddedFont::name) == EMBEDDED_FONTS.end())
            faults.push_back(fmt::format("{}: there is no font \"{}\"", place, font));
    }
}

// The age of the packages' folder stands for that of each drawing in it. A file younger than that
// is kept, `produce` does not run, and `isReadable` stays true.
void bakeArt(const SymbolReader& reader, const fs::path& nodeModules, BakedFolder folder, Faults& faults)
{
    ArtPackages packages(nodeModules);
    for (const auto& [name, place] : reader.artInUse()) {
        // The game parses art only as it draws it, so a drawing that cannot be read would only show blank.
        bool isReadable = true;
        const bool isFound = folder.bake(name + ".svg", nodeModules, [&]() -> std::optional<std::string> {
            auto document = packages.svg(name);
            // An unknown name counts as readable here, so that it is reported below as missing and
            // not as malformed. A malformed drawing is turned into nothing, which keeps it from
            // being written.
            isReadable = !document || pugi::xml_document().load_string(document->c_str());
            return isReadable ? document : std::nullopt;
        });
        if (!isReadable)
            faults.push_back(fmt::format("{}: the art \"{}\" is no well-formed drawing", place, name));
        else if (!isFound)
            faults.push_back(fmt::format("{}: there is no art \"{}\"", place, name));
    }
    folder.prune();
}

void bakeSymbols(const fs::path& symbols, BakedFolder folder)
{
    // Looks at the folder's own files only, not at those in subfolders.
    for (const auto& entry : fs::directory_iterator(symbols)) {
        if (entry.path().extension() == ".xml")
            folder.copy(entry.path().filename(), entry.path());
    }
    folder.prune();
}

void bakeFonts(const fs::path& typefaces, BakedFolder folder)
{
    // The source is named after the typeface, the copy after the font's id.
    for (const auto& font : EMBEDDED_FONTS)
        folder.copy(fmt::format("{}.ttf", font.id), typefaces / fmt::format("{}.ttf", font.face));
    folder.prune();
}

void bake(const fs::path& symbols, const fs::path& nodeModules, const fs::path& typefaces, const fs::path& assets)
{
    SymbolReader reader(symbols);
    Faults faults;
    // Has to come before bakeArt, which asks the reader for the art in use.
    readEverySymbol(reader, faults);
    bakeArt(reader, nodeModules, BakedFolder(assets / "art"), faults);
    if (!faults.empty())
        throw SymbolError(join(faults, "\n"));
    bakeSymbols(symbols, BakedFolder(assets / "symbols"));
    bakeFonts(typefaces, BakedFolder(assets / "fonts"));
}

}

int main(int argc, char** argv)
{
    try {
        // The program's own name and four paths.
        if (argc != 5)
            throw std::invalid_argument("Usage: ombrix-bake SYMBOLS NODE_MODULES TYPEFACES ASSETS");
        bake(argv[1], argv[2], argv[3], argv[4]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
