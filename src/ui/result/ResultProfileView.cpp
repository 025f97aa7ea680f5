/*
 * Fills a player's block with the name, the picture and either the score or a waiting text. The
 * constructor only supplies the measures of the result screen's own clip and leaves the work to
 * fillPlayerBlock(), which other clips with the same named children can use too. One flag decides
 * both the winner's frame and the picture's colour, so the two always agree.
 */
#include "ui/result/ResultProfileView.h"

#include "logic/presentation/FontManager.h"
#include "logic/presentation/ResultProfileViewModel.h"
#include "logic/presentation/TranslationManager.h"
#include "ui/toolkit/MockupMaskedPicture.h"

namespace ombrix {

namespace {

constexpr Color WINNER_AVATAR_COLOR = 0xFFFFFF;
constexpr Color OTHER_AVATAR_COLOR = 0x1389A5;
constexpr double WRAPPED_SCORE_HEIGHT = 90;

/// Keeps the words level with the middle of the field as it is drawn.
void showWaiting(TextField& score, const FormatChange& format)
{
    // Taken before the format, the text and the height change, since these can alter the bounds.
    const double middle = score.bounds().center().y;
    score.setDefaultFormat(format);
    FontManager::setFormatedText(retain(&score), TranslationManager::getText("THEIR_TURN_LABEL"));
    if (score.textWidth() > score.width()) {
        score.setMultiline(true);
        score.setWordWrap(true);
        score.setHeight(WRAPPED_SCORE_HEIGHT);
        score.setFormat({ .size = 31, .leading = 1 });
    }
    // A middle of 100 and a text height of 60 put the field at 70, less the gutter that it keeps
    // above its text.
    score.setY(middle - score.textHeight() / 2 - TextField::GUTTER);
}

}

ResultProfileView::ResultProfileView(const ResultProfileViewModel& player)
    : MovieClip("result.UserContainer")
{
    fillPlayerBlock(*this, player,
        { .winnerFrame = 1,
            .otherFrame = 2,
            .picturePosition = { -124.35, -79.1 },
            .pictureRadius = 41.5,
            .waitingFormat = { .font = "FreightSans Bold", .size = 35, .letterSpacing = -1.8 } });
    setCacheAsBitmap(true);
}

void fillPlayerBlock(MovieClip& block, const ResultProfileViewModel& player, const PlayerBlockLook& look)
{
    // Leading is not enough: until both have played, neither player gets the winner's look.
    const bool isWinner = player.hasBothOpponentsPlayed() && player.isWinning();
    block.gotoAndStop(isWinner ? look.winnerFrame : look.otherFrame);

    block.textField("userName")->setAutoSize(AutoSize::Center);
    FontManager::setFormatedText(block.textField("userName"), player.displayName());
    if (player.hasPlayed())
        block.textField("scoreAmount")->setText(std::to_string(player.score()));
    else
        showWaiting(*block.textField("scoreAmount"), look.waitingFormat);

    const auto picture = make<MockupRoundedMaskedPicture>(player.highResProfilePicture(), look.pictureRadius);
    picture->setPosition(look.picturePosition);
    picture->setDefaultImageColor(isWinner ? WINNER_AVATAR_COLOR : OTHER_AVATAR_COLOR);
    block.child("pictureHolder")->addChild(picture);
}

}
