#pragma once

#include "Catalogue.h"

namespace ombrix::catalogue {

/// The JSON files that the game fetches from the bucket's quizData folder, by file name.
/// Image addresses start with "{bucket}", which the server replaces with its own origin.
std::map<std::string, Json> quizDataOf(const Catalogue& catalogue);

}
