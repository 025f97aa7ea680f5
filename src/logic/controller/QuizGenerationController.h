#pragma once

#include "base/Scope.h"
#include "logic/model/MatchData.h"
#include "logic/model/PhotoDefinition.h"

#include <array>

namespace ombrix {

class Category;

/// Draws the questions of a new quiz, about as many from each of the category's two pools.
class QuizGenerationController : public Singleton<QuizGenerationController> {
public:
    static constexpr std::size_t QUESTION_COUNT = 10;

    struct Caps {
        int questions;
        int photos;
    };
    /// By a category's stars. The product of a row is the number of photos that count as unlocked.
    static constexpr std::array<Caps, 6> CAP_PARAMS
        = { { { 10, 1 }, { 15, 2 }, { 20, 3 }, { 30, 5 }, { 40, 10 }, { 100, 30 } } };

    /// Game data that holds only the current quiz, or nothing when the two pools together have too few photos. The
    /// player's XP has no bearing on the draw.
    std::optional<MatchUpdate> generateQuizData(
        const std::string& destinationId, const Category& category, const ImageDB& images, int categoryXp) const;
};

}
