/*
 * Checks that a piece of work handed to another thread has finished when run returns, and that the
 * thread outlives an exception, which reaches the caller.
 */
#include "base/HandOff.h"

#include <gtest/gtest.h>

namespace ombrix {
namespace {

TEST(HandOff, RunsEachPieceOnItsOwnThreadBeforeItReturns)
{
    HandOff handOff;
    std::vector<int> done;
    for (int piece = 0; piece < 3; ++piece) {
        // Capturing by reference relies on run not returning before the piece has ended.
        handOff.run([&] {
            EXPECT_TRUE(handOff.isCurrent());
            done.push_back(piece);
        });
        EXPECT_EQ(done.size(), static_cast<std::size_t>(piece) + 1);
    }
    EXPECT_FALSE(handOff.isCurrent());
    EXPECT_THROW(handOff.run([] { throw std::runtime_error("refused"); }), std::runtime_error);
    handOff.run([&] { done.push_back(3); });
    EXPECT_EQ(done, (std::vector<int> { 0, 1, 2, 3 }));

    // Without a hand-off, the work runs on the caller's thread.
    HandOff::runOn(nullptr, [&] {
        EXPECT_FALSE(handOff.isCurrent());
        done.push_back(4);
    });
    EXPECT_EQ(done.size(), 5u);
}

}
}
