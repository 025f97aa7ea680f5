#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace ombrix {

/// Which phone to assemble, for whom, with which package of the app on it.
struct PhoneOptions {
    /// Holds every profile, and the local server's folder.
    std::filesystem::path dataDirectory;
    std::string profile = "player";

    /// The name of a file in config/devices.
    std::string device = "iphone";
    std::string edition = "free";
    std::string build = "prod";

    /// The device's language and region.
    std::string locale = "en-US";

    /// Laid over config/settings.json when given, the file first.
    std::filesystem::path settingsFile;
    std::string server;

    std::vector<std::string> launchArguments;

    /// Copies the app's debug output to the standard error.
    bool printsLog = false;

    /// Reads all of the app's symbols in the background once it has launched, as a phone does. Tests can leave that
    /// out: on a virtual clock it is done on the app's thread, which costs each launch the time to read them all.
    bool readsSymbolsAhead = true;

    std::filesystem::path profilesDirectory() const { return dataDirectory / "profiles"; }
    std::filesystem::path profileDirectory() const { return profilesDirectory() / profile; }
    /// Held while the profile's phone is open.
    std::filesystem::path lockFile() const { return profileDirectory() / "lock"; }
    /// Where the profile's phone window stands while it is open.
    std::filesystem::path windowPlaceFile() const { return profileDirectory() / "window-place.json"; }
    std::filesystem::path serverDirectory() const { return dataDirectory / "server"; }

    /// Lets a command line fill these options.
    void declare(CLI::App& commandLine);
};

/// Runs a program's `body` once its command line is read, and gives the exit status. A bad option, or an exception from
/// `body`, becomes one line on the standard error.
int runCommandLine(CLI::App& commandLine, int argc, char** argv, const std::function<int()>& body);

}
