/*
 * Checks the player's own profile, an opponent's profile and the liked photos that open from them.
 * Records are written to the backend before a profile is opened, and the tests compare what the
 * page then shows and which photos it has asked for. Most taps go to points of the page, and they
 * count only after the entrance has played out, so settle() comes between opening a profile and
 * using it. Others look below the page, at the presenter's handling of late answers and at the
 * addresses made from liked keys.
 */
#include "base/Lists.h"
#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/user/KivUser.h"
#include "kivsdk/services/user/UserService.h"
#include "logic/controller/ProfileController.h"
#include "logic/controller/SettingsController.h"
#include "logic/proxy/OpponentInfoProxy.h"
#include "platform/Settings.h"
#include "platform/symbols/MovieClip.h"
#include "support/AppTest.h"
#include "ui/profile/OpponentProfilePresenter.h"

namespace ombrix {

namespace {

using testing::ElementsAre;

// Serves both as a destination of the scores and points and as the first part of the liked keys.
constexpr auto USA = "6473924464345088";
// Has 0 points in the record, which still earns the first level.
constexpr auto FRANCE_XP_KEY = "5629499534213120";
/// The smallest that the look allows.
constexpr double MINIMUM_TEXT_SIZE = 22;

/// A liked key of the test catalogue's photo.
std::string liked(const std::string& photo)
{
    // For "bison" this gives 6473924464345088-bison-bison_1, whose last part is the name of the
    // file without its ending.
    return std::string(USA) + "-" + photo + "-" + photo + "_1";
}

/// The record of a player who has played a little.
Json playedRecord(const std::vector<std::string>& photos)
{
    // The numbers are read back from the page by the tests. The "null" entry has by far the most
    // points, so it would lead the strip if it were not left out.
    return { { "likedImages", mapped(photos, &liked) },
        { "highScore", { { "score", 14230 }, { "destination", USA }, { "category", "101" } } },
        { "weeklyScore", { { "score", 6415 }, { "destination", USA }, { "category", "101" } } },
        { "destination", { { USA, 145 }, { "null", 9000 }, { FRANCE_XP_KEY, 0 } } } };
}

/// On a phone with a back key.
class ProfileScreenTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        useDevice("android");
    }

    /// Taps a point of the page, whose origin is the middle of the screen's top edge.
    void tapPage(Point point)
    {
        // For example, { 250, 50 } becomes 570, 50 on the stage. The frame that follows lets the
        // page react before the test looks.
        tap(Point { 320 + point.x, point.y });
        wait(FRAME_TIME);
    }

    /// Lets the page's entrance play out.
    void settle() { wait(1500); }

    /// The two score cards stand side by side, and their titles read at one size, each within its card.
    static void expectScoreTitlesAlike(std::string_view language = "en")
    {
        // The sizes are compared because a long title may be shrunk to fit, and then the other has
        // to shrink with it.
        const auto lifetime = find<TextField>("highScoreContainer.lifetimeHighScore");
        const auto weekly = find<TextField>("weeklyHighScore.weeklyHighScore");
        EXPECT_EQ(lifetime->formatAt(0).size, weekly->formatAt(0).size) << language;
        EXPECT_EQ(lifetime->y(), weekly->y()) << language;
        for (const auto& title : { lifetime, weekly })
            EXPECT_LE(title->textWidth(), title->width()) << language << ": " << title->text();
    }

    /// Each once, in the order first asked for.
    std::vector<std::string> photosAsked()
    {
        // Takes the part of each address behind the folder and drops repeats, so a photo that was
        // loaded twice counts once. It reads the requests that the backend still remembers, so the
        // result can cover more than the current page.
        std::vector<std::string> files;
        for (const auto& request : backend.requests("/quizImages/"))
            appendUnique(files, split(request.url, "/quizImages/").back());
        return files;
    }

    /// Another player, known to Ada by a contact.
    struct Other {
        Player player;
        std::string contactId;
        // Null until the profile is opened or the test fetches the user itself.
        Ref<KivUser> user;
    };

