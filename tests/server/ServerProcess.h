#pragma once

#include "base/Json.h"

#include <filesystem>

#include <sys/types.h>

namespace ombrix {

/// The real `ombrix-server` on a free port, and a blunt client for it that sends targets exactly as given.
class ServerProcess {
public:
    /// A status of 0 means that no whole answer came.
    struct Answer {
        int status = 0;
        std::string body = {};
    };

    /// Returns once the server is ready; throws if it ends first.
    explicit ServerProcess(const std::filesystem::path& data, std::vector<std::string> options = {});
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess();

    /// Returns the status as `waitpid` gives it.
    int stop(int signal);

    std::string origin() const { return "https://" + _host; }

    /// Checks the certificate and its host name. With a body it is a POST.
    Answer https(std::string_view target, std::string_view body = "") const;
    Answer http(std::string_view target) const;

    /// Posts to a path under "/api". Null when no answer came.
    Json call(std::string_view path, const Json& fields) const;

private:
    std::filesystem::path _certificate;
    std::string _host;
    pid_t _id = 0;
};

}
