#pragma once

#include "Catalogue.h"
#include "Studio.h"

#include <filesystem>

namespace ombrix::catalogue {

/// Fills the folder that the server hands out as the storage bucket. Each step replaces its own subfolder.
class BucketWriter {
public:
    BucketWriter(std::filesystem::path folder, Studio& studio);

    void writeQuizData(const Catalogue& catalogue) const;
    void writeQuizImages(const Catalogue& catalogue) const;

    /// From a folder that holds "avatars.xml" and "website".
    void writeStatic(const std::filesystem::path& source) const;

private:
    std::filesystem::path emptied(const std::filesystem::path& subfolder) const;

    std::filesystem::path _folder;
    Studio& _studio;
};

/// Writes a JPEG or PNG file, by its extension, or throws.
void save(const QImage& image, const std::filesystem::path& file);

}
