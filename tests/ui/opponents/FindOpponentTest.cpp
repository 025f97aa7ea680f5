/*
 * Covers the ways to choose an opponent: by name or address, at random, nearby, from contacts and
 * from Facebook friends. Players, contacts and matches are made directly on the backend, then the
 * type selection is opened and a way is tapped. The choice is read from SelectionController, which
 * is emptied again so that the next choice can be told from it. Fakes stand in for the tracker,
 * the nearby discovery and Facebook. The last test stands apart and checks the wording of elapsed
 * times.
 */
#include "base/Lists.h"
#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/user/KivUser.h"
#include "logic/controller/PvpController.h"
#include "logic/controller/SelectionController.h"
#include "logic/presentation/TranslationManager.h"
#include "logic/presentation/UIUtils.h"
#include "logic/proxy/NotificationNewBadgesProxy.h"
#include "logic/proxy/PvpProxy.h"
#include "platform/display/Stage.h"
#include "support/AppTest.h"
#include "support/FakeGameNatives.h"
#include "support/FakeNatives.h"
#include "ui/common/TimeAgo.h"
#include "ui/opponents/UserSelectionPresenter.h"

#include <fmt/format.h>

namespace ombrix {

namespace {

// Milliseconds that are waited for a screen, a pop-up or the search bar to finish its movement.
constexpr double ANIMATION_TIME = 600;

// Plays as Ada on a phone with a back key, which the tests use to leave screens and to close
// pop-ups.
class FindOpponentTest : public AppTest {
protected:
    void SetUp() override
    {
        useDevice("android");
        ada = startPlaying("ada");
        // Set after the log-in, so that it records what the test itself causes.
        Game::instance().natives().tracker = tracker;
    }

    // The matches are fetched first because addOpponent() creates them on the server, where the
    // running app would not notice them.
    void open()
    {
        await(PvpController::instance().fetchPvps());
        PvpController::instance().showTypeSelection();
        wait(ANIMATION_TIME);
    }

    void openList(const char* button, const char* list)
    {
        open();
        tap(button);
        until(list);
        wait(ANIMATION_TIME);
    }

    /// Returns in the millisecond that the list comes on the stage, before its first frame is over.
    void showList(const char* button, const char* list)
    {
        open();
        tap(button);
        // Steps a single millisecond at a time, so that a test sees the screen as it first
        // appears. It gives up after 5000, and the assertion then leaves only this helper.
        for (int waited = 0; screen() != list; ++waited) {
            ASSERT_LT(waited, 5000) << list << " did not show";
            wait(1);
        }
    }

    // Makes a player with whom Ada has a running match. The connection comes first, as the match
    // is stored under its id, and the state names Ada as the one to move: for the id "7" it would
    // be "turn_7".
    Player addOpponent(const std::string& name)
    {
        const auto opponent = signUp(name);
        succeed(ada, "/game/update",
            { { "connectionId", connect(ada, opponent.id) }, { "state", "turn_" + ada.id },
                { "data", { { "createdAt", clock().nowInSeconds() } } } });
        return opponent;
    }

    // The first tap opens the input, the second gives it the focus that type() needs. The answer
    // is not awaited.
    void search(const std::string& text)
    {
        tap("emailUsername");
        tap("opponentInput");
        type(text);
        tap("goButton");
    }

    // Closes the pop-up by the back key once it has come to rest, and returns when none is left.
    void dismissRefusal(const char* textId)
    {
        until(saying(TranslationManager::getText(textId)));
        wait(ANIMATION_TIME);
        press(Key::Back);
        until("no pop-up", [] { return popUpCount() == 0; });
    }

    // The id is read before the selection is cleared. Without the clearing, the next call would
    // return at once with the old opponent.
    std::string awaitOpponentId()
    {
        until("an opponent", [] { return SelectionController::instance().getOpponent() != nullptr; });
        const auto id = SelectionController::instance().getOpponent()->id();
        wait(ANIMATION_TIME);
        SelectionController::instance().clearSelection();
        return id;
    }

    /// The names in the rows, from the top.
    static std::string listed()
    {
        // Reads what is seen on the stage, not the data behind it. The sightings need not come in
        // the order of the rows, so they are sorted by height. With no rows the result is empty.
        const drive::Scene scene;
        auto rows = filtered(scene.sightings(), [](const auto& seen) { return seen.path.ends_with("opponentName"); });
        sortBy(rows, [](const auto& row) { return row.area.y; });
        return join(mapped(rows, &drive::Sighting::text), ", ");
    }

