/*
 * Adds a made-up screen through a one-line list and checks that this line alone yields the call,
 * the real showing, the recording and the script shortcut. The same shortcut is then taken on a
 * real and on a recording manager. A second test checks which of the game's own screens a script
 * may show.
 */
#include "app/GameScreens.h"
#include "drive/ScreenShortcut.h"
#include "drive/Shortcuts.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "support/AppTest.h"
#include "support/RecordingScreens.h"

namespace ombrix {
namespace {

/// A screen that the game never shows: it shows the word that it was given.
class ThrowAwayScreen final : public Sprite {
public:
    explicit ThrowAwayScreen(const std::string& word) { add<TextField>()->setText(word); }
};

// Each use hands in another macro as SCREEN, which expands the line to a declaration, a showing, a
// recording or a table entry.
#define THROW_AWAY_SCREENS(SCREEN) SCREEN(ThrowAwayScreen, showThrowAwayScreen, Alone, ScreenWord)

/// What the line adds to the calls of IScreenManager.
class ThrowAwayCalls {
public:
    virtual ~ThrowAwayCalls() = default;
    THROW_AWAY_SCREENS(OMBRIX_DECLARE_SCREEN)
};

class ThrowAwayScreens final : public GameScreens, public ThrowAwayCalls {
public:
    using GameScreens::GameScreens;
    THROW_AWAY_SCREENS(OMBRIX_SHOW_SCREEN)
};

class RecordingThrowAwayScreens final : public RecordingScreens, public ThrowAwayCalls {
public:
    THROW_AWAY_SCREENS(OMBRIX_RECORD_SCREEN)
};

// Typed on the calls and not on a manager, so one table serves both classes above.
constexpr drive::ScreenShortcut<ThrowAwayCalls> SHORTCUTS[] = { THROW_AWAY_SCREENS(OMBRIX_SCREEN_SHORTCUT) };

using ScreenListTest = AppTest;

TEST_F(ScreenListTest, ALineOfTheListIsAllThatAScreenNeeds)
{
    const auto screens = make<ThrowAwayScreens>(Stage::instance());
    drive::takeShortcut<ThrowAwayCalls>(*screens, SHORTCUTS, "ThrowAwayScreen", "ahoy");
    EXPECT_TRUE(find<ThrowAwayScreen>("ThrowAwayScreen"));
    EXPECT_TRUE(shows(saying("ahoy")));

    RecordingThrowAwayScreens recording;
    drive::takeShortcut<ThrowAwayCalls>(recording, SHORTCUTS, "ThrowAwayScreen", "ahoy");
    // Nothing is drawn here; the recorder keeps the name of the screen and its argument.
    EXPECT_EQ(recording.current() + " " + recording.argument, "ThrowAwayScreen ahoy");
}

TEST_F(ScreenListTest, AScriptShowsOnlyTheScreensThatStandAlone)
{
    drive::showScreen("RateAppScreen", "settings");
    EXPECT_EQ(screen(), "RateAppScreen");
    // Screens that belong to a match are refused with the same error as an unknown name, and the
    // screen shown before stays.
    for (const auto* inMatch : { "QuizScreen", "OpponentProfileScreen", "NoSuchScreen" })
        EXPECT_THROW(drive::showScreen(inMatch, ""), std::runtime_error) << inMatch;
    EXPECT_EQ(screen(), "RateAppScreen");
}

}
}
