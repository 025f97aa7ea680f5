/*
 * Checks the arithmetic of a quiz and of the experience earned. Answers go one by one into
 * QuizViewData, which keeps a score per question and the totals, so their order matters to the
 * streak. LevelThresholds turns an amount of experience into a level, a tier and stars without any
 * such history.
 */
#include "logic/model/LevelThresholds.h"
#include "logic/model/QuizViewData.h"
#include "support/PlatformTest.h"

namespace ombrix {

namespace {

using testing::ElementsAre;
using ScoringTest = PlatformTest;

TEST_F(ScoringTest, PointsFallWithTimeAndAFastStreakMultipliesThem)
{
    const Question question(Json { { "rightAnswerIndex", 1 } });
    QuizViewData data("", "", {});
    for (const int time : { 0, 0, 0, 0, 0, 0, 1900, 2000, 100, 9900, 10'000 })
        data.recordAnswer(question, Answer(1, time), {});
    data.recordAnswer(question, Answer(0, 100), {});

    // A right answer gives 2000 less 0.15 per millisecond, and 200 at the full ten seconds.
    // Answers under two seconds raise the factor through 1, 1.1, 1.25, 1.5 and 1.75 to 2, so 1900
    // ms gives (2000 - 285) * 2 = 3430. The answer at 2000 ms ends the streak, and the next one
    // gets 1985 at factor 1.
    EXPECT_THAT(
        data.userScorePerQuestion, ElementsAre(2000, 2200, 2500, 3000, 3500, 4000, 3430, 1700, 1985, 515, 200, 0));
    EXPECT_EQ(data.userScore, 25'030);
    EXPECT_EQ(data.rightAnswersCount, 11);
    EXPECT_TRUE(data.opponentScorePerQuestion.empty());
}

TEST_F(ScoringTest, AGapInTheOpponentsAnswersScoresNothingAndEndsTheStreak)
{
    // The cache drops members that are 0, so an empty object is an instant first label.
    const Question question(Json::object());
    const QuizAnswerData stored
        = { Answer::answerFromData(Json::object()), Answer::answerFromData(nullptr), Answer(0, 0) };
    QuizViewData data("", "", {});
    data.hasOpponentPlayed = true;
    for (std::size_t i = 0; i < 4; ++i)
        data.recordAnswer(question, Answer(1, 0), answerAt(stored, i));

    // The third answer gets 2000 and not 2200, since the gap reset the streak. The fourth index
    // lies past the end of the three stored answers and scores like a gap.
    EXPECT_THAT(data.opponentScorePerQuestion, ElementsAre(2000, 0, 2000, 0));
    EXPECT_TRUE(data.hasOpponentPlayed);
}

TEST(LevelThresholdsTest, XpGivesLevelsAndStars)
{
    const struct {
        int xp;
        int level;
        // The share of the way from the start of this level to the next: level 2 runs from 5 to
        // 40, so 13 gives 8 / 35. The last level stays at 0.9.
        double progress;
        int tier;
        int stars;
        // The same towards the next star: the first comes at 13 and the second at 52, so 40 gives
        // 27 / 39. With all five stars it stays at 1.
        double starProgress;
    } cases[] = {
        { 0, 1, 0, 1, 0, 0 },
        { 4, 1, 0.8, 1, 0, 4.0 / 13 },
        { 5, 2, 0, 1, 0, 5.0 / 13 },
        { 13, 2, 8.0 / 35, 1, 1, 0 },
        { 40, 3, 0, 2, 1, 27.0 / 39 },
        { 249, 4, 104.0 / 140, 2, 5, 1 },
        { 3469, 10, 699.0 / 700, 4, 5, 1 },
        { 3470, 11, 0, 5, 5, 1 },
        { 9769, 19, 699.0 / 700, 6, 5, 1 },
        { 50'000, 20, 0.9, 6, 5, 1 },
    };
    for (const auto& [xp, level, progress, tier, stars, starProgress] : cases) {
        SCOPED_TRACE(xp);
        EXPECT_EQ(LevelThresholds::getLvlFromXp(xp), level);
        EXPECT_DOUBLE_EQ(LevelThresholds::getProgressFromXp(xp, level), progress);
        EXPECT_EQ(LevelThresholds::getTierForLevel(level), tier);
        EXPECT_EQ(LevelThresholds::getStarNumberFromXp(xp), stars);
        EXPECT_DOUBLE_EQ(LevelThresholds::getStarProgressFromXp(xp), starProgress);
    }
}

}

}
