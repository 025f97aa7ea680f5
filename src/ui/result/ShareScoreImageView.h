#pragma once

#include "platform/symbols/MovieClip.h"

namespace ombrix {

class QuizViewDataModel;

/// The postcard of a quiz's score that the player shares.
class ShareScoreImageView final : public MovieClip {
public:
    explicit ShareScoreImageView(const QuizViewDataModel& quiz);
};

}
