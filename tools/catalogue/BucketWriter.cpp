/*
 * Turns a catalogue into the files of the bucket: JSON texts, painted quiz images, and the website
 * with its avatars. Each public step gets fresh subfolders from emptied() and then fills them, so
 * it can be run again without keeping files of an earlier run. A file that cannot be written ends
 * the step with an exception, and the subfolder then stays partly filled.
 */
#include "BucketWriter.h"

#include "CatalogueReader.h"
#include "QuizData.h"

#include <fstream>
#include <future>
#include <thread>

namespace ombrix::catalogue {

namespace fs = std::filesystem;

void save(const QImage& image, const fs::path& file)
{
    constexpr int JPEG_QUALITY = 90;
    constexpr int DEFAULT_QUALITY = -1;
    // The null format lets Qt choose by the file's suffix. For PNG the quality only sets the
    // compression, so it stays at Qt's default.
    if (!image.save(QString::fromStdString(file), nullptr, file.extension() == ".png" ? DEFAULT_QUALITY : JPEG_QUALITY))
        throw std::runtime_error("cannot write " + file.string());
}

BucketWriter::BucketWriter(fs::path folder, Studio& studio)
    : _folder(std::move(folder))
    , _studio(studio)
{
}

void BucketWriter::writeQuizData(const Catalogue& catalogue) const
{
    const auto folder = emptied("quizData");
    for (const auto& [name, json] : quizDataOf(catalogue)) {
        // The flush comes before the test, because a full disk may show only when the buffered
        // text is written out.
        if (!(std::ofstream(folder / name) << toJsonText(json) << std::flush))
            throw std::runtime_error("cannot write " + (folder / name).string());
    }
}

void BucketWriter::writeQuizImages(const Catalogue& catalogue) const
{
    const auto folder = emptied("quizImages");
    const auto workerCount = std::max(1U, std::thread::hardware_concurrency());
    const auto paintShare = [&](unsigned worker) {
        for (unsigned position = 0; const auto& [id, picture] : catalogue.pictures) {
            // With 4 workers, worker 1 paints the pictures at positions 1, 5, 9 and so on, so the
            // shares never overlap. The studio is shared, which means that paint() runs on several
            // threads at once.
            if (position++ % workerCount != worker)
                continue;
            for (const auto& shot : picture.shots)
                save(_studio.paint(picture, shot), folder / shot.fileName);
        }
    };
    std::vector<std::future<void>> workers;
    for (unsigned worker = 0; worker < workerCount; ++worker)
        workers.push_back(std::async(std::launch::async, paintShare, worker));
    // get() waits for the worker and rethrows what it threw; without it a failed image would go
    // unnoticed.
    for (auto& worker : workers)
        worker.get();
}

void BucketWriter::writeStatic(const fs::path& source) const
{
    // Without the recursive option this copies the files directly in "website", but not the
    // contents of its subfolders.
    fs::copy(source / "website", emptied("static/website"));
    const auto folder = emptied("static/avatars");
    for (std::size_t position = 0; const auto& avatar : readAvatars(source / "avatars.xml"))
        save(_studio.paint(avatar, position++), folder / (avatar.id + ".png"));
}

fs::path BucketWriter::emptied(const fs::path& subfolder) const
{
    auto folder = _folder / subfolder;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

}
