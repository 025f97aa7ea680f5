/*
 * Posts tracking events and short links to the server, then checks which events it keeps and where
 * it redirects.
 */
#include "server/Server.h"
#include "support/BackendTest.h"

namespace ombrix {
namespace {

using TrackingTest = BackendTest;

TEST_F(TrackingTest, ABatchNeedsNoLogInAndCountsOnceHoweverOftenItComes)
{
    const Json event = { { "eventName", "sessionStart" } };
    for (const char* visit : { "first", "first", "second" })
        succeed({}, "/tracking/event/batch", { { "eventData", Json::array({ event }) }, { "sessionId", visit } });

    // The batch of visit "first" comes twice and counts once, so three posts leave two events.
    EXPECT_THAT(backend.server().tracking.events(), testing::ElementsAre(event, event));
}

TEST_F(TrackingTest, AShortLinkRedirectsToWebAddressesOnly)
{
    const Player ada = signUp("ada");
    const auto shorten = [&](const char* url) { return call(ada, "/tracking/link/encode", { { "url", url } }); };

    // The request goes straight to the server in this process, so only the path of the short
    // address is needed.
    const auto redirect
        = request({ "GET", Url::parse(textAt(shorten("https://example.com/?a=1"), "url")).value().path });
    EXPECT_EQ(redirect.status, 302);
    EXPECT_THAT(redirect.headers, testing::Contains(testing::Pair("Location", "https://example.com/?a=1")));
    // The second address has a proper scheme but holds a line break, which would end the Location
    // header early.
    for (const char* url : { "javascript:alert(1)", "https://example.com/\r\nSet-Cookie: a=b" })
        EXPECT_EQ(shorten(url)["error"], "INVALID_INPUT") << url;
}

}
}