    // Signs the player up, makes the contact from their side and stores the record. It needs Ada's
    // id, so Ada must be playing by then, and the record has to be stored before the profile is
    // fetched.
    Other meet(const std::string& name, const Json& record = Json::object())
    {
        Other other { .player = signUp(name) };
        other.contactId = connect(other.player, ada.id);
        succeed(other.player, "/models/set",
            { { "update", { { "user", { { other.player.id, { { "data", record } } } } } } } });
        return other;
    }

    /// As the home list's row opens it.
    void openProfileOf(Other& other)
    {
        other.user = await(Kiv::userService().getUser(other.player.id));
        ProfileController::instance().displayProfile(other.user, ProfileController::REF_HOME);
    }

    /// The levels that the strip shows, from the left.
    static std::vector<std::string> stripLevels()
    {
        std::vector<std::string> levels;
        for (const auto& child : find<Sprite>("levelProgressContainer")->children()) {
            const auto strip = as<Sprite>(child);
            // The class name is compared too because the cast also accepts classes derived from
            // Sprite, and only the plain one holds the entries.
            if (!strip || child->className() != "Sprite")
                continue;
            for (const auto& item : strip->children()) {
                // Entries that are hidden are passed over, so the result is what the player sees.
                if (const auto entry = as<MovieClip>(item); entry && entry->isVisible())
                    levels.push_back(entry->textField("levelNumber")->text());
            }
        }
        return levels;
    }

    /// Whether the link's icon and label lie within its pill, as drawn.
    static bool isWithin(const std::string& pill, std::initializer_list<const char*> parts)
    {
        // Compares both in stage coordinates, as the pill and its parts may have different
        // parents. Touching an edge still counts as within.
        const Rect outer = find(pill)->stageBounds();
        return std::ranges::all_of(parts, [&](const char* part) {
            const Rect inner = find(part)->stageBounds();
            return inner.x >= outer.x && inner.right() <= outer.right() && inner.y >= outer.y
                && inner.bottom() <= outer.bottom();
        });
    }

    // Set by each test, as the record she starts with differs.
    Player ada;
};

TEST_F(ProfileScreenTest, TheOwnProfileShowsTheRecordAndItsPanelHoldsTheBackKey)
{
    ada = startPlaying("ada", playedRecord({ "bison", "moose", "pika", "koala", "panda", "lemur" }));
    ProfileController::instance().displayUserProfile();
    until("ProfileScreen");

    // The panel waits for the entrance.
    tapPage({ 250, 50 });
    EXPECT_FALSE(shows("profile.EditProfileInfo"));
    settle();

    // Compared after the entrance, when the parts have reached their places.
    EXPECT_TRUE(isWithin("shareUsernamePill", { "shareIconAnimation", "shareUsername" }));
    EXPECT_EQ(textOf("likedImagesNumber"), "(6)");
    // Six photos are liked and counted, but the page loads just the first four.
    EXPECT_THAT(photosAsked(), ElementsAre("bison_1.jpeg", "moose_1.jpeg", "pika_1.jpeg", "koala_1.jpeg"));
    EXPECT_EQ(textOf("lifetimeScore"), "14230");
    expectScoreTitlesAlike();
    EXPECT_EQ(textOf("souvenirNumber"), "(0/29)");

    // Highest level first, the "null" key left out.
    EXPECT_THAT(stripLevels(), ElementsAre("4", "1"));

    // The user name goes out through the phone's share sheet, which takes the back key.
    tapPage({ 0, 500 });
    wait(300);
    EXPECT_TRUE(shows("shareSheet.panel"));
    press(Key::Back);
    wait(300);
    EXPECT_FALSE(shows("shareSheet.panel"));
    EXPECT_EQ(screen(), "ProfileScreen");

    tapPage({ 250, 50 });
    wait(300);
    EXPECT_TRUE(shows("profile.EditProfileInfo"));
    EXPECT_TRUE(shows(saying("Nobody. You get along with everyone!")));
    // The open panel uses up this press, so the profile stays; the next one leaves it.
    press(Key::Back);
    wait(300);
    EXPECT_FALSE(shows("profile.EditProfileInfo"));
    EXPECT_EQ(screen(), "ProfileScreen");
    press(Key::Back);
    until("PvpScreen");
}

