#pragma once

#include "Catalogue.h"

#include <filesystem>

namespace ombrix::catalogue {

/// For proofreading: writes one sheet per category, with the baked images of its two pools cropped as a phone's quiz
/// screen crops them.
void writeContactSheets(
    const Catalogue& catalogue, const std::filesystem::path& bucket, const std::filesystem::path& folder);

}
