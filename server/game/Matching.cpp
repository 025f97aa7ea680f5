/*
 * Answers "/matching/find" with the id of one opponent: `Suggestions` supplies the candidates, and
 * the one whose XP in the named destination differs least from the caller's is chosen.
 */
#include "server/game/Matching.h"

#include <cmath>

namespace ombrix::server {

namespace {

constexpr std::size_t CANDIDATES_COMPARED = 20;

}

Matching::Matching(Core& core, Suggestions& suggestions, CustomModels& customModels)
    : _suggestions(suggestions)
    , _customModels(customModels)
{
    core.router().api(Access::Private, "/matching/find", std::bind_front(&Matching::find, this));
}

Json Matching::find(const Call& call) const
{
    const std::string destinationId = call.optionalText("bestPlaylistId").value_or("");
    const double xp = call.has("playlistLevel") ? call.number("playlistLevel") : 0;

    std::vector<UserId> candidates = _suggestions.possibleOpponents(call.caller());
    // This must come first, because `std::ranges::min` has no defined result for an empty range.
    require(!candidates.empty(), "MATCHING_FAILED");
    candidates.resize(std::min(candidates.size(), CANDIDATES_COMPARED));

    // Of two equal gaps the earlier candidate wins.
    const auto gapTo = [&](UserId candidate) { return std::abs(_customModels.xpOf(candidate, destinationId) - xp); };
    return { { "matchUserId", std::ranges::min(candidates, {}, gapTo) } };
}

}
