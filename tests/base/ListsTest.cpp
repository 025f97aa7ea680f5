/*
 * Checks that sortBy orders by a derived key and leaves equals as they were.
 */
#include "base/Lists.h"

#include <gtest/gtest.h>

#include <string>

namespace ombrix {
namespace {

TEST(Lists, SortByAKeyTakenOnceForEachElementAndKeepTheOrderOfEquals)
{
    std::vector<std::string> words = { "pear", "fig", "apple", "kiwi", "plum", "date" };
    int keysTaken = 0;
    sortBy(words, [&](const std::string& word) {
        ++keysTaken;
        return word.size();
    });
    EXPECT_EQ(words, (std::vector<std::string> { "fig", "pear", "kiwi", "plum", "date", "apple" }));
    EXPECT_EQ(keysTaken, 6);

    // The last letter decides and the word breaks ties: "apple" and "date" both end in e.
    sortBy(words, [](const std::string& word) { return std::pair(word.back(), word); });
    EXPECT_EQ(words, (std::vector<std::string> { "apple", "date", "fig", "kiwi", "plum", "pear" }));
}

}
}