TEST_F(ProfileScreenTest, TheEditButtonKeepsItsWordWholeAndLegibleInEveryLanguage)
{
    ada = startPlaying("ada");
    for (const auto* language : { "de", "en", "es", "fr", "id", "it", "ja", "ko", "nl", "pt", "ru", "tr", "zh" }) {
        // The language is changed before the profile is shown again, so each round measures a page
        // built in it.
        SettingsController::instance().changeCurrentLanguage(language);
        ProfileController::instance().displayUserProfile();
        until("ProfileScreen");
        settle();
        const auto label = find<TextField>("editButton.editText");
        EXPECT_GE(label->formatAt(0).size, MINIMUM_TEXT_SIZE) << language;
        // The gutters on both sides are taken off, as the text cannot use them.
        EXPECT_LE(label->textWidth(), label->width() - 2 * TextField::GUTTER) << language;
        EXPECT_TRUE(isWithin("editButton", { "editButton.editText" })) << language;
    }
}

TEST_F(ProfileScreenTest, TheScoreTitlesReadAsOnePairInEveryLanguage)
{
    // No liked photos are needed here, but the scores are, so that both cards are filled.
    ada = startPlaying("ada", playedRecord({}));
    for (const auto* language : { "de", "en", "es", "fr", "id", "it", "ja", "ko", "nl", "pt", "ru", "tr", "zh" }) {
        SettingsController::instance().changeCurrentLanguage(language);
        ProfileController::instance().displayUserProfile();
        until("ProfileScreen");
        settle();
        expectScoreTitlesAlike(language);
    }
}

TEST_F(ProfileScreenTest, AnUnblockThatFailsBringsTheRowBack)
{
    ada = startPlaying("ada");
    std::vector<Other> others;
    for (const auto* name : { "bob", "cyd", "dan" }) {
        others.push_back(meet(name));
        // The block is set on the server behind the running app, which is why it is restarted
        // before the panel is opened.
        succeed(ada, "/contact/id/" + others.back().contactId + "/block");
    }
    restart();
    ProfileController::instance().displayUserProfile();
    until("ProfileScreen");
    settle();
    tapPage({ 250, 50 });
    wait(300);

    // The rows are held by reference, so the same three can be watched as they go and come back.
    const auto rows = filtered(find<Sprite>("profile.EditProfileInfo")->children(),
        [](const Ref<DisplayObject>& child) { return child->className() == "BlockedUserViewItem"; });
    ASSERT_EQ(rows.size(), 3U);
    // The distance between neighbours, by which the last row has to move down again when the
    // middle one returns.
    const double gap = rows[2]->y() - rows[1]->y();

    // Late enough to see the row go, and then refused.
    backend.setLatency(1000);
    backend.replaceAnswers({ "/unblock" }, "Try later", 500);
    tap(rows[1]->stageBounds().center());
    // The row goes at once, before the server has answered, and the next one moves up into its
    // place.
    EXPECT_FALSE(rows[1]->isVisible());
    EXPECT_EQ(rows[2]->y(), rows[1]->y());
    wait(3000);
    EXPECT_TRUE(rows[1]->isVisible());
    EXPECT_EQ(rows[2]->y() - rows[1]->y(), gap);

    backend.setLatency(0);
    // The second attempt is answered normally, so this time the row stays away and the cached user
    // is free of the block.
    tap(rows[1]->stageBounds().center());
    wait(1000);
    EXPECT_FALSE(rows[1]->isVisible());
    EXPECT_FALSE(Kiv::userService().getCachedUserById(others[1].player.id)->blocking());
}

