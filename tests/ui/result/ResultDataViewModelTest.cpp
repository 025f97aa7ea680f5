/*
 * Records four answers per player to one and the same question and checks how each position's
 * times, scores and photo details read as text.
 */
#include "ui/result/ResultDataViewModel.h"
#include "logic/model/QuizViewData.h"
#include "support/PlatformTest.h"

namespace ombrix {

namespace {

using ResultDataViewModelTest = PlatformTest;

TEST_F(ResultDataViewModelTest, WriteTimesInThreeCharactersAndLeaveAnUnknownPhotoUncredited)
{
    // The question holds nothing but its right answer, 1, so the user's answers score and the
    // opponent's 0 does not.
    const Question question(Json { { "rightAnswerIndex", 1 } });
    const auto data = make<QuizViewData>("6473924464345088", "101", Questions(4, question));
    data->hasOpponentPlayed = true;
    const int times[] = { 2300, 500, 4000, 12'300 };
    for (const int time : times)
        data->recordAnswer(question, Answer(1, time, "unknown"), Answer(0, 10'000));

    // Text is cut after three characters, not rounded: 12'300 ms is 12.3 s and leaves "12.", while
    // 4000 ms needs no decimals.
    const char* const shown[] = { "2.3", "0.5", "4", "12." };
    for (int position = 0; position < 4; ++position) {
        SCOPED_TRACE(position);
        ResultDataViewModel result(data, nullptr, position, nullptr);
        EXPECT_EQ(result.userTime(), shown[position]);
        EXPECT_EQ(result.opponentTime(), "10");
        EXPECT_GT(result.userScore(), 0);
        EXPECT_EQ(result.opponentScore(), 0);
        EXPECT_EQ(result.name() + result.description() + result.copyright() + result.imageId(), "");
    }
}

}

}
