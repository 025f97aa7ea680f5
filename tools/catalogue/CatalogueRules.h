#pragma once

#include "Catalogue.h"

namespace ombrix::catalogue {

/// What would break a quiz, the shop or an answer card: one line per fault, naming file and entry.
std::vector<std::string> brokenRules(const Catalogue& catalogue);

/// What a catalogue that breaks no rule still lacks to be put before players: breadth, photographs where they count,
/// every kind of offer and every page between turns.
std::vector<std::string> shortcomings(const Catalogue& catalogue);

}