    // Joins the types of all records of one event, so that a comparison checks their number and
    // order too. An event that never came gives an empty string.
    std::string tracked(const std::string& event) const
    {
        return join(mapped(tracker->events[event], [](const Json& values) { return textAt(values, "type"); }), " ");
    }

    Player ada;
    // Shared with the game, so the test can read what the game has reported.
    Ref<FakeTracker> tracker = std::make_shared<FakeTracker>();
};

TEST_F(FindOpponentTest, ASearchByNameOrAddressLeadsToAMatch)
{
    const auto bob = signUp("bob");
    for (const auto* text : { "bob", "bob@example.com" }) {
        open();
        search(text);
        EXPECT_EQ(awaitOpponentId(), bob.id) << text;
    }
    // Both searches count as "Email", whether a name or an address was typed.
    EXPECT_EQ(tracked("Create new game options chosen"), "Email Email");
}

TEST_F(FindOpponentTest, ARefusedSearchHidesTheInputUnderItsPopUpAndKeepsTheText)
{
    addOpponent("cleo");
    // The three refusals: a name that nobody has, Ada's own, and that of a player she already has
    // a match with.
    for (const auto& [text, refusal] : { std::pair { "nobody", "OPPONENT_NOT_FOUND_DESC" },
             { "ada", "CHALLENGE_YOURSELF_DESC" }, { "cleo", "ALREADY_CHALLENGING_DESC" } }) {
        open();
        search(text);
        // Checked right after the tap, before the pop-up is waited for, so the input must go with
        // the search itself.
        EXPECT_FALSE(shows("opponentInput"));
        dismissRefusal(refusal);
        EXPECT_EQ(textOf("opponentInput"), text);
    }
}

TEST_F(FindOpponentTest, ASearchThatFailsAfterItsPageHasGoneShowsNoInput)
{
    // Leaves time to press the back key before the refusal arrives. The pop-up still comes, but it
    // must not bring back the input of a page that has gone.
    backend.setLatency(300);
    open();
    search("nobody");
    press(Key::Back);
    dismissRefusal("OPPONENT_NOT_FOUND_DESC");
    EXPECT_TRUE(shows("RootTypeSelectionView"));
    EXPECT_FALSE(shows("opponentInput"));
}

TEST_F(FindOpponentTest, TheFirstRandomOpponentIsTheBot)
{
    // Ada has no match yet, which makes this her first random opponent.
    open();
    tap("randomOpponent");
    EXPECT_EQ(awaitOpponentId(), Game::config().BOT_ID);
}

TEST_F(FindOpponentTest, TooManyMatchesRefuseEveryKind)
{
    // The bound is included, so there is one match more than the maximum.
    for (int count = 0; count <= Game::config().MAX_NON_FACEBOOK_PVP; ++count)
        addOpponent("rival" + std::to_string(count));
    open();
    for (const auto* button : { "parlendoFriends", "emailUsername", "randomOpponent" }) {
        tap(button);
        dismissRefusal("TOO_MANY_CHALLENGES_ERROR_DESC");
        EXPECT_TRUE(shows("RootTypeSelectionView")) << button;
    }
}

TEST_F(FindOpponentTest, NearbyPlayersAppearAsFoundAndARowNamesItsOwnPlayer)
{
    const auto discovery = std::make_shared<FakeLocalDiscovery>();
    Game::instance().natives().localDiscovery = discovery;
    // Cleo already has a match with Ada. She is found like the others but gets no row, which
    // leaves two.
    const Player found[] = { signUp("bob"), addOpponent("cleo"), signUp("dan") };
    open();
    tap("multiPeer");
    EXPECT_TRUE(shows("searchingPlayers"));
    for (const auto& player : found) {
        discovery->foundPeer(player.id);
        wait(ANIMATION_TIME);
    }
    // A player who is found twice must not be listed twice.
    discovery->foundPeer(found[0].id);
    wait(ANIMATION_TIME);
    EXPECT_EQ(listed(), "bob, dan");
    EXPECT_TRUE(shows(saying("2 Players")));

    press(Key::Back);
    wait(ANIMATION_TIME);
    // On the second visit Dan has his row again, though the test does not report him anew.
    tap("multiPeer");
    wait(ANIMATION_TIME);
    const double y = middleOf(saying("dan")).y;
    // At 480 the tap misses and nobody may be chosen; at 520, on the same row, it counts. The
    // height is what ties the choice to Dan.
    tap(Point { 480, y });
    EXPECT_FALSE(SelectionController::instance().getOpponent());
    tap(Point { 520, y });
    EXPECT_EQ(awaitOpponentId(), found[2].id);
    EXPECT_EQ(PvpProxy::instance().getOpponentChosenType(), "iosConnect");

    open();
    press(Key::Back);
    // The discovery must have ended once the player has left the selection.
    EXPECT_FALSE(discovery->isSearching);
}

TEST_F(FindOpponentTest, AShortListOfContactsShowsWithItsScreenAndSortsAndFilters)
{
    for (const auto* name : { "anna", "adam", "zoe" }) {
        connect(ada, signUp(name).id);
        // An hour between the contacts gives each its own time, so the newest, Zoe, comes first
        // and Anna last.
        clock().jumpCalendar(3'600'000);
    }
    addOpponent("dan");
    showList("parlendoFriends", "UserSelectionScreen");
    // Checked without a further wait, so the rows must come with the screen. Dan has a running
    // match and stands last, in this order and in the alphabetical one.
    EXPECT_EQ(listed(), "zoe, adam, anna, dan");
    wait(ANIMATION_TIME);
    tap("azClock");
    EXPECT_EQ(listed(), "adam, anna, zoe, dan");
    // Two taps go to the order by time and back to the alphabet.
    tap("azClock");
    tap("azClock");

    tap("searchIcon");
    wait(ANIMATION_TIME);
    tap("searchFriends");
    type("AN");
    // The search ignores case and looks inside the names too: "AN" is in anna and in dan, but not
    // in adam or zoe.
    EXPECT_EQ(listed(), "anna, dan");
    EXPECT_TRUE(shows(saying("Invite to *")));

    // Closing the bar must drop the focus and lift the filter while the chosen order stays.
    tap("searchIcon");
    EXPECT_FALSE(Stage::instance().focus());
    EXPECT_EQ(listed(), "adam, anna, zoe, dan");
    EXPECT_FALSE(shows("searchFriends"));
    tap("searchIcon");
    wait(ANIMATION_TIME);
    // The bar opens with its prompt again, not with the "AN" typed before.
    EXPECT_EQ(textOf("searchFriends"), "Search Friends");
    // The alphabet was chosen twice and the search opened twice, yet each is reported once.
    EXPECT_EQ(tracked("Kiv Friend Order Changed"), "AZ Timestamp search");
}

TEST_F(FindOpponentTest, ALongListShowsItsRowsInOrderOnceAllAreFiledASliceAFrame)
{
    // Three slices, none of them filed by the frame that shows the screen.
    const auto count = 2 * UserSelectionPresenter::FILED_PER_SLICE + 1;
    // Starts at 1, so it makes two full slices, and Zed adds the one contact that needs a third.
    // The zeros in the names make their alphabetical order the order of their numbers.
    for (std::size_t index = 1; index < count; ++index)
        connect(ada, signUp(fmt::format("p{:04}", index)).id);
    // Makes Zed the newest contact by an hour, which puts him first until the alphabet is chosen.
    clock().jumpCalendar(3'600'000);
    connect(ada, signUp("zed").id);
    open();
    tap("parlendoFriends");
    until("UserSelectionScreen");
    EXPECT_EQ(listed(), "");
    // While the rows are being filed there is nothing to list, but the player must not be told
    // that there is nobody.
    EXPECT_FALSE(shows(saying(TranslationManager::getText("USER_SELECTION_EMPTY_LABEL"))));

    until("the rows", [] { return !listed().empty(); });
    EXPECT_TRUE(listed().starts_with("zed, p0001, p0002, ")) << listed();
    tap("azClock");
    // Zed has left the top, which shows that the whole list was sorted and not just its first
    // slice.
    EXPECT_TRUE(listed().starts_with("p0001, p0002, ")) << listed();
}

TEST_F(FindOpponentTest, ASearchBarClosedInMidSlideStaysUnderTheHeader)
{
    openList("parlendoFriends", "UserSelectionScreen");
    tap("searchIcon");
    // Comes while the bar is still sliding in.
    tap("searchIcon");
    wait(ANIMATION_TIME);
    EXPECT_FALSE(shows("FriendSearchBar"));
    tap("searchIcon");
    wait(ANIMATION_TIME);
    // Opened once more, the bar must end right below the header, with nothing left over from the
    // slide that was cut short.
    EXPECT_EQ(find("FriendSearchBar")->y(), find("opponentSelection.HeaderSelection")->height());

    press(Key::Back);
    EXPECT_EQ(screen(), "TypeSelectionScreen");
    EXPECT_EQ(Stage::instance().color(), UIUtils::DEFAULT_STAGE_COLOR);
}

TEST_F(FindOpponentTest, AContactCanBeChallengedUnlessAMatchIsRunning)
{
    const auto bob = signUp("bob");
    connect(ada, bob.id);
    addOpponent("cleo");
    openList("parlendoFriends", "UserSelectionScreen");
    // Cleo's match is running, so this tap must choose nobody. Had it chosen her, the id below
    // would be hers.
    tap(saying("cleo"));
    tap(saying("bob"));
    EXPECT_EQ(awaitOpponentId(), bob.id);
    EXPECT_EQ(tracked("Select Kiv Friend"), "Playing");
}

TEST_F(FindOpponentTest, FriendsAreNewUntilTheirListIsLeftAndCanBeInvited)
{
    const auto network = std::make_shared<FakeFacebook>();
    network->loggedIn = true;
    // One friend who already plays, and three who can be invited.
    network->answers = Json::parse(R"({
        "friends": { "data": [{ "id": "1", "first_name": "Bob", "last_name": "Hill" }] },
        "invitableFriends": { "data": [
            { "id": "2", "first_name": "abe", "last_name": "Low" },
            { "id": "3", "first_name": "Zoe", "last_name": "Park" },
            { "id": "4", "first_name": "Maximiliana", "last_name": "Featherstonehaugh" }] } })");
    Kiv::natives().setFacebook(network);
    // Marks the friend with id 1 as one who has just joined, which gives the badge its number.
    NotificationNewBadgesProxy::instance().updateJoinedFriends({}, { "1" });
    open();
    EXPECT_EQ(textOf("notificationNumber"), "1");

