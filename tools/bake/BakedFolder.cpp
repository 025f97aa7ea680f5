/*
 * Writes files into one folder and remembers every name it was asked for, so that prune can delete
 * the rest. Calls to bake and copy therefore come first and prune last; a name not asked for by
 * then loses its file.
 */
#include "BakedFolder.h"

#include "platform/Files.h"

#include <vector>

namespace ombrix {

namespace fs = std::filesystem;

BakedFolder::BakedFolder(fs::path folder)
    : _folder(std::move(folder))
{
    fs::create_directories(_folder);
}

bool BakedFolder::bake(
    const std::string& name, const fs::path& source, const std::function<std::optional<std::string>()>& produce)
{
    // Noted before the check of age, so that a file which is kept also outlasts prune. Equal times
    // count as out of date.
    const auto file = *_wanted.insert(_folder / name).first;
    if (fs::exists(file) && fs::last_write_time(file) > fs::last_write_time(source))
        return true;
    const auto content = produce();
    if (content && !files::write(file, *content))
        throw std::runtime_error("Cannot write " + file.string());
    return content.has_value();
}

void BakedFolder::copy(const std::string& name, const fs::path& source)
{
    // Compared by content: the name may have stood for another, younger source in an earlier bake.
    const auto file = *_wanted.insert(_folder / name).first;
    const auto content = files::read(source);
    // A missing target differs from the content too, and so gets written.
    if (!content || (files::read(file) != content && !files::write(file, *content)))
        throw std::runtime_error("Cannot copy " + source.string() + " to " + file.string());
}

void BakedFolder::prune() const
{
    // Listed in full before the first removal, as the folder must not change under a running
    // iterator.
    const std::vector<fs::directory_entry> entries(fs::recursive_directory_iterator(_folder), {});
    for (const auto& entry : entries) {
        if (entry.is_regular_file() && !_wanted.contains(entry.path()))
            fs::remove(entry.path());
    }
}

}
