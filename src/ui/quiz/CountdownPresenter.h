#pragma once

#include "logic/controller/QuizController.h"
#include "logic/presentation/QuizViewDataModel.h"

namespace ombrix {

/// What the countdown shows of the quiz that is about to begin. A text is empty when the catalogue lacks it.
class CountdownPresenter : public Owner {
public:
    CountdownPresenter();

    std::string getCategoryIcon() const;
    std::string getDestinationIcon() const;
    std::string getQuestion() const;

    std::string getOpponentName() const { return _quiz->opponentViewModel()->displayName(); }
    std::string getUserName() const { return _quiz->userViewModel()->displayName(); }
    std::string getOpponentPictureUrl() const { return _quiz->opponentViewModel()->highResProfilePicture(); }
    std::string getUserPictureUrl() const { return _quiz->userViewModel()->highResProfilePicture(); }
    /// In the quiz's destination.
    int getOpponentLevel() const;
    int getUserLevel() const;

    /// The listener runs when all the photos are in, or at once if they are.
    void onQuizReady(auto* owner, auto listener) const
    {
        QuizController::instance().getPreloader()->onSuccess(owner, std::move(listener));
    }

    /// Readies the photos that have arrived for their effects, while the count runs down: the quiz's first frame and
    /// each photo's first need not.
    void preparePhotos() const;

    /// Reports how long the photos took, and shows the quiz.
    void startQuiz() const;

private:
    Ref<QuizViewDataModel> _quiz;
};

}
