/*
 * Binds command-line options to the fields of PhoneOptions and runs a program with them. The
 * values that the fields hold at declare serve as defaults, and runCommandLine turns the outcome
 * of parsing and of the body into an exit status.
 */
#include "phone/PhoneOptions.h"

#include "base/Url.h"

#include <CLI/CLI.hpp>

namespace ombrix {

namespace {

constexpr int USAGE_ERROR = 2;

// Used as a transform, so the address is changed in place: trailing slashes are dropped before it
// is checked. An empty result means that it is valid.
std::string checkServer(std::string& address)
{
    while (address.ends_with('/'))
        address.pop_back();
    const auto url = Url::parse(address);
    return url && url->scheme == "https" ? "" : address + " is not an https address";
}

}

void PhoneOptions::declare(CLI::App& commandLine)
{
    // Has to come before the options, as it applies to those added after it. It makes the help
    // show each field's present value as the default.
    commandLine.option_defaults()->always_capture_default();
    commandLine.add_option("--profile", profile, "Whose phone this is; profiles can play side by side")
        ->type_name("NAME");
    commandLine.add_option("--device", device, "iphone, android or ipad")->type_name("NAME");
    commandLine.add_option("--edition", edition, "The edition of the game")
        ->check(CLI::IsMember({ "free", "premium" }));
    commandLine.add_option("--build", build, "The kind of build")->check(CLI::IsMember({ "dev", "inhouse", "prod" }));
    commandLine.add_option("--locale", locale, "The device's language and region")->type_name("TAG");
    commandLine.add_option("--server", server, "A server other than the local one")
        ->type_name("URL")
        ->transform(CLI::Validator(checkServer, ""));
    commandLine.add_option("--data", dataDirectory, "Where the profiles and the local server keep their files")
        ->type_name("DIR");
    commandLine.add_option("--settings", settingsFile, "Settings to lay over config/settings.json")->type_name("FILE");
    commandLine.add_option("--open", launchArguments, "The address that the app is opened with")
        ->type_name("URL")
        ->default_str("");
    commandLine.add_flag("--log", printsLog, "Print the app's debug output");
}

int runCommandLine(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& body)
{
    try {
        commandLine.parse(argc, argv);
        return body();
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception too. Success is itself a ParseError, so it
        // must be caught first, or help would end as a usage error.
        return commandLine.exit(request);
    } catch (const std::exception& error) {
        std::cerr << commandLine.get_name() << ": " << error.what() << '\n';
        return dynamic_cast<const CLI::ParseError*>(&error) ? USAGE_ERROR : EXIT_FAILURE;
    }
}

}
