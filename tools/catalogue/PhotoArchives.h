#pragma once

#include <QDir>
#include <QImage>
#include <QSet>

#include <filesystem>
#include <mutex>
#include <string>

namespace ombrix::catalogue {

/// Finds images in a folder of Qt resource archives. A source is "archive/name": the archive's name and, from any depth
/// inside it, a file's, both without extension. An unknown source gives a null image. Safe to use from many threads.
class PhotoArchives {
public:
    explicit PhotoArchives(const std::filesystem::path& folder);

    QImage photo(const std::string& source);

    /// Paintings come only as jigsaw pieces: puts together those that the named board file lays out.
    QImage jigsaw(const std::string& source);

private:
    QString find(const std::string& source, const QString& extension);

    QDir _folder;
    std::mutex _opening;
    QSet<QString> _opened;
};

}
