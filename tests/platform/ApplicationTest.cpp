/*
 * Exercises the application's two kinds of announcement, invocations and changes of activity, and
 * the descriptors it can be given. Invocations are queued and reach a listener on a later turn,
 * hence the calls to settle(), while a change of activity is heard at once.
 */
#include "platform/Application.h"

#include "base/Text.h"
#include "support/PlatformTest.h"

#include <fstream>

namespace ombrix {

using testing::ElementsAre;

using ApplicationTest = PlatformTest;

TEST_F(ApplicationTest, TheLaunchInvokeWaitsForTheFirstListener)
{
    auto& application = Application::instance();
    application.invoke({ "ombrix://chat" });
    // Time passes with nobody listening, so the invocation has to be kept rather than merely be
    // late.
    wait(100);

    std::vector<LaunchArguments> heard;
    application.onInvoke(this, [&](const LaunchArguments& arguments) { heard.push_back(arguments); });
    // Adding the listener does not call it on the spot; the kept invocation comes with the next
    // turn.
    EXPECT_TRUE(heard.empty());
    settle();
    application.invoke();
    settle();

    EXPECT_THAT(heard, ElementsAre(LaunchArguments { "ombrix://chat" }, LaunchArguments {}));
}

TEST_F(ApplicationTest, OnlyAChangeOfStateIsAnnounced)
{
    auto& application = Application::instance();
    std::string heard;
    application.activated.add(this, [&] { heard += "in "; });
    application.deactivated.add(this, [&] { heard += "out "; });

    // The application starts active, so the first value changes nothing. Then false is heard as
    // "out", the second false is not heard, and true is heard as "in".
    for (const bool isActive : { true, false, false, true })
        application.setActive(isActive);

    EXPECT_EQ(heard, "out in ");
}

TEST_F(ApplicationTest, EachDescriptorTellsItsEditionAndBuild)
{
    for (const std::string edition : { "free", "premium" }) {
        for (const std::string build : { "dev", "inhouse", "prod" }) {
            const auto descriptor = AppDescriptor::of(edition, build);
            // The game ignores a word at the very start of the entitlements.
            const auto entitlements = descriptor.entitlements.substr(1);
            EXPECT_EQ(contains(descriptor.filename, "Plus"), edition == "premium");
            // A "prod" build matches neither this word nor the next.
            EXPECT_EQ(contains(entitlements, "development"), build == "dev");
            EXPECT_EQ(contains(entitlements, "inhouse"), build == "inhouse");
            EXPECT_EQ(descriptor.versionNumber, AppDescriptor::of("free", "prod").versionNumber);
        }
    }
}

TEST_F(ApplicationTest, ABrokenDescriptorIsNamed)
{
    const auto file = directory.path() / "broken.xml";
    // The stream is a temporary, so the text is flushed and the file closed before it is loaded.
    // Both elements are left open, which is not well-formed XML.
    std::ofstream(file) << "<application><id>";
    EXPECT_THAT([&] { AppDescriptor::load(file); },
        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("broken.xml")));
}

}
