#pragma once

#include "platform/display/TextField.h"
#include "platform/symbols/MovieClip.h"

namespace ombrix {

class ResultProfileViewModel;

/// One player's block on the result screen: picture, name and score, and the crown of a winner.
class ResultProfileView final : public MovieClip {
public:
    explicit ResultProfileView(const ResultProfileViewModel& player);
};

/// What differs between the drawings of a player's block.
struct PlayerBlockLook {
    int winnerFrame;
    int otherFrame;
    Point picturePosition;
    double pictureRadius;
    /// For the words that stand in for a score that is yet to be played.
    FormatChange waitingFormat;
};

/// Fills a clip that has the text fields `userName` and `scoreAmount`, and a `pictureHolder`.
void fillPlayerBlock(MovieClip& block, const ResultProfileViewModel& player, const PlayerBlockLook& look);

}
