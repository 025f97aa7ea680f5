#pragma once

#include <filesystem>
#include <string>

namespace ombrix {

/// What the app's package says about itself. config/descriptors has one for each edition and build.
struct AppDescriptor {
    std::string id;

    /// The name under the app's icon.
    std::string name;
    std::string filename;
    std::string versionNumber;

    /// The text of `iPhone/Entitlements`, blanks included; empty when there is none.
    std::string entitlements;

    /// Throws one line that names the file when it cannot be used.
    static AppDescriptor load(const std::filesystem::path& file);

    /// One of config/descriptors: "free" or "premium", and "dev", "inhouse" or "prod".
    static AppDescriptor of(const std::string& edition, const std::string& build);
};

}
