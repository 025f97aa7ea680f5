/*
 * Reads whole files, and writes or removes them either at once or in the background. A queued save
 * first puts its content into a shared table guarded by a mutex; the background job then writes it
 * and takes it out again. Lookups try that table before the disk, so callers see a save as soon as
 * they have asked for it. A removal joins the queue only when the file has a save waiting.
 */
#include "platform/Files.h"

#include "platform/EventLoop.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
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

/// What saves still have to write, by file: the content that the last one asked for, or nothing for a removal.
class Pending {
public:
    using Content = std::shared_ptr<const std::optional<std::string>>;

    void expect(const fs::path& file, const Content& content)
    {
        const std::scoped_lock lock(_mutex);
        _contents[file] = content;
    }

    /// Null unless a save is still to write that file.
    Content find(const fs::path& file) const
    {
        const std::scoped_lock lock(_mutex);
        const auto found = _contents.find(file);
        return found == _contents.end() ? nullptr : found->second;
    }

    /// Whether this is still the content to write: a later save overtakes it.
    bool isLatest(const fs::path& file, const Content& content) const { return find(file) == content; }

    void settle(const fs::path& file, const Content& content)
    {
        const std::scoped_lock lock(_mutex);
        // Compares pointers, not text: two saves of the same text stay distinct, and an overtaken
        // save leaves the later one's entry alone.
        if (const auto found = _contents.find(file); found != _contents.end() && found->second == content)
            _contents.erase(found);
    }

private:
    mutable std::mutex _mutex;
    std::map<fs::path, Content> _contents;
};

Pending& pending()
{
    static Pending saves;
    return saves;
}

bool removeNow(const fs::path& file)
{
    std::error_code error;
    fs::remove(file, error);
    return !error;
}

/// Writes or removes the file in the background, in turn with the saves before.
void settleInBackground(
    const fs::path& file, Pending::Content content, std::function<void()> failed, std::function<void()> saved)
{
    pending().expect(file, content);
    // Stays true when the job skips an overtaken save, which then counts as saved.
    auto isDone = std::make_shared<bool>(true);
    EventLoop::instance().runInBackground(
        [file, content, isDone] {
            if (pending().isLatest(file, content))
                *isDone = content->has_value() ? files::write(file, **content) : removeNow(file);
            // Comes after the write, so that no reader meets the old file in between. After a
            // failure, readers get what is on the disk.
            pending().settle(file, content);
        },
        [isDone, failed = std::move(failed), saved = std::move(saved)] {
            if (const auto& told = *isDone ? saved : failed)
                told();
        });
}

}

bool files::exists(const fs::path& file)
{
    if (const auto saved = pending().find(file))
        return saved->has_value();
    std::error_code error;
    return fs::exists(file, error);
}

std::optional<std::string> files::read(const fs::path& file)
{
    if (const auto saved = pending().find(file))
        return *saved;
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error)
        return std::nullopt;

    std::string content(size, '\0');
    // An empty file gives an empty text, not nothing; one that has shrunk since its size was read
    // gives nothing.
    if (!std::ifstream(file, std::ios::binary).read(content.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return content;
}

bool files::write(const fs::path& file, std::string_view content)
{
    if (!makeFolder(file.parent_path()))
        return false;

    // The draft lies in the same folder because a rename replaces a file in one step only within
    // one file system.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = ::mkstemp(draft.data()); // Creates the file with mode 0600.
    if (descriptor < 0)
        return false;

    // The data must be on the disk before the rename, or a crash could leave the file's name on
    // incomplete content.
    const bool written = writeAll(descriptor, content) && ::fdatasync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && ::rename(draft.c_str(), file.c_str()) == 0)
        return true;
    ::unlink(draft.c_str());
    return false;
}

void files::save(const fs::path& file, std::string content, std::function<void()> failed, std::function<void()> saved)
{
    settleInBackground(file, std::make_shared<const std::optional<std::string>>(std::move(content)), std::move(failed),
        std::move(saved));
}

bool files::makeFolder(const fs::path& folder)
{
    std::error_code error;
    if (folder.empty() || fs::is_directory(folder, error))
        return true;
    // With only a there, a/b/c recurses up to a, then makes a/b and a/b/c. The check after mkdir
    // accepts a folder that something else made meanwhile.
    if (!makeFolder(folder.parent_path()))
        return false;
    return ::mkdir(folder.c_str(), S_IRWXU) == 0 || fs::is_directory(folder, error);
}

bool files::remove(const fs::path& file)
{
    // A waiting save would bring the file back after a removal made at once, so the removal queues
    // behind it; true then means only that it is queued.
    if (!pending().find(file))
        return removeNow(file);
    settleInBackground(file, std::make_shared<const std::optional<std::string>>(), nullptr, nullptr);
    return true;
}

}