TEST_F(ProfileScreenTest, AnOpponentsProfileFillsFromTheServerAndLeadsBackHome)
{
    ada = startPlaying("ada");
    auto bob = meet("bob", playedRecord({ "bison", "moose", "pika" }));
    // Stores three souvenirs, of which the page counts two, so its number is not simply the length
    // of this list.
    succeed(bob.player, "/models/set",
        { { "update",
            { { "souvenirProgress",
                { { bob.player.id,
                    { { "data", { { "souvenirObtained", { "champion0", "queen0", "champion1" } } } } } } } } } } });
    openProfileOf(bob);
    until("OpponentProfileScreen");

    // No tap counts during the entrance.
    tapPage({ 0, 500 });
    tapPage({ -280, 40 });
    EXPECT_EQ(screen(), "OpponentProfileScreen");
    settle();

    EXPECT_TRUE(isWithin("chatPill", { "chatIconAnimation", "chatText" }));
    EXPECT_EQ(textOf("likedImagesNumber"), "(3)");
    EXPECT_EQ(textOf("lifetimeScore"), "14230");
    expectScoreTitlesAlike();
    EXPECT_EQ(textOf("weeklyScore"), "6415");
    EXPECT_EQ(textOf("souvenirNumber"), "(2/29)");
    EXPECT_THAT(photosAsked(), ElementsAre("bison_1.jpeg", "moose_1.jpeg", "pika_1.jpeg"));

    tapPage({ -100, 600 });
    until("LikedImageScreen");
    EXPECT_EQ(textOf("headerTitle"), "bob's Liked Images");
    press(Key::Back);
    until("OpponentProfileScreen");
    // The entrance plays again on each return, and a tap during it would be lost.
    settle();
    tapPage({ 0, 800 });
    until("OpponentSouvenirsScreen");
    press(Key::Back);
    until("OpponentProfileScreen");
    settle();
    tapPage({ -280, 40 });
    until("PvpScreen");
    // The opponent must be forgotten on the way out, so that the next profile does not begin with
    // Bob.
    EXPECT_EQ(OpponentInfoProxy::instance().getCurrentUser(), nullptr);
}

TEST_F(ProfileScreenTest, BlockingAsksAndMayReportAndTheMenuThenOffersTheUnblock)
{
    ada = startPlaying("ada");
    auto bob = meet("bob");
    openProfileOf(bob);
    until("OpponentProfileScreen");
    settle();

    // Taps the menu button and waits for the menu to finish its movement.
    const auto openMenu = [&] {
        tapPage({ 280, 40 });
        wait(500);
    };
    openMenu();
    EXPECT_EQ(textOf("blockUser"), "Block player");
    press(Key::Back);
    wait(500);
    // The button's first frame is its closed state: the back key has closed the menu and left the
    // profile open.
    EXPECT_EQ(find<MovieClip>("profile.OpponentProfileBasicView")->clip("reportUserButton")->currentFrame(), 1);
    EXPECT_EQ(screen(), "OpponentProfileScreen");

    // With the menu closed the entry is not there.
    tapPage({ -25, 165 });
    EXPECT_EQ(popUpCount(), 0);

    openMenu();
    tapPage({ -25, 165 });
    wait(500);
    // With the box ticked, the block also sends a report.
    tap("checkBox");
    wait(300);
    // Empties the list of requests, so that what is read below comes from the block alone.
    backend.takeRequests();
    tap(saying("Block"));
    wait(1000);
    const auto requests = mapped(backend.takeRequests(), &SeenRequest::path);
    // Other requests may come in between, so they are sorted out first. The report has to go
    // before the block.
    EXPECT_THAT(filtered(requests,
                    [](const std::string& path) { return contains(path, "feedback") || contains(path, "block"); }),
        ElementsAre("/user/feedback/rate", "/contact/id/" + bob.contactId + "/block"));
    EXPECT_TRUE(bob.user->blocking());

    // The menu must have changed with the block, without the profile being opened anew.
    openMenu();
    EXPECT_EQ(textOf("blockUser"), "Unblock player");
    EXPECT_EQ(textOf("reportUser"), "You have blocked this player");
    tapPage({ -25, 165 });
    wait(500);
    tap(saying("UNBLOCK"));
    wait(1000);
    EXPECT_FALSE(bob.user->blocking());
}

