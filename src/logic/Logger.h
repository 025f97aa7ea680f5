#pragma once

#include <optional>
#include <string>

namespace ombrix {

class IDeviceCapabilities;

/// What is known of an error that nothing caught.
struct UncaughtError {
    std::string message;
    int id = 0;
    std::optional<std::string> stackTrace;
};

/// The game's log, on the debug output. No line may carry a token, a password or a key.
class Logger {
public:
    enum Level { INFO, MILESTONE, WARN, ERROR };

    static void info(std::string_view title, std::string_view details = {}) { log(INFO, title, details); }
    static void warn(std::string_view title, std::string_view details = {}) { log(WARN, title, details); }
    static void error(std::string_view title, std::string_view details = {}) { log(ERROR, title, details); }

    /// Reports the error to the server at once.
    static void uncaughtError(const UncaughtError& error, const IDeviceCapabilities* capabilities = nullptr);

private:
    static void log(Level level, std::string_view title, std::string_view details);
};

}
