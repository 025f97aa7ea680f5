#pragma once

#include "server/game/CustomModels.h"
#include "server/people/Suggestions.h"

namespace ombrix::server {

/// Finds a stranger to play against: of those seen lately, the one whose XP in the caller's best destination is
/// nearest the caller's.
class Matching {
public:
    Matching(Core& core, Suggestions& suggestions, CustomModels& customModels);

private:
    Json find(const Call& call) const;

    Suggestions& _suggestions;
    CustomModels& _customModels;
};

}
