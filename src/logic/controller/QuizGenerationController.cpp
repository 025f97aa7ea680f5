/*
 * Builds a quiz by drawing photos one at a time until ten are accepted, then wraps the questions
 * as the current quiz of a match update. Each draw chooses a pool, turns to the other when that
 * one is spent, and picks a photo and one of its pictures through the algorithm. The accepted ids
 * and the draw counts of the two pools carry over from draw to draw. If both pools are spent too
 * early, there is no quiz.
 */
#include "logic/controller/QuizGenerationController.h"

#include "base/Lists.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "logic/Logger.h"
#include "logic/controller/IAlgoInfo.h"
#include "logic/controller/TutorialController.h"
#include "logic/model/Category.h"
#include "platform/Random.h"

namespace ombrix {

namespace {

/// A pool goes by the index of the answer that is right for its photos.
constexpr int RIGHT_POOL = 1;

/// The tutorial's overlays teach the gestures on photos of the right pool.
constexpr std::size_t GUIDED_QUESTIONS = 2;

// Swaps 0 and 1, the two pool indexes.
int otherPool(int pool)
{
    return 1 - pool;
}

/// The drawing of one quiz.
class Draw {
public:
    // The wrong images come first, so that index 1 matches RIGHT_POOL and a pool's index can serve
    // as the answer index. The category, images and algorithm are held by reference and must
    // outlive the draw.
    Draw(const Category& category, const ImageDB& images, IAlgoInfo& algorithm)
        : _category(category)
        , _images(images)
        , _algorithm(algorithm)
        , _pools { algorithm.filterPool(category.wrongImages(), images),
            algorithm.filterPool(category.rightImages(), images) }
    {
    }

    std::optional<Json> questions()
    {
        Json questions = Json::array();
        // Counts accepted photos and not rounds, because a draw may give nothing.
        while (_accepted.size() < QuizGenerationController::QUESTION_COUNT) {
            Logger::info("generate question", std::to_string(_accepted.size()));
            int pool = choosePool();
            if (isSpent(pool))
                pool = otherPool(pool);
            if (isSpent(pool))
                return std::nullopt;
            if (auto question = drawFrom(pool))
                questions.push_back(std::move(*question));
        }
        return questions;
    }

private:
    int choosePool() const
    {
        const int flipped = Random::instance().below(2);
        const std::size_t position = _accepted.size();
        if (position < GUIDED_QUESTIONS && TutorialController::instance().isInTutorialMode())
            return RIGHT_POOL;
        // The last is left to chance, so that counting the answers so far does not give it away.
        const bool isLast = position + 1 == QuizGenerationController::QUESTION_COUNT;
        // With counts of 1 and 3, a flip to the second pool goes to the first instead. With 1 and
        // 2 it stands, as 2 is not above 1 + 1.
        const bool isAhead = _drawCounts[flipped] > _drawCounts[otherPool(flipped)] + 1;
        return isAhead && !isLast ? otherPool(flipped) : flipped;
    }

    bool isSpent(int pool) const
    {
        // An empty pool is spent too, since the test holds for no photos at all. Photos without
        // pictures have to count as used up, or a pool left with only those would be drawn from
        // forever.
        return std::ranges::all_of(
            _pools[pool], [this](const std::string& id) { return includes(_accepted, id) || picturesOf(id).empty(); });
    }

    IAlgoInfo::Pictures picturesOf(const std::string& id) const
    {
        const auto found = _images.find(id);
        return found == _images.end() ? IAlgoInfo::Pictures() : _algorithm.filterPictures(found->second.files);
    }

    std::string pickNewPhoto(const IAlgoInfo::PhotoIds& ids)
    {
        // Ends only if the pool still holds an id not yet accepted, which the isSpent() checks
        // before each draw ensure.
        while (true) {
            const auto& id = ids[_algorithm.pickPhoto(ids.size())];
            if (!includes(_accepted, id))
                return id;
            Logger::warn("changing question");
        }
    }

    /// A photo without a picture gives nothing, and still counts in the balance of the pools.
    std::optional<Json> drawFrom(int pool)
    {
        ++_drawCounts[pool];
        const auto id = pickNewPhoto(_pools[pool]);
        const auto pictures = picturesOf(id);
        if (pictures.empty()) {
            Logger::warn("image src is null", id);
            return std::nullopt;
        }

        const auto& picture = pictures[_algorithm.pickPicture(pictures.size())];
        _algorithm.markAsSeen(picture);
        _accepted.push_back(id);
        return Json {
            { "text", _category.title() },
            { "possibleAnswers", _category.possibleAnswers() },
            { "id", id },
            { "imageUrl", picture.src },
            { "rightAnswerIndex", pool },
        };
    }

    const Category& _category;
    const ImageDB& _images;
    IAlgoInfo& _algorithm;
    std::array<IAlgoInfo::PhotoIds, 2> _pools;
    std::array<int, 2> _drawCounts {};
    IAlgoInfo::PhotoIds _accepted;
};

}

std::optional<MatchUpdate> QuizGenerationController::generateQuizData(
    const std::string& destinationId, const Category& category, const ImageDB& images, int) const
{
    AlgoRandomVersion algorithm;
    const auto questions = Draw(category, images, algorithm).questions();
    if (!questions)
        return std::nullopt;
    // Reached only after a full draw; one that falls short returns before saving.
    algorithm.saveSeenPictures(category.id());

    Json quiz = {
        { "creator", Kiv::me()->id() },
        { "categoryId", category.id() },
        { "destinationId", destinationId },
        { "questions", *questions },
    };
    MatchUpdate data;
    data.setCurrentQuiz(std::move(quiz));
    return data;
}

}
