#pragma once

#include <string>

namespace ombrix {

struct AppDescriptor;

/// Which of the six builds this is. One program serves them all; only the descriptor differs.
struct BuildInfo {
    bool isPremium = false;

    /// From "free_dev" to "premium_prod".
    std::string kind;

    /// Of the back-ends: "stage" or "prod".
    std::string environment;
    std::string version;

    static BuildInfo of(const AppDescriptor& descriptor);
};

}
