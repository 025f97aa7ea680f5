#pragma once

namespace ombrix {

class SouvenirProgress;
struct Souvenir;

/// How far somebody has come towards a souvenir's tier, in whole percent and without a cap.
namespace SouvenirRules {

/// From this completion on, the tier is won.
inline constexpr int COMPLETE = 100;

/// By anybody's counters. 0 for a souvenir that depends on more than those.
int completionByCounters(const Souvenir& souvenir, int tierNumber, const SouvenirProgress& progress);

/// By the player's counters, game record and wallet, the catalogue and the social network.
int playerCompletion(const Souvenir& souvenir, int tierNumber, const SouvenirProgress& progress);

}

}
