/*
 * Reads the phone options and a seed from the command line, then drives the game by commands from
 * the standard input; the driver's result decides the exit status.
 */
#include "app/Ombrix.h"
#include "drive/Driver.h"

#include <CLI/CLI.hpp>

using namespace ombrix;

int main(int argc, char** argv)
{
    CLI::App commandLine("Plays the game without a window, by the commands on the standard input.", "ombrix-drive");
    PhoneOptions options;
    options.declare(commandLine);
    std::uint64_t seed = 1;
    commandLine.add_option("--seed", seed, "Decides the game's chance and the monkey's");

    return runCommandLine(commandLine, argc, argv, [&] {
        return drive::Driver(options, seed, Ombrix::launch).run(std::cin, std::cout) ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}