TEST_F(ProfileScreenTest, AProfileThatHasLeftAnnouncesNothingAndTakesNoListenerOfTheNext)
{
    ada = startPlaying("ada");
    auto bob = meet("bob", playedRecord({ "bison" }));
    auto cyd = meet("cyd", playedRecord({ "moose", "pika" }));
    // Both users are fetched beforehand, so that only the presenters' own fetches are open when
    // the first is left.
    bob.user = await(Kiv::userService().getUser(bob.player.id));
    cyd.user = await(Kiv::userService().getUser(cyd.player.id));

    // Both fetches are under way when the first profile is left for the second.
    OpponentInfoProxy::instance().setCurrentUser(bob.user);
    const auto left = make<OpponentProfilePresenter>();
    int heardLeft = 0;
    // The presenter owns its own listener, as a view's would be tied to the view.
    left->opponentDataLoaded.add(left.get(), [&] { ++heardLeft; });
    left->stop();
    OpponentInfoProxy::instance().setCurrentUser(cyd.user);
    const auto shown = make<OpponentProfilePresenter>();
    std::vector<std::size_t> heardShown;
    // Notes how many liked images are there at the moment of the news. Bob has one and Cyd two, so
    // a single 2 proves that it came once and with the right player's data.
    shown->opponentDataLoaded.add(shown.get(), [&] { heardShown.push_back(shown->getLikedImages().size()); });
    wait(1000);

    EXPECT_EQ(heardLeft, 0);
    EXPECT_THAT(heardShown, ElementsAre(2U));
}

TEST_F(ProfileScreenTest, LikedPhotosOpenFromTheirWholeCellAndZoomAndClose)
{
    // Nine photos in rows of four leave one in the third row, with empty cells beside it.
    const std::vector<std::string> photos
        = { "bison", "moose", "pika", "harrier", "polar_bear", "dolphin", "kangaroo", "koala", "panda" };
    ada = startPlaying("ada", playedRecord(photos));
    ProfileController::instance().displayUserProfile();
    until("ProfileScreen");
    tapPage({ -100, 600 });
    until("LikedImageScreen");
    wait(500);
    EXPECT_EQ(textOf("headerTitle"), "Liked Photos");

    // The list begins at the lower edge of the header, so the points below are counted from there.
    const auto top = find("headerTitle")->parent()->stageBounds().bottom();
    // Right of the fourth column, and in the empty cells after the ninth.
    for (const Point point : { Point { 630, 30 }, Point { 630, 170 }, Point { 200, 330 }, Point { 80, 460 } }) {
        tap(Point { point.x, top + point.y });
        wait(300);
        EXPECT_FALSE(shows("LikedImageOverlay")) << point.x << ", " << point.y;
    }

    // Beside the ninth circle, in its cell.
    tap(Point { 160, top + 435 });
    wait(300);
    ASSERT_TRUE(shows("LikedImageOverlay"));
    // A tap up here must leave the photo open, while the one lower down closes it.
    tap(Point { 600, 40 });
    wait(300);
    EXPECT_TRUE(shows("LikedImageOverlay"));
    tap(Point { 320, 560 });
    wait(500);
    EXPECT_FALSE(shows("LikedImageOverlay"));

    press(Key::Back);
    until("ProfileScreen");
}

TEST_F(ProfileScreenTest, ALikedKeyGivesItsFileAsOneSegmentOfTheAddressOrNone)
{
    const auto folder = Settings::instance().text("bucket") + "/quizImages/";
    // The third part of a key becomes the file name. Its slashes and question mark are escaped, so
    // "../" cannot lead out of the folder and "?" cannot start a query. A name of two dots, or a
    // key without a third part, gives no address at all.
    const std::pair<std::string, std::string> cases[] = {
        { liked("bison"), folder + "bison_1.jpeg" },
        { "1-2-../../static/avatars/1.png?", folder + "..%2F..%2Fstatic%2Favatars%2F1.png%3F.jpeg" },
        { "1-2-..", "" },
        { "1-2", "" },
    };
    for (const auto& [key, address] : cases)
        EXPECT_EQ(ProfilePresenter::likedImageUrl(key), address) << key;
}

}

}
