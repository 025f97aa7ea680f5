#pragma once

#include <filesystem>
#include <string>

namespace ombrix::server {

/// The server's self-signed TLS certificate, as two PEM files. Clients trust it by being given the first.
struct Certificate {
    /// The folder's certificate. A new one is made, for this machine and the host (a name or an IP address), unless
    /// the one there is still valid for that host.
    static Certificate keptIn(const std::filesystem::path& directory, const std::string& host);

    std::filesystem::path file;
    std::filesystem::path keyFile;
};

}
