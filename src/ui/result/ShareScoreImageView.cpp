/*
 * Fills the score postcard once, during construction: the quiz's topic supplies the caption, icon
 * and flag of the summary, and the two players are sorted into a winner's and a loser's block that
 * share one look.
 */
#include "ui/result/ShareScoreImageView.h"

#include "logic/presentation/FontManager.h"
#include "logic/presentation/UIUtils.h"
#include "ui/result/QuizTopic.h"
#include "ui/result/ResultProfileView.h"

namespace ombrix {

namespace {

constexpr double ICON_SCALE = 0.5;
constexpr double FLAG_SCALE = 0.65;

}

ShareScoreImageView::ShareScoreImageView(const QuizViewDataModel& quiz)
    : MovieClip("result.ShareScoreImage")
{
    const QuizTopic topic(quiz);
    const auto summary = child("playlistSummary");
    FontManager::setFormatedText(summary->textField("shareCountryCategory"), topic.caption("\n"));
    summary->child("categoryPlaceholder")->addChild(UIUtils::createCategoryIcon(topic.icon))->setScale(ICON_SCALE);
    summary->child("countryPlaceholder")->addChild(UIUtils::createDestinationFlag(topic.flag))->setScale(FLAG_SCALE);

    const PlayerBlockLook look { .winnerFrame = 2,
        .otherFrame = 1,
        .picturePosition = { 41, 33 },
        .pictureRadius = 65,
        .waitingFormat = { .size = 35, .letterSpacing = -1.8, .leading = 5 } };
    // Both players are dereferenced here, so the quiz needs its opponent by now. The user's
    // isWinning() alone decides the places: when it is false, the opponent takes the winner's
    // block.
    const auto& user = *quiz.userViewModel();
    const auto& opponent = *quiz.opponentViewModel();
    fillPlayerBlock(*clip("winnerContainer"), user.isWinning() ? user : opponent, look);
    fillPlayerBlock(*clip("loserContainer"), user.isWinning() ? opponent : user, look);
}

}
