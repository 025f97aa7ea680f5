/*
 * Either writes contact sheets of the symbols that match a pattern, or plays the symbols at a
 * small scale and lists what fails. main() parses the options and turns an exception into a
 * message and a failing exit status. run() installs a clock and an event loop, gives the symbol
 * library its translations, and chooses between the two jobs. Its scope must last as long as
 * symbols play, since playing them runs that loop.
 */
#include "ContactSheets.h"
#include "base/Installation.h"
#include "base/Text.h"
#include "platform/Clock.h"
#include "platform/EventLoop.h"
#include "platform/symbols/SymbolError.h"
#include "platform/symbols/SymbolLibrary.h"
#include "platform/symbols/format/SymbolReader.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <regex>

namespace {

using namespace ombrix;
using namespace ombrix::gallery;

using Translations = std::map<std::string, std::string>;

/// Small pictures are enough to show that every frame can be painted.
constexpr double CHECK_SCALE = 0.1;

struct Options {
    std::string folder;
    std::string pattern;
    std::string language = "en";
    bool check = false;
    ExposureOptions exposure;
};

Translations readTranslations(const std::string& language)
{
    Translations translations;
    for (const auto& file : std::filesystem::directory_iterator(std::filesystem::path(OMBRIX_LANGUAGES) / language)) {
        pugi::xml_document table;
        table.load_file(file.path().c_str());
        for (const auto entry : table.document_element().children("string"))
            translations[entry.attribute("id").value()] = entry.text().get();
    }
    return translations;
}

void writeSheets(const Options& options)
{
    const std::regex pattern(options.pattern);
    std::map<std::string, ContactSheets> packages;
    for (const auto& symbol : SymbolLibrary::instance().symbolNames()) {
        // The pattern may match anywhere in the name, and an empty one matches every symbol.
        if (!std::regex_search(symbol, pattern))
            continue;
        const auto parts = split(symbol, ".");
        // The first symbol of a package creates its sheets and later ones find them. "menu.Button"
        // goes to sheets with the stem "menu" in the folder, under the caption "Button".
        auto& sheets = packages.try_emplace(parts[0], std::filesystem::path(options.folder) / parts[0]).first->second;
        sheets.add(parts[1], expose(symbol, options.exposure));
    }
    if (packages.empty())
        throw SymbolError(fmt::format("No symbol matches \"{}\"", options.pattern));
    // Writes the sheet that each package still has in hand.
    for (auto& [package, sheets] : packages)
        sheets.finishSheet();
}

void check(const Translations& translations)
{
    SymbolReader reader(assetsDirectory() / "symbols");
    std::vector<std::string> faults;
    for (const auto& symbol : reader.source().symbolNames()) {
        // A symbol that throws becomes an entry in the report, and the rest are still checked.
        try {
            reader.timeline(symbol);
            expose(symbol, { .scale = CHECK_SCALE });
        } catch (const std::exception& error) {
            faults.push_back(fmt::format("{}: {}", symbol, error.what()));
        }
    }
    // A missing text throws nothing while a symbol plays, as the translator falls back to the id
    // itself. So the ids are compared here, after the reader has gone through the symbols.
    for (const auto& [id, place] : reader.wordsInUse()) {
        if (!translations.contains(id))
            faults.push_back(fmt::format("{}: there is no text \"{}\"", place, id));
    }
    if (!faults.empty())
        throw SymbolError(join(faults, "\n"));
    fmt::print("{} symbols play\n", reader.source().symbolNames().size());
}

void run(const Options& options)
{
    Scope scope;
    scope.install<VirtualClock>(0);
    scope.install<EventLoop>();

    const auto translations = readTranslations(options.language);
    auto& library = SymbolLibrary::instance();
    library.setShowsSamples(true);
    // Holds its own copy of the map, so it does not depend on this function's local variable.
    library.setTranslator(
        [translations](const std::string& id) { return translations.contains(id) ? translations.at(id) : id; });
    if (options.check)
        check(translations);
    else
        writeSheets(options);
}

}

int main(int argc, char** argv)
{
    Options options;
    CLI::App line("Writes contact sheets of the symbols");
    auto* folder = line.add_option("folder", options.folder, "Where the sheets go");
    line.add_option(
        "pattern", options.pattern, "Only the symbols whose \"package.Name\" holds this regular expression");
    line.add_option("--frames", options.exposure.frames, "These frames instead of the key frames")->delimiter(',');
    line.add_option("--scale", options.exposure.scale, "Pixels to a unit")->check(CLI::Range(0.1, 4.0));
    line.add_option("--language", options.language, "The language of the words drawn into symbols");
    line.add_flag("--outlines", options.exposure.outlines, "Mark origins and named children");
    line.add_flag("--check", options.check, "Play every frame of every symbol instead")->excludes(folder);
    CLI11_PARSE(line, argc, argv);

    try {
        // The parser does not require a folder, because --check runs without one and excludes it;
        // hence this test.
        if (!options.check && options.folder.empty())
            throw std::invalid_argument("Name a folder for the sheets, or ask for --check");
        run(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
