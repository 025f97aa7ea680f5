/*
 * Feeds scripts of text commands to a drive::Driver that runs a small form app, and checks the
 * JSON line that answers each command. A script goes in as a stream with one command per line; run
 * returns false once a command fails, and the answers then describe the failure. The tests observe
 * the app mostly through those answers, and through the Stage, Clock, Random and Application
 * singletons where an answer would not show enough.
 */
#include "drive/Driver.h"

#include "base/Text.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "support/FormApp.h"
#include "support/TemporaryDirectory.h"

#include <gmock/gmock.h>

#include <sstream>

namespace ombrix {

using testing::HasSubstr;
using testing::Not;

class DriverTest : public testing::Test {
protected:
    // Calling this again destroys the running driver before the next one is built, so a later
    // start sees only what the earlier one left in its data folder.
    void start(PhoneOptions options = {}) { driver.emplace(std::move(options), 1, startFormApp); }

    /// Runs commands that must all succeed, and gives the last answer.
    std::string play(const std::string& commands)
    {
        // Every semicolon becomes a line break, even inside quotes, so a command given to play
        // cannot contain one as text.
        std::istringstream script(replaceAll(commands, ";", "\n"));
        std::ostringstream answers;
        EXPECT_TRUE(driver->run(script, answers)) << answers.str();
        return split(trim(answers.str()), "\n").back();
    }

    // Declared before the driver so that it is destroyed after it; the folder outlives whatever
    // the driver still has open there.
    TemporaryDirectory directory;
    std::optional<drive::Driver> driver;
};

TEST_F(DriverTest, FillsInAFormAndWaitsForTheVeilToLift)
{
    start();
    // The comment and the empty command yield no failure. Enter moves the focus from the name to
    // the password, whose ten characters are then reported as ten bullets.
    play(R"(# A comment;; tap nameInput; type Zoë 😀; key enter; type "top secret")");
    EXPECT_EQ(play("texts"), R"({"ok":true,"texts":["invoked","••••••••••","Zoë 😀"]})");

    EXPECT_EQ(play("tap sendButton"), R"({"ok":true,"hit":"screenLayer.sendButton"})");
    EXPECT_EQ(play("screen"), R"({"ok":true,"screen":"FormScreen","popups":[],"loading":true,"keyboard":false})");
    EXPECT_THAT(play(R"(until "Hello, Z*"; screen)"), HasSubstr(R"("loading":false)"));
    EXPECT_EQ(play("requests"),
        R"({"ok":true,"requests":[{"path":"/api/time/get","fields":{"name":"Zoë 😀","passwordHash":"***"}}]})");
    EXPECT_THAT(
        play("tree"), HasSubstr(R"({"path":"screenLayer.sendButton","class":"Sprite","bounds":[40,300,560,90]})"));
}

TEST_F(DriverTest, TheDrawnKeyboardTypesAndShowsInPictures)
{
    start();
    const auto file = (directory.path() / "shot.png").string();
    // Shift holds for one letter, and the keys are named by what they currently type: "A" after
    // shift, then "b". Backspace removes the x, leaving "Ab" for the next script.
    play("tap 300 130; wait 300; tap keyboard.shift; tap keyboard.A; tap keyboard.b; tap keyboard.x; tap "
         "keyboard.backspace");
    play(R"(tap keyboard.@; tap keyboard.page; tap keyboard.7; until "Ab@7"; shot )" + file);
    EXPECT_NE(BitmapData::decode(files::read(file).value())->pixel(2, 1130), Stage::instance().color());

    EXPECT_THAT(play("tap keyboard.hide; wait 300; tree"), Not(HasSubstr("keyboard")));
}

TEST_F(DriverTest, ChangesTheDevicesConditions)
{
    start({ .device = "android" });
    play(R"(key back; until "back"; suspend; until "deactivated"; resume; until "invoked")");
    play(R"(net off; restart; tap sendButton; until "No network"; net on; tap sendButton; until "Hello,")");
}

TEST_F(DriverTest, AFailureSaysWhyAndWhatWasOnTheScreen)
{
    start();
    // A std::map runs these in the order of their keys, not as listed, and on one driver, so every
    // failure has to leave the form usable for the next command.
    for (const auto& [command, error] : std::map<std::string, std::string> {
             { "dance", "dance is not one of" },
             { "tap Button", "Button is not on the screen" },
             { "tap 10", "an argument is missing" },
             { "tap crashButton", "uncaught error: crashed" },
             { "until \"invoke\"", "did not show" },
             { "type hello", "no input has the focus" },
             { "key back", "no back key" },
             { "wait soon", "not a usable number" },
             { "clock -5", "negative" },
             { "screen now", "unexpected: now" },
             { "shot /dev/null/shot.png", "cannot write" },
         }) {
        // The suspend must not run: the app still being active below shows that a script stops at
        // its first failing command.
        std::istringstream script(command + "\nsuspend");
        std::ostringstream answers;
        EXPECT_FALSE(driver->run(script, answers));
        EXPECT_THAT(answers.str(),
            testing::AllOf(HasSubstr(error), HasSubstr("FormScreen"), HasSubstr(R"("texts":["invoked"])")));
        EXPECT_TRUE(Application::instance().isActive());
    }
    EXPECT_THAT(textAt(driver->execute("restart ../other"), "error"), HasSubstr("profile's name"));
}

TEST_F(DriverTest, ADataFolderKeepsItsCalendarAndNeverRepeatsItsChance)
{
    start({ .dataDirectory = directory.path() });
    const auto guid = Random::instance().guid();
    play("clock 864000");
    const double time = Clock::instance().now();

    // Same folder, other profile: the calendar belongs to the folder and carries over, while the
    // random sequence must differ although both drivers get the same second argument.
    start({ .dataDirectory = directory.path(), .profile = "other" });
    EXPECT_GE(Clock::instance().now(), time);
    EXPECT_NE(Random::instance().guid(), guid);
}

TEST_F(DriverTest, TheMonkeyReplaysFromItsSeed)
{
    const auto rampage = [this] {
        start();
        // Clips the content to its top 400 units. The send button spans 300 to 390 and stays
        // within the monkey's reach, while what lies lower is cut off.
        Stage::instance().child("screenLayer")->childAt(0)->setScrollRect(Rect { 0, 0, 640, 400 });
        return play("monkey 60; requests");
    };
    const auto requests = rampage();
    EXPECT_THAT(requests, HasSubstr("/api/time/get"));
    EXPECT_EQ(rampage(), requests);
}

}
