#include "platform/Files.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrix {

namespace fs = std::filesystem;

namespace {

bool writeAll(int descriptor, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(static_cast<size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

}

bool files::exists(const fs::path& file)
{
    std::error_code error;
    return fs::exists(file, error);
}

std::optional<std::string> files::read(const fs::path& file)
{
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        return std::nullopt;

    std::string content(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return content;
}

bool files::write(const fs::path& file, std::string_view content)
{
    if (!makeFolder(file.parent_path()))
        return false;

    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = ::mkstemp(draft.data()); // Creates the file with mode 0600.
    if (descriptor < 0)
        return false;

    const bool written = writeAll(descriptor, content) && ::fdatasync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && ::rename(draft.c_str(), file.c_str()) == 0)
        return true;
    ::unlink(draft.c_str());
    return false;
}

bool files::makeFolder(const fs::path& folder)
{
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error))
        return true;
    if (!makeFolder(folder.parent_path()))
        return false;
    return ::mkdir(folder.c_str(), S_IRWXU) == 0 || fs::is_directory(folder, error);
}

bool files::remove(const fs::path& file)
{
    std::error_code error;
    fs::remove(file, error);
    return !error;
}

}
