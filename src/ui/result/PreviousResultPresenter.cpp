/*
 * Feeds the result logic with the previous quiz's data and loaders, and leads on to the screen
 * that follows that quiz.
 */
#include "ui/result/PreviousResultPresenter.h"

#include "logic/controller/PvpController.h"
#include "logic/controller/QuizController.h"
#include "logic/proxy/UserProxy.h"

namespace ombrix {

void PreviousResultPresenter::init()
{
    const auto& quiz = QuizController::instance();
    _quiz = make<ResultQuizViewDataModel>(quiz.getPreviousQuizViewData(), quiz.getPreviousLoaders());
}

void PreviousResultPresenter::showNextScreen()
{
    // Likes are committed before the screen changes.
    UserProxy::instance().commitLikedImages();
    PvpController::instance().showScreenAfterPreviousQuizEnd();
}

}
