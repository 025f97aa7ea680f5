/*
 * Sends requests to the server's smaller routes, then checks both the answers and what the server
 * has stored or mailed.
 */
#include "GameBackendTest.h"

namespace ombrix {
namespace {

using SideRoutesTest = GameBackendTest;

TEST_F(SideRoutesTest, FeedbackAndTheWelcomeMailSentTwiceArriveOnce)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        succeed(ada, "/user/feedback/rate", { { "rate", -1 }, { "feedback", "User reported." } });
        succeed(ada, "/user/account/email/welcome", { { "email", ada.email } });
    }
    // Both requests went out twice with the same fields, so one row and one mail show that the
    // repeat added nothing.
    EXPECT_THAT(backend.server().core.db().all<std::string>("SELECT text FROM feedback"),
        testing::ElementsAre("User reported."));
    EXPECT_EQ(backend.server().outbox.mailsTo(ada.email).size(), 1);
}

TEST_F(SideRoutesTest, AnUnknownPollShowsAsUnavailable)
{
    const Json card = { { "question", { { "text", "Tea?" } } } };
    backend.server().polls.save("1", card);

    // Poll 1 was saved above and 2 was not, so one request covers both cases.
    const Json cards = member(succeed(ada, "/poll/get", { { "pollIds", { 1, 2 } } }), "update", "poll");
    EXPECT_EQ(cards["1"], card);
    EXPECT_TRUE(flagAt(cards["2"], "isFlagged"));
}

}
}