    openList("facebookFriends", "FacebookUserSelectionScreen");
    // The friend who plays stands before those to invite. Among these, capitals come before small
    // letters, so abe is last, and a name too long for its row is cut.
    EXPECT_EQ(listed(), "Bob Hill, Maximiliana ..., Zoe Park, abe Low");
    EXPECT_TRUE(shows("newLabel"));
    press(Key::Back);
    wait(ANIMATION_TIME);
    // Seeing the list is not enough to clear the badge; it goes when the list is left.
    EXPECT_FALSE(shows("notifBadge"));

    openList("facebookFriends", "FacebookUserSelectionScreen");
    tap(saying("Zoe Park"));
    EXPECT_EQ(awaitOpponentId(), "3");
    EXPECT_EQ(tracked("Select Facebook Friend"), "Invite");
}

using TimeAgoTest = PlatformTest;

TEST_F(TimeAgoTest, TheWordingChangesAtEachThreshold)
{
    TranslationManager::importTextForLocale("en");
    // The pairs stand on both sides of a change. 90 seconds are still "Now" and 91 round to 2
    // minutes; 3540 seconds, 59 minutes, already count as an hour. Exactly one and a half hours
    // round down, whereas one and a half days, 129600, round up. A time in the future is "Now".
    const std::pair<int, const char*> cases[]
        = { { -5, "Now" }, { 90, "Now" }, { 91, "2 mins ago" }, { 3'539, "59 mins ago" }, { 3'540, "1 hour ago" },
              { 5'400, "1 hour ago" }, { 5'401, "2 hours ago" }, { 82'800, "1 day ago" }, { 129'599, "1 day ago" },
              { 129'600, "2 days ago" }, { 1'209'599, "14 days ago" }, { 1'209'600, "over 2 weeks ago" } };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(timeAgoText(static_cast<double>(UIUtils::getTodayTimestamp() - seconds)), text) << seconds;
}

}

}
