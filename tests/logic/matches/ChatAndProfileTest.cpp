/*
 * Drives the chat and profile controllers as a signed-in player and checks the screens they lead
 * to, the requests that reach the backend and the blocking state of the opponent. The fixture
 * starts the game as ada, fetches bob as a user object and then empties the screen history, so
 * that each route starts from nothing. The controllers are singletons, so calls within a test
 * build on the screens and users that earlier calls left behind. The poll data needs no running
 * game and is tested on plain JSON.
 */
#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/realtime/RealTimeService.h"
#include "kivsdk/services/user/KivUser.h"
#include "kivsdk/services/user/UserService.h"
#include "logic/controller/ChatController.h"
#include "logic/controller/ProfileController.h"
#include "logic/presentation/PopUpData.h"
#include "support/GameTest.h"

namespace ombrix {

namespace {

class ChatAndProfileTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        startPlaying("ada");
        bob = await(Kiv::userService().getUser(signUp("bob").id));
        screens->history.clear();
    }

    static ChatController& chat() { return ChatController::instance(); }
    static ProfileController& profile() { return ProfileController::instance(); }
    // Empties the history as it reads it, so each call returns just the screens shown since the
    // call before.
    std::string takeRoute() { return join(std::exchange(screens->history, {}), " "); }

    Ref<KivUser> bob;
};

TEST_F(ChatAndProfileTest, TheWayBackRetracesTheWayIn)
{
    chat().displayChat(bob, ChatController::REF_HOME);
    // The ref passed on entry decides where the exit leads: REF_CHAT returns to the chat, whose
    // own REF_HOME must survive the detour and end at PvpScreen. Real time stays enabled until the
    // chat itself is left.
    profile().displayProfile(bob, ProfileController::REF_CHAT);
    profile().exitOpponentProfile();
    EXPECT_TRUE(Kiv::realTime().enabled());
    chat().exitChat();
    EXPECT_EQ(takeRoute(), "ChatScreen OpponentProfileScreen ChatScreen PvpScreen");
    EXPECT_FALSE(Kiv::realTime().enabled());

    profile().displayProfile(bob, ProfileController::REF_HOME);
    chat().displayChat(bob, ChatController::REF_PROFILE);
    chat().exitChat();
    profile().exitOpponentProfile();
    EXPECT_EQ(takeRoute(), "OpponentProfileScreen ChatScreen OpponentProfileScreen PvpScreen");

    screens->showResultScreen();
    chat().displayChat(bob, ChatController::REF_RESULT);
    chat().exitChat();
    EXPECT_EQ(takeRoute(), "ResultScreen ChatScreen ResultScreen");
    EXPECT_EQ(chat().getCurrentUser(), nullptr);
}

TEST_F(ChatAndProfileTest, BlockingReportsOnlyWhenAskedTo)
{
    profile().displayProfile(bob, ProfileController::REF_HOME);
    // The requests are counted over the whole test, so the unreported block has to come first: it
    // leaves 0, the reported one then makes 1.
    for (const bool isReported : { false, true }) {
        CheckBoxPopUpData choice;
        choice.setTagStatus(isReported);
        await(profile().blockUser(choice));
        EXPECT_TRUE(bob->blocking());
        EXPECT_EQ(backend.requests("feedback").size(), isReported ? 1U : 0U);
        await(profile().unblockUser());
        EXPECT_FALSE(bob->blocking());
    }

    // An id that nobody signed up with. The report still has to go out, which brings the count
    // from 1 to 2.
    profile().displayProfile(make<KivUser>("1000000000009999"), ProfileController::REF_HOME);
    CheckBoxPopUpData choice;
    choice.setTagStatus(true);
    profile().blockUser(choice);
    settle();
    EXPECT_EQ(backend.requests("feedback").size(), 2U);
}

TEST_F(ChatAndProfileTest, APollCardIsFetchedOnce)
{
    // The answer holds poll 7 alone. Asking for it twice makes one request, while card 8, which
    // the answer lacks, comes back flagged.
    backend.replaceAnswers({ "/poll/get" }, R"({ "update": { "poll": { "7": { "question": { "text": "Tea?" } } } } })");
    EXPECT_EQ(await(chat().getKivCardInfo("7")).at(0).question(), "Tea?");
    EXPECT_EQ(await(chat().getKivCardInfo("7")).at(0).question(), "Tea?");
    EXPECT_EQ(backend.requests("/poll/get").size(), 1U);
    EXPECT_TRUE(await(chat().getKivCardInfo("8")).at(0).isFlagged());
}

TEST(PollDataTest, TakesItsPicturesFromTheQuestionOrElseFromTheAnswers)
{
    // A question without media leaves the pictures to the answers. The video's "film" is no
    // picture and must stay out, the song's cover counts. Once the question has an image of its
    // own, that one wins.
    Json record = Json::parse(R"({ "answers": {
        "A": { "media": { "type": "json/video", "data": { "url": "film" } } },
        "B": { "media": { "type": "json/sharedSong", "data": { "picture": "cover" } } } } })");
    const PollData fromAnswers(record);
    EXPECT_TRUE(fromAnswers.hasTwoImages());
    EXPECT_EQ(fromAnswers.firstImageUrl(), "");
    EXPECT_EQ(fromAnswers.secondImageUrl(), "cover");

    record["question"]["media"] = { { "type", "json/image" }, { "data", { { "url", "photo" } } } };
    EXPECT_FALSE(PollData(record).hasTwoImages());
    EXPECT_EQ(PollData(record).firstImageUrl(), "photo");
}

}

}
