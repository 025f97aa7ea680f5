/*
 * Reads a catalogue, checks it and bakes it into a bucket folder, as the command line directs.
 * main sets up the options and Qt, then leaves the work to bake. Faults found on the way travel as
 * exceptions to main, which prints them and returns a failure code.
 */
#include "BucketWriter.h"
#include "CatalogueReader.h"
#include "CatalogueRules.h"
#include "ContactSheets.h"
#include "base/Text.h"

#include <CLI/CLI.hpp>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <fmt/format.h>

namespace {

using namespace ombrix::catalogue;

struct Options {
    std::string catalogue;
    std::string bucket;
    std::string staticFiles;
    std::string photoArchives;
    std::string nodeModules;
    std::string sheets;
    bool isForPlayers = false;
};

void refuse(const std::vector<std::string>& faults)
{
    // Reports the whole list in one exception, a fault per line, so that one run shows them
    // together.
    if (!faults.empty())
        throw CatalogueError(ombrix::join(faults, "\n"));
}

void bake(const Options& options)
{
    const auto catalogue = readCatalogue(options.catalogue);
    // Both checks come before the first write, so a refused catalogue leaves the bucket as it was.
    refuse(brokenRules(catalogue));
    if (options.isForPlayers)
        refuse(shortcomings(catalogue));

    Studio studio(options.photoArchives, options.nodeModules);
    const BucketWriter bucket(options.bucket, studio);
    bucket.writeQuizImages(catalogue);
    bucket.writeQuizData(catalogue);
    bucket.writeStatic(options.staticFiles);
    // Comes last because the sheets show baked images, which must be in the bucket by then.
    if (!options.sheets.empty())
        writeContactSheets(catalogue, options.bucket, options.sheets);
}

}

int main(int argc, char** argv)
{
    Options options;
    CLI::App line("Checks a quiz catalogue and bakes it into a storage bucket");
    line.add_option("catalogue", options.catalogue, "The catalogue's folder")->required();
    line.add_option("bucket", options.bucket, "The folder to write")->required();
    line.add_option("--static", options.staticFiles, "The folder of the avatars and the web pages")->required();
    line.add_option("--photos", options.photoArchives, "The folder of the photo archives")->required();
    line.add_option("--art", options.nodeModules, "The folder of the art packages")->required();
    line.add_option("--sheets", options.sheets, "Also write a contact sheet of each category into this folder");
    line.add_flag("--for-players", options.isForPlayers, "Also demand the breadth of a catalogue that ships");
    // Returns from main by itself, after a wrong command line as well as after --help.
    CLI11_PARSE(line, argc, argv);

    // Qt would warn of the sources' odd colour profiles, and of a missing desktop.
    QLoggingCategory::setFilterRules("*.warning=false");
    // Has to be set before the application object exists, since Qt chooses its platform while
    // constructing it. The object itself is needed for fonts and text.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    try {
        bake(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
