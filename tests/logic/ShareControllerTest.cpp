/*
 * Drives sharing from the pop-up or the device's own sheet to what leaves the game: an opened URL,
 * a Facebook call or a mail text. The caller passes a function that words the share once its type
 * is known, and the fakes for Facebook, tracking and the device record the outcome. The later
 * tests cover Open Graph actions and friend requests, which need no pop-up but depend on the login
 * and on the profiles known to the Facebook service.
 */
#include "logic/controller/ShareController.h"
#include "PlayerTest.h"
#include "base/Lists.h"
#include "kivsdk/services/facebook/FacebookService.h"

namespace ombrix {

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

void word(SharedImageData& share)
{
    // The text depends on the type, which proves that wording happens after the choice, and its
    // "&" has to be escaped in a mail link.
    share.body = "Me & " + share.type();
}

class ShareControllerTest : public PlayerTest {
protected:
    static ShareController& sharing() { return ShareController::instance(); }

    // The type must be set before confirming, since the confirmed data decides how the share is
    // carried out.
    void choose(const char* target)
    {
        screens->popUp().data->setType(target);
        confirmPopUp();
    }

    std::vector<std::string> events(const std::string& name)
    {
        return mapped(gameNatives.tracker->events[name], toJsonText);
    }
};

TEST_F(ShareControllerTest, ThePopUpsChoiceIsWordedCarriedOutAndLogged)
{
    sharing().showShareUsernamePopUp(word);
    choose(SharedImageData::EMAIL_TYPE);
    EXPECT_THAT(natives.capabilities->openedUrls, ElementsAre("mailto:%20?subject=&body=Me%20%26%20Email"));

    sharing().showShareImagePopUp(nullptr, "https://photos/1", "Bison", word, "1", "card");
    choose(SharedImageData::FACEBOOK_TYPE);
    sharing().showShareScorePopUp(nullptr, "", "", {}, "result");
    choose(SharedImageData::FACEBOOK_TYPE);
    const auto links = natives.facebook->calls.of("shareLink");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0][1], "I’ve guessed \"Bison” on Ombrix!");
    EXPECT_EQ(links[0][4], "https://photos/1");

    // A dismissed pop-up fails the future and logs nothing: the only "Share score" event is the
    // earlier one with the id "result", and "weekly" is absent.
    const auto dismissed = sharing().showShareScorePopUp(nullptr, "", "", word, "weekly");
    dismissPopUp();
    EXPECT_TRUE(dismissed.hasFailed());
    EXPECT_THAT(events("Share score"), ElementsAre(R"({"type":"Facebook","id":"result"})"));
}

TEST_F(ShareControllerTest, TheDevicesSheetTakesThePlaceOfThePopUp)
{
    gameNatives.share->supported = true;
    // With the sheet supported the future has succeeded by the time the call returns. The text is
    // worded for the Email type, and the share is still logged once.
    EXPECT_TRUE(sharing().showShareImagePopUp(nullptr, "", "Bison", word, "1", "card").hasSucceeded());
    EXPECT_THAT(screens->popUpIds(), IsEmpty());
    EXPECT_THAT(gameNatives.share->mailedTexts, ElementsAre("Me & Email"));
    EXPECT_EQ(events("Share image").size(), 1u);
}

TEST_F(ShareControllerTest, UnlikingLeavesNoLikeWhetherOrNotThereWasOne)
{
    // Unliking first sends a like to learn the id of the action. An existing like gives its id,
    // 41, inside the error message, and a new one gives 42 as its own id. The third answer holds
    // no id, so no unlike follows.
    for (const auto* answer : { R"({"error":{"message":"Already associated. Original Action ID: 41"}})",
             R"({"id":"42"})", R"({"error":{"message":"No network"}})" }) {
        natives.facebook->answers["like"] = *parseJson(answer);
        sharing().unshareImageOpenGraph("bison");
    }
    EXPECT_THAT(mapped(natives.facebook->calls.of("unlikeOnFacebookAction"), toJsonText),
        ElementsAre(R"(["41"])", R"(["42"])"));
}

TEST_F(ShareControllerTest, ActionsNeedALoginAndRequestsAFriend)
{
    startPlaying("ada");
    // Without a login this action is dropped and not kept for later, so the level-up below is the
    // only one posted.
    sharing().shareUserHasWonOpenGraph("7");
    natives.facebook->loggedIn = true;
    sharing().shareLevelUpOpenGraph(7, "usa");
    ASSERT_EQ(natives.facebook->postedActions.size(), 1u);
    const Json properties = natives.facebook->postedActions[0].second;
    EXPECT_EQ(properties["level"], "7");
    EXPECT_THAT(textAt(properties, "destination"), EndsWith("/facebook/graph/destination/usa"));

    // The first profile has the game installed, the second does not, and "stranger" is not known
    // at all. A turn goes only to the first, a nudge to the first two, and nothing to the third.
    Kiv::facebookService().processFacebookProfileData({ { "id", "playing" }, { "installed", true } });
    Kiv::facebookService().processFacebookProfileData({ { "id", "invitable" } });
    for (const auto* id : { "playing", "invitable", "stranger" }) {
        sharing().sendFacebookTurn(id);
        sharing().sendFacebookNudge(id);
    }
    const auto describe = [](const Json& request) { return toText(request[1]) + " " + toText(request[3][0]); };
    EXPECT_THAT(mapped(natives.facebook->calls.of("sendFrictionlessRequest"), describe),
        ElementsAre("turn playing", "askfor playing", "askfor invitable"));
}

}

}
