#pragma once

#include "server/core/Core.h"

namespace ombrix::server {

/// The storage bucket: serves the files of `Options::bucketDirectory` to anybody, and nothing outside it.
///
/// The files are baked before the server's address is known. Text files say `{bucket}` in its place.
class Bucket {
public:
    explicit Bucket(Core& core);

    /// The bytes as baked. None for a path that names no file or that leaves the folder, by a link or otherwise.
    std::optional<std::string> read(const std::filesystem::path& path) const;

private:
    Response serve(const std::filesystem::path& path) const;

    Core& _core;
};

}
