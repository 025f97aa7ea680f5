#include "kivsdk/utils/FileStorage.h"

#include "base/Url.h"
#include "platform/Files.h"

namespace ombrix {

FileStorage::FileStorage(std::filesystem::path folder)
    : _folder(std::move(folder))
{
}

void FileStorage::remove(std::string_view key)
{
    files::remove(resolvePath(key));
}

void FileStorage::removeFile(const std::filesystem::path& file)
{
    files::remove(file);
}

bool FileStorage::exists(std::string_view key) const
{
    return files::exists(resolvePath(key));
}

std::filesystem::path FileStorage::resolvePath(std::string_view key) const
{
    // Some keys hold an id from the server. No encoded name has a bare "%", so "." and ".." get names of their own.
    return _folder / encodePathSegment(key).value_or('%' + std::string(key));
}

void FileStorage::saveFile(
    std::string_view key, std::string content, std::function<void()> failed, std::function<void()> saved)
{
    files::save(resolvePath(key), std::move(content), std::move(failed), std::move(saved));
}

std::optional<std::string> FileStorage::readFile(std::string_view key) const
{
    return files::read(resolvePath(key));
}

}
