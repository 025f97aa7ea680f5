/*
 * Reads the command line and then runs either one probe in this process or the set of benchmarks,
 * whose figures can be printed as JSON.
 */
#include "bench/Benchmarks.h"
#include "bench/Probes.h"
#include "phone/PhoneOptions.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace ombrix;

int main(int argc, char** argv)
{
    CLI::App commandLine(
        "Weighs the game's frames, start and memory, each against its floor in the same run.", "ombrix-bench");
    bool printsJson = false;
    bool isQuick = false;
    std::string probe;
    std::size_t records = bench::CONTACTS_PROBE_RECORDS;
    commandLine.add_flag(
        "--json", printsJson, "Prints one JSON object of name to figure, and the log on the standard error");
    commandLine.add_flag("--quick", isQuick, "Fewer records, matches and turns: shows that the bench works");
    // The empty group keeps this option and the next one out of the help text.
    commandLine.add_option("--probe", probe, "Runs one probe in this process")->group("");
    commandLine.add_option("--records", records, "How many records the probe seeds")->group("");

    return runCommandLine(commandLine, argc, argv, [&] {
        if (!probe.empty())
            return bench::runProbe(probe, records, argc, argv);
        // The log moves to the standard error when JSON is wanted, as log lines on the standard
        // output would spoil the text for a parser.
        const Json figures = bench::Benchmarks(isQuick).run(printsJson ? std::cerr : std::cout);
        if (printsJson)
            std::cout << toJsonText(figures) << std::endl;
        return EXIT_SUCCESS;
    });
}
