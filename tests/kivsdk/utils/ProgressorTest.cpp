#include "kivsdk/utils/Progressor.h"

#include "support/PlatformTest.h"

namespace ombrix {
namespace {

using testing::ElementsAre;

class ProgressorTest : public PlatformTest {
protected:
    void record(Signal<double>& signal)
    {
        signal.add(this, [this](double value) { announced.push_back(value); });
    }

    std::vector<double> announced;
};

TEST_F(ProgressorTest, NeverGoesBackAndCanCompleteItself)
{
    const TriggerProgressor<> work(true);
    record(work.onProgress());

    for (const double value : { 0.6, 0.4, 0.6, 1.3 })
        work.updateProgress(value);

    EXPECT_THAT(announced, ElementsAre(0.6, 0.6, 1));
    EXPECT_TRUE(work.hasSucceeded());
    EXPECT_FALSE(work.onProgress().hasListeners());
}

TEST_F(ProgressorTest, AnnouncesItsEndOnlyWhenMadeFromAFuture)
{
    const TriggerProgressor<int> work;
    const auto wrapped = Progressor<int>::fromFuture(work);
    record(work.onProgress());
    record(wrapped.onProgress());

    work.completeEither(Either<int>::Right(7));

    EXPECT_THAT(announced, ElementsAre(1));
    EXPECT_EQ(work.progress(), 1);
    EXPECT_EQ(await(wrapped), 7);
}

TEST_F(ProgressorTest, AChainGivesEachStepHalf)
{
    const TriggerProgressor<int> first;
    const TriggerProgressor<std::string> second;
    const auto both = first.chainProgress([second] { return second; });
    record(both.onProgress());

    first.updateProgress(0.5);
    first.completeEither(Either<int>::Right(1));
    second.updateProgress(0.5);
    second.completeEither(Either<std::string>::Left("lost"));

    EXPECT_THAT(announced, ElementsAre(0.25, 0.5, 0.75));
    EXPECT_EQ(awaitError(both), "lost");
}

TEST_F(ProgressorTest, AChainJumpsOverAFinishedStep)
{
    const TriggerProgressor<int> first;
    const auto both
        = first.chainProgress([](int value) { return Progressor<int>::fromFuture(Future<int>::completed(value + 1)); });
    record(both.onProgress());

    first.completeEither(Either<int>::Right(1));

    EXPECT_THAT(announced, ElementsAre(0.5, 1));
    EXPECT_EQ(await(both), 2);
}

}
}
