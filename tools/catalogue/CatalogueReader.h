#pragma once

#include "Catalogue.h"

#include <filesystem>

namespace ombrix::catalogue {

/// Reads a catalogue folder. Throws CatalogueError at the first entry that cannot be understood;
/// whether the entries make a playable game is for `brokenRules` to say.
Catalogue readCatalogue(const std::filesystem::path& folder);

std::vector<Avatar> readAvatars(const std::filesystem::path& file);

}
