/*
 * Drives the chat screen as ada, with bob writing from outside through the test server. What is
 * said before openChat() is the history that the screen loads, and what is said after it arrives
 * while the chat is on show. rows() condenses the displayed list into short texts and reads it
 * afresh on each call, so it also serves as a condition to wait for. The tests towards the end do
 * without the screen: one builds rows straight from message data, and the other checks where a
 * local day begins when the clocks change.
 */
#include "base/Lists.h"
#include "base/Text.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/chat/ChatService.h"
#include "kivsdk/services/chat/KivMessage.h"
#include "kivsdk/services/user/KivUser.h"
#include "kivsdk/services/user/UserService.h"
#include "logic/Game.h"
#include "logic/controller/ChatController.h"
#include "logic/controller/SettingsController.h"
#include "logic/presentation/UIUtils.h"
#include "platform/Clock.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"
#include "platform/native/SoftKeyboard.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundChannel.h"
#include "platform/sound/SoundMixer.h"
#include "server/Server.h"
#include "support/AppTest.h"
#include "ui/chat/ChatMessageViewModel.h"
#include "ui/chat/SmileyManager.h"
#include "ui/chat/TextChatBubble.h"

namespace ombrix {

namespace {

using testing::ElementsAre;

constexpr double SECONDS_A_DAY = 86400;

class ChatScreenTest : public AppTest {
protected:
    // The contact needs both players to exist. Its id is the address of the messages that the
    // tests send for them.
    void SetUp() override
    {
        AppTest::SetUp();
        ada = startPlaying("ada");
        bob = signUp("bob");
        contactId = connect(bob, ada.id);
    }

    // Must run before rowViews(), rows() or lastBubble(), which read the `list` that is found
    // here.
    void openChat()
    {
        ChatController::instance().displayChat(await(Kiv::userService().getUser(bob.id)), ChatController::REF_HOME);
        until("ChatScreen");
        wait(600);
        list = find<Sprite>("messageList");
    }

    // The calendar jumps in milliseconds, so later(60) moves it by 60000.
    void later(double seconds) { clock().jumpCalendar(seconds * 1000); }

    // Keeps just the sprites among the list's children, in their order there. The erasing works on
    // a copy and leaves the display alone.
    std::vector<Ref<DisplayObject>> rowViews() const
    {
        auto views = list->children();
        std::erase_if(views, [](const Ref<DisplayObject>& view) { return !as<Sprite>(view); });
        return views;
    }

    /// From the top: a delimiter's date in brackets, or who wrote what, with "_" where the footer shows.
    std::vector<std::string> rows() const
    {
        std::vector<std::string> shown;
        // A sprite that is no text bubble is taken for a delimiter with a "dateText" field, so
        // this suits lists of text messages.
        for (const auto& view : rowViews()) {
            if (const auto bubble = as<TextChatBubble>(view)) {
                const auto& row = bubble->row();
                shown.push_back(
                    std::string(row.isUserMessage() ? "ada: " : "bob: ") + row.text() + (bubble->footer() ? " _" : ""));
            } else {
                shown.push_back("[" + as<Sprite>(view)->textField("dateText")->text() + "]");
            }
        }
        return shown;
    }

    // Null when the last row is no text bubble. The list must have a row, since back() needs one.
    Ref<TextChatBubble> lastBubble() const { return as<TextChatBubble>(rowViews().back()); }

    /// Sends as the family's other apps do, with content that this game never writes.
    void post(const std::string& type, const Json& data, const Json& appData = nullptr)
    {
        // `data` travels as JSON text inside the request, while `appData` goes in as it is, and
        // not at all when null.
        Json fields = { { "type", type }, { "data", toJsonText(data) } };
        if (!appData.is_null())
            fields["appData"] = appData;
        succeed(bob, "/contact/id/" + contactId + "/message/send", fields);
    }

    void send(const std::string& text)
    {
        tap("chatInput");
        type(text);
        tap("sendButton");
    }

    static Ref<MovieClip> footer() { return find<MovieClip>("chat.ChatFooter"); }
    static double footerTop() { return footer()->y(); }
    // The background's height is in the footer's own units and has to be scaled to compare with
    // positions on the stage.
    static double footerHeightOnStage() { return footer()->child("background")->height() * UIUtils::widthScale(); }

    Player ada;
    Player bob;
    std::string contactId;
    /// Of the chat on show.
    Ref<Sprite> list;
};

TEST_F(ChatScreenTest, DaysOpenWithADelimiterAndARunOfOneSideEndsInAFooter)
{
    // An offset of -60 minutes is an hour ahead of UTC. The first message falls on 1:00 PM, the
    // third on 1:02 PM, and the last on the same time a day later.
    clock().setTimezoneOffset(-60);
    say(bob, contactId, "Hello");
    later(60);
    say(bob, contactId, "Ready?");
    later(60);
    say(ada, contactId, "Always");
    later(SECONDS_A_DAY);
    say(ada, contactId, "Your turn");
    openChat();

    // "Always" and "Your turn" are both ada's, yet the new day parts them, so each ends a run and
    // has its footer. "Hello" has none, as bob goes on writing.
    EXPECT_THAT(rows(),
        ElementsAre("[Wed, Jun 10, 2026]", "bob: Hello", "bob: Ready? _", "ada: Always _", "[Thu, Jun 11, 2026]",
            "ada: Your turn _"));
    // A narrow no-break space stands before PM, so a plain blank would not match.
    EXPECT_EQ(lastBubble()->footer()->textField("userTimeStamp")->text(), "1:02\u202FPM");
}

TEST_F(ChatScreenTest, ABubbleHoldsItsTextWithAFixedMarginAndTheFooterOverlapsItsFoot)
{
    say(bob, contactId, "Hello");
    say(bob, contactId, "I <smiley name=\"_heart\"/> it");
    openChat();

    // Finds the bubble's first child that is a text field, by type and not by name.
    const auto fieldOf = [](const Ref<DisplayObject>& bubble) {
        return as<TextField>(firstWhere(
            as<Sprite>(bubble)->children(), [](const auto& part) { return as<TextField>(part) != nullptr; }));
    };
    // The text field's height is the text's and a margin: 5 for plain text, 10 where smileys stand in it.
    const struct {
        std::size_t row;
        double textMargin;
        double tipRoom;
    } cases[] = { { 1, 5, 0 }, { 2, 10, 15 } };
    // Row 0 is the delimiter. Row 1 is inside bob's run, and row 2 ends it, so it is the one with
    // a footer and with 15 more in its background.
    for (const auto& expected : cases) {
        const auto bubble = as<TextChatBubble>(rowViews().at(expected.row));
        const auto field = fieldOf(bubble);
        ASSERT_NE(field, nullptr) << expected.row;
        EXPECT_EQ(field->height(), field->textHeight() + expected.textMargin) << expected.row;
        EXPECT_EQ(bubble->background()->height(), field->height() + 60 + expected.tipRoom) << expected.row;
    }
    EXPECT_EQ(lastBubble()->footer()->y(), lastBubble()->background()->height() - 10);
}

TEST_F(ChatScreenTest, DatesAndTimesAreWrittenInThePlayersLanguage)
{
    say(bob, contactId, "Hallo");
    // Changed before the chat opens, so the rows are built in German from the start.
    SettingsController::instance().changeCurrentLanguage("de");
    openChat();

    EXPECT_THAT(rows(), ElementsAre("[Mi., 10. Juni 2026]", "bob: Hallo _"));
    // bob's footers carry the time in "opponentTimeStamp", ada's in "userTimeStamp".
    EXPECT_EQ(lastBubble()->footer()->textField("opponentTimeStamp")->text(), "12:00");
}

TEST_F(ChatScreenTest, AMessageThatArrivesEntersAtTheBottom)
{
    for (int i = 0; i < 12; ++i) {
        later(60);
        say(bob, contactId, "Photo " + std::to_string(i));
    }
    openChat();
    const double listBottom = [&] { return rowViews().back()->stageBounds().bottom(); }();
    // The chat opens at its end: the last row stands above the footer, with less than 100 between
    // them.
    EXPECT_LT(listBottom, footerTop());
    EXPECT_GT(listBottom, footerTop() - 100);

    later(60);
    say(bob, contactId, "Your turn");
    until("the new message", [&] { return rows().back() == "bob: Your turn _"; });
    const auto bubble = lastBubble();
    // The row is in the list before its bubble has grown, so this check has to follow until() with
    // no wait in between.
    EXPECT_EQ(bubble->background()->scaleY(), 0);

    wait(1000);
    // By now the entrance has ended, and the bubble and the parts of its footer are at their
    // resting size and place.
    EXPECT_EQ(bubble->background()->scaleX(), 1);
    EXPECT_EQ(bubble->footer()->textField("opponentTimeStamp")->x(), 94);
    EXPECT_EQ(bubble->footer()->children().back()->x(), 0);
    EXPECT_LT(bubble->stageBounds().bottom(), footerTop());
}

TEST_F(ChatScreenTest, ASentTextShowsAtOnceAndOneThatFailsSaysSoAndLeaves)
{
    say(bob, contactId, "Hi");
    openChat();
    send("On my way");
    // Checked without a wait: the text is on show before the server's answer has been waited for.
    EXPECT_THAT(rows(), ElementsAre("[Wed, Jun 10, 2026]", "bob: Hi _", "ada: On my way _"));
    EXPECT_TRUE(std::ranges::any_of(SoundMixer::instance().channels(),
        [](const Ref<SoundChannel>& channel) { return channel->sound().name() == "SoundGiftTap"; }));
    wait(1000);
    EXPECT_EQ(lastBubble()->row().message()->status(), KivMessage::MESSAGE_STATUS_SUCCESS);
    // The delimiter, "Hi" and the text once: the confirmed message takes the place of the row
    // shown at first and does not join it.
    EXPECT_EQ(rows().size(), 3U);

    backend.dropRequests({ "message/send", 2 });
    send("Lost in the post");
    until("PopUpView");
    // The failed text has left the list by the time the pop-up is there, so the last text that
    // went through is at the end again.
    EXPECT_EQ(rows().back(), "ada: On my way _");
    wait(600);
    tap("errorButton");

    // The same number of rows as while the failed text showed, and yet another message.
    say(bob, contactId, "Pardon?");
    until("the answer", [&] { return rows().back() == "bob: Pardon? _"; });
}

TEST_F(ChatScreenTest, BlanksAloneAreNoMessage)
{
    say(bob, contactId, "Hi");
    openChat();
    const auto canSend = [] { return footer()->clip("sendButton.activeSend")->isVisible(); };
    // A space, a line break and the wide blank of East Asian text.
    for (const auto* blank : { " ", "\n", "\u3000" }) {
        tap("chatInput");
        type(blank);
        EXPECT_FALSE(canSend()) << "after " << blank;
        tap("sendButton");
    }
    wait(1000);
    EXPECT_THAT(rows(), ElementsAre("[Wed, Jun 10, 2026]", "bob: Hi _"));
    // An empty list of requests shows that the tap was ignored, and not just that no row appeared.
    EXPECT_TRUE(backend.requests("message/send").empty());

    tap("chatInput");
    type("?");
    EXPECT_TRUE(canSend());
}

TEST_F(ChatScreenTest, AnOpponentWhoFiltersChatIsNotifiedOnlyByAMatchThatTheyChose)
{
    say(bob, contactId, "Hi");
    openChat();
    send("First");
    wait(1000);
    succeed(bob, "/models/set",
        { { "update", { { "user", { { bob.id, { { "data", { { "chatFiltered", true } } } } } } } } } });
    // The setting changed on the server, so bob is fetched again before the second send. Otherwise
    // that send could still go by his earlier record.
    await(Kiv::userService().getUser(bob.id, true));
    send("Second");
    wait(1000);

    const auto sends = backend.requests("message/send");
    ASSERT_EQ(sends.size(), 2U);
    EXPECT_EQ(sends[0].json("canNotify"), true);
    EXPECT_EQ(sends[1].json("canNotify"), false);
    // Both sends are logged, whether or not they may notify.
    EXPECT_EQ(countLogged("Log event - Chat Message"), 2);
}

TEST_F(ChatScreenTest, AMessageThatOvertakesASentTextShowsInItsPlace)
{
    say(bob, contactId, "Hi");
    openChat();
    // The server stores the text at once and only its answer is late, so bob's message can reach
    // the screen first.
    backend.delayAnswers({ "message/send" }, 5000);
    send("Ready?");
    say(bob, contactId, "Go!");
    until("the answer", [&] { return rows().back() == "bob: Go! _"; });
    // The delimiter, "Hi" and "Go!": the text still under way has given up its row for now and
    // comes back below, ahead of "Go!".
    EXPECT_EQ(rows().size(), 3U);

    // It was stored before the answer.
    until("the text", [&] {
        return rows() == std::vector<std::string> { "[Wed, Jun 10, 2026]", "bob: Hi _", "ada: Ready? _", "bob: Go! _" };
    });
}

TEST_F(ChatScreenTest, NobodyWithoutAContactHasAChatToOpen)
{
    // Such as a friend on the social network who has yet to play.
    const auto cleo = make<KivUser>("1000000000009999");
    ChatController::instance().displayChat(cleo, ChatController::REF_HOME);
    // Nothing is expected to happen, so there is no condition to wait for. The time gives a
    // wrongly opened chat the chance to show.
    wait(600);
    EXPECT_EQ(screen(), "PvpScreen");
}

TEST_F(ChatScreenTest, AnOlderPageOfTheSameDayKeepsTheView)
{
    // A minute apart, the 25 messages stay within one day and share one delimiter.
    for (int i = 1; i <= 25; ++i) {
        later(60);
        say(bob, contactId, "Message " + std::to_string(i));
    }
    openChat();
    // The chat opens with the latest 20 messages, 6 to 25, so "Message 6" stands right below the
    // delimiter.
    EXPECT_EQ(rows().at(1), "bob: Message 6");
    const auto drawnBefore = rowViews();

    drag({ 320, 400 }, { 320, 1000 }, 300);
    until("the older page", [&] { return rows().at(1) == "bob: Message 1"; });
    wait(1000);
    // One delimiter and 25 messages.
    EXPECT_EQ(rows().size(), 26U);
    EXPECT_EQ(rows().at(5), "bob: Message 5");
    EXPECT_EQ(rows().back(), "bob: Message 25 _");
    // The rows that were there keep their bubbles, and the day its delimiter.
    const auto drawnAfter = rowViews();
    // "Message 6" was at index 1 and is now at index 6, behind five older ones. From there on both
    // lists must hold the same 20 objects.
    EXPECT_EQ(
        std::vector(drawnAfter.begin() + 6, drawnAfter.end()), std::vector(drawnBefore.begin() + 1, drawnBefore.end()));
    EXPECT_EQ(drawnAfter.front(), drawnBefore.front());
    // The last row is still below the footer's edge and "Message 6" still in view, so the new page
    // made the list jump neither to its end nor to its start.
    EXPECT_GT(rowViews().back()->stageBounds().y, footerTop());
    const auto oldFirst = rowViews().at(6)->stageBounds();
    EXPECT_GT(oldFirst.bottom(), 0);
    EXPECT_LT(oldFirst.y, footerTop());
}

TEST_F(ChatScreenTest, OnlyTheRowsInAndAboutTheViewKeepAPictureOfThemselves)
{
    for (int i = 1; i <= 20; ++i) {
        later(60);
        say(bob, contactId, "Message " + std::to_string(i));
    }
    openChat();
    // A row in view must have its picture. One out of view may go without, but if it is set to
    // keep one, prepareBitmap() must return false, which means that nothing was left to draw.
    const auto checkPictures = [&](const char* where) {
        for (const auto& row : rowViews()) {
            const auto bounds = row->stageBounds();
            if (bounds.bottom() > 0 && bounds.y < footerTop())
                EXPECT_TRUE(row->isCachedAsBitmap()) << where << ": a row in view, at " << bounds.y;
            // Those about the view are pictured while the list holds still, before they scroll in.
            else if (row->isCachedAsBitmap())
                EXPECT_FALSE(row->prepareBitmap()) << where << ": a row still to picture, at " << bounds.y;
        }
    };
    // Gives the rows just outside the view the time to be drawn while the list stands still.
    wait(500);
    checkPictures("at the end");
    EXPECT_FALSE(rowViews().front()->isCachedAsBitmap());
    EXPECT_TRUE(rowViews().back()->isCachedAsBitmap());

    // One drag does not have to reach the start of the list; the pause lets each movement run out
    // before the next.
    for (int flick = 0; flick < 3; ++flick) {
        drag({ 320, 300 }, { 320, 1000 }, 300);
        wait(2000);
    }
    // Stops the test here if the start was not reached, as the checks below would then judge the
    // wrong rows.
    ASSERT_GT(rowViews().front()->stageBounds().y, 0) << "the list shows its first row";
    checkPictures("at the start");
    EXPECT_TRUE(rowViews().front()->isCachedAsBitmap());
    // The last row had a picture at the end of the list and has to give it up once it is far from
    // the view.
    EXPECT_FALSE(rowViews().back()->isCachedAsBitmap());
}

TEST_F(ChatScreenTest, SmileysArePicturesAndOtherMarkupIsPlainText)
{
    say(bob, contactId, "I <smiley name=\"_heart big\"/> it");
    say(bob, contactId, "<b>bold</b> & <i>");
    openChat();

    const auto smileyBubble = as<Sprite>(rowViews().at(1));
    const auto smileys = smileyBubble->children();
    // The picture comes after the text field among the children, so it is drawn on top of it.
    const auto smiley = as<Bitmap>(smileys.back());
    ASSERT_NE(smiley, nullptr);
    EXPECT_EQ(smiley->width(), 45);
    EXPECT_EQ(smiley->height(), 45);
    const auto field
        = as<TextField>(firstWhere(smileys, [](const auto& part) { return as<TextField>(part) != nullptr; }));
    ASSERT_NE(field, nullptr);
    // The tag is replaced by '*' and a blank. With the blank that followed the tag, two stand
    // before "it".
    EXPECT_EQ(field->text(), "I '*'  it");
    EXPECT_NE(smiley->bitmapData()->alphaAt(45, 45), 0);
    // Index 7, the "i" of "it", counted in UTF-16 units. Its left edge must lie to the right of
    // the picture, or the word would run under it.
    const auto nextWord = field->charBounds(static_cast<int>(utf16Length("I '*'  ")));
    ASSERT_TRUE(nextWord);
    EXPECT_GT(field->x() + nextWord->x, smiley->x() + smiley->width());

    // Markup other than a smiley's stays in the text as it was typed.
    EXPECT_EQ(lastBubble()->row().text(), "<b>bold</b> & <i>");
    EXPECT_FALSE(lastBubble()->row().hasSmileys());
}

TEST_F(ChatScreenTest, EverySmileyHasAPictureOfItsOwn)
{
    // A set of addresses: two names that shared one picture would make it smaller than the table.
    std::set<const BitmapData*> pictures;
    for (const auto& [name, code] : SmileyManager::SMILEYS_REPLACEMENTS)
        pictures.insert(SmileyManager::instance().getSmiley(name)->bitmapData().get());
    EXPECT_EQ(pictures.size(), std::size(SmileyManager::SMILEYS_REPLACEMENTS));
    EXPECT_EQ(countLogged("Smiley not found"), 0);

    // An unknown name does log the line, which proves that the count of 0 above means something.
    SmileyManager::instance().getSmiley("_unknown");
    EXPECT_EQ(countLogged("Smiley not found"), 1);
}

TEST_F(ChatScreenTest, PollsAndNoticesLeadToTheCompanionApp)
{
    // Saved before the messages that refer to it, so that the card can load its question and
    // answers.
    backend.server().polls.save("beach",
        { { "question", { { "text", "Beach or mountains?" } } },
            { "answers", { { "A", { { "text", "Beach" } } }, { "B", { { "text", "Mountains" } } } } } });
    post("text", "", { { "pollId", "beach" } });
    // No poll of this id is saved, so its card must show that it is unavailable.
    post("text", "", { { "pollId", "gone" } });
    post("json/sticker", { { "stickerId", "7" } });
    openChat();
    wait(500);

    EXPECT_EQ(as<Sprite>(rowViews().at(1))->textField("kivCard.znQuestion")->text(), "Beach or mountains?");
    EXPECT_TRUE(shows("chat.ChatKivCardUnavailable"));
    EXPECT_EQ(textOf("opponentSent"), "bob sent a sticker in Parlendo");

    // Beside the card, its row lies on the list's white, which takes no touches.
    const auto pollRow = rowViews().at(1)->stageBounds();
    tap({ UIUtils::currentWidth() - 10, pollRow.bottom() - 20 });
    wait(600);
    EXPECT_FALSE(shows("PopUpView"));

    // Counted beforehand, so that just the taps below matter. The first pop-up is declined and the
    // second accepted, which makes one more opened address in all.
    const int opened = countLogged("Opening url");
    tap("opponentSent");
    until("PopUpView");
    wait(600);
    tap("errorButton");
    wait(600);
    tap(saying("Mountains"));
    until("PopUpView");
    wait(600);
    tap("successButton");
    wait(600);
    EXPECT_EQ(countLogged("Opening url"), opened + 1);
    EXPECT_EQ(screen(), "ChatScreen");
}

TEST_F(ChatScreenTest, TheFooterGrowsWithTheTextAndRisesWithTheKeyboard)
{
    // A list that fits until the keyboard comes up.
    for (int i = 0; i < 4; ++i)
        say(bob, contactId, "Photo " + std::to_string(i));
    openChat();
    const double screenHeight = UIUtils::currentHeight();
    // At rest the footer is 100 of its own units high, and its foot is on the screen's lower edge.
    EXPECT_EQ(footerTop(), screenHeight - 100 * UIUtils::widthScale());

    tap("chatInput");
    ASSERT_TRUE(SoftKeyboard::instance().isUp());
    // Compared right after the tap: here the footer rises at once, while the list is given 600 to
    // follow.
    EXPECT_EQ(footerTop(), screenHeight - footerHeightOnStage() - SoftKeyboard::instance().rect().height);
    wait(600);
    const double listBottom = rowViews().back()->stageBounds().bottom();
    EXPECT_LT(listBottom, footerTop());
    EXPECT_GT(listBottom, footerTop() - 100);

    type("Three lines of text are needed to see a footer grow, so this goes on and on a while");
    const auto input = footer()->findChild<TextField>("chatInput");
    EXPECT_GT(input->numLines(), 2);
    // The background is the text's height and 60 more, so it grows with each line.
    EXPECT_EQ(footer()->child("background")->height(), input->textHeight() + 60);
    const auto sendButton = footer()->child("sendButton");
    // The button moves down with the background and keeps 16 below it.
    EXPECT_EQ(sendButton->bounds().bottom(), footer()->child("background")->height() - 16);
    // The footer grows upwards: its top moves, and its foot stays on the keyboard.
    EXPECT_EQ(footerTop(), screenHeight - footerHeightOnStage() - SoftKeyboard::instance().rect().height);

    tap("sendButton");
    // Sending empties the input, which brings the background back to one line's height while the
    // keyboard is still up.
    EXPECT_EQ(footer()->child("background")->height(), 100);

    SoftKeyboard::instance().dismiss();
    wait(100);
    EXPECT_EQ(footerTop(), screenHeight - 100 * UIUtils::widthScale());
}

TEST_F(ChatScreenTest, OnAndroidTheFooterWaitsForTheFirstKeyboardToBeMeasured)
{
    useDevice("android");
    // cleo plays in this test instead of ada. She needs a contact with bob of her own, as a chat
    // does not open without one.
    contactId = connect(bob, startPlaying("cleo").id);
    openChat();
    const double bottomTop = footerTop();

    tap("chatInput");
    ASSERT_TRUE(SoftKeyboard::instance().isUp());
    // After 500 the footer has not moved although the keyboard is up; after 600 more it stands
    // above it.
    wait(500);
    EXPECT_EQ(footerTop(), bottomTop);
    wait(600);
    const double raisedTop = footerTop();
    // A tolerance of 1 allows for rounding in the keyboard's measured height.
    EXPECT_NEAR(raisedTop, bottomTop - SoftKeyboard::instance().rect().height, 1);

    SoftKeyboard::instance().dismiss();
    wait(100);
    EXPECT_EQ(footerTop(), bottomTop);
    // The second time, 100 is enough to reach the same height, far less than the first measuring
    // took. The height is known by now.
    tap("chatInput");
    wait(100);
    EXPECT_EQ(footerTop(), raisedTop);
}

TEST_F(ChatScreenTest, TheStickerPanelStandsWhereTheKeyboardWould)
{
    openChat();
    tap("altKeyboard");
    wait(600);
    const auto panel = find<Sprite>("chat.AltKeyboardFooter");
    // The panel begins where the footer ends and reaches down to the screen's edge, with no gap on
    // either side.
    EXPECT_EQ(panel->y(), footerTop() + footerHeightOnStage());
    EXPECT_EQ(panel->stageBounds().bottom(), UIUtils::currentHeight());

    // A touch on the list area puts the panel away, and the footer comes back down.
    tap({ 320, 400 });
    wait(600);
    EXPECT_FALSE(shows("chat.AltKeyboardFooter"));
    EXPECT_EQ(footerTop(), UIUtils::currentHeight() - footerHeightOnStage());

    tap("altKeyboard");
    wait(600);
    // With the panel open, the same button swaps it for the keyboard instead of just closing it.
    tap("altKeyboard");
    wait(600);
    EXPECT_FALSE(shows("chat.AltKeyboardFooter"));
    EXPECT_TRUE(SoftKeyboard::instance().isUp());
}

TEST_F(ChatScreenTest, WithChatFromStrangersOffItOffersToAllowIt)
{
    SettingsController::instance().changeChatSetting(false);
    say(bob, contactId, "Hi");
    openChat();
    EXPECT_TRUE(shows("chat.ChatFeatureDisabled"));

    // The rows are read right after the tap from the list that openChat() found, so the messages
    // must appear without opening the chat again.
    tap("enableChatButton");
    EXPECT_THAT(rows(), ElementsAre("[Wed, Jun 10, 2026]", "bob: Hi _"));
}

TEST_F(ChatScreenTest, TheBotTakesNoMessages)
{
    const auto botId = Game::config().BOT_ID;
    // The bot needs a contact as well. The chat is opened by hand below because openChat() leads
    // to bob.
    connect(ada, botId);
    ChatController::instance().displayChat(await(Kiv::userService().getUser(botId)), ChatController::REF_HOME);
    until("ChatScreen");
    wait(600);
    EXPECT_EQ(textOf("saySomething"),
        "Ombot is busy sorting photos and never writes back.\nChallenge a friend to chat between turns!");
    // The input is absent and not merely disabled; a placeholder text stands in its place.
    EXPECT_FALSE(shows("chatInput"));
    EXPECT_EQ(textOf("placeholder"), "Ombot reads no messages");
}

TEST_F(ChatScreenTest, TheHeaderGoesBackOnlyFromItsLeftCorner)
{
    openChat();
    tap({ 250, 48 });
    EXPECT_EQ(screen(), "ChatScreen");
    // The point is given for the layout's own width and scaled to the screen, so it hits the
    // corner on each device.
    tap({ 90 * UIUtils::widthScale(), 70 * UIUtils::widthScale() });
    until("PvpScreen");
}

TEST_F(ChatScreenTest, ARowSaysWhatOnlyTheCompanionShowsAndWhereItCameFrom)
{
    // 201 characters, but 203 bytes in UTF-8. The limit is 200 characters: the first "é" stays and
    // the second gives way to dots. Cutting at 200 bytes would split the first "é" in half. The
    // case with exactly 200 letters stays whole.
    const auto longText = std::string(199, 'a') + "\u00e9\u00e9";
    // The type, data and app go into the message; the text, icon and shown app are what the row
    // must make of them.
    struct Case {
        const char* type;
        Json data;
        const char* app;
        std::string text;
        const char* icon;
        const char* shownApp;
    };
    // A video appears twice: with its provider it gets a sentence and an icon of its own, and
    // without one it falls back to "Not Available", as an unknown type does.
    const Case cases[] = {
        { "text", std::string(200, 'a'), "Ombrix", std::string(200, 'a'), "Audio", "" },
        { "text", longText, "Brontal", std::string(199, 'a') + "\u00e9...", "Audio", "Parlendo" },
        { "json/sticker", Json::object(), "Brontal", "bob sent a sticker in Parlendo", "Sticker", "Parlendo" },
        { "json/image", Json::object(), "Glimmerax", "bob sent an image in Parlendo", "Image", "Glimmerax" },
        { "json/sharedSong", Json::object(), "Merrowin", "bob sent a song in Parlendo", "Audio", "Merrowin" },
        { "json/video", { { "provider", "youtube" } }, "Brontal", "bob sent a video in Parlendo", "YouTube Video",
            "Parlendo" },
        { "json/video", Json::object(), "Brontal", "Not Available", "Audio", "Parlendo" },
        { "json/chatEvent", Json::object(), "Cubrana", "Not Available", "Audio", "" },
    };
    // The rows are read without a wait and some name the sender, so bob must be loaded before the
    // first is built.
    await(Kiv::userService().getUser(bob.id));
    double sentAt = 1e9;
    for (const auto& sample : cases) {
        // Each message gets a time one later than the last. Text goes in as it is, and any other
        // data as JSON text, the form in which post() sends it too.
        const auto message = Kiv::chatService().processMessageData(
            { { "sentAt", numberToText(sentAt += 1) }, { "fromUserId", bob.id }, { "fromApp", sample.app },
                { "type", sample.type },
                { "data", sample.data.is_string() ? sample.data : Json(toJsonText(sample.data)) } },
            nullptr);
        ASSERT_NE(message, nullptr) << sample.type;
        const ChatMessageViewModel row(message);
        EXPECT_EQ(row.text(), sample.text) << sample.type;
        EXPECT_EQ(row.richIcon(), sample.icon) << sample.type;
        EXPECT_EQ(row.app(), sample.shownApp) << sample.type;
        EXPECT_EQ(row.hasRichData(), std::string_view(sample.type) != "text") << sample.type;
    }
}

/// A clock whose zone moves an hour forward, as central Europe does in spring, at `change`.
class SummerTimeClock final : public Clock {
public:
    // `change` is in milliseconds, like the times that it is compared with.
    explicit SummerTimeClock(double change)
        : _change(change)
    {
    }

    double elapsed() const override { return 0; }
    double now() const override { return _change; }
    // Minutes from local time to UTC: -60 is one hour ahead, -120 two. The change itself already
    // counts as summer time.
    int timezoneOffset(double time) const override { return time < _change ? -60 : -120; }
    // Time stands still at the change, so there is nothing to wait for.
    void waitUntil(double) override { }
    bool isVirtual() const override { return true; }

private:
    double _change;
};

TEST(ChatDayTest, ADayBeginsAtItsOwnMidnightWhenTheClocksChange)
{
    // 29 March 2026, 01:00 UTC: from 02:00 the clocks read 03:00.
    constexpr double CHANGE = 1774746000;
    const Scope scope;
    const SummerTimeClock clock(CHANGE * 1000);
    // 01:00 UTC is 02:00 by the winter clock, so the local day began two hours before the change.
    const double midnight = CHANGE - 2 * 3600;

    // The day lasts 23 hours, so its last second is at 23 * 3600 - 1. At noon the offset is
    // already -120, and counting back with it would end an hour too early: the offset that held at
    // midnight decides.
    for (const double afterMidnight : { 0.0, 1800.0, 3 * 3600.0, 12 * 3600.0, 23 * 3600.0 - 1 })
        EXPECT_EQ(ChatMessageViewModel::localMidnight(midnight + afterMidnight, clock), midnight) << afterMidnight;
    // One second later the next day begins, after 23 hours and not 24.
    EXPECT_EQ(ChatMessageViewModel::localMidnight(midnight + 23 * 3600.0, clock), midnight + 23 * 3600.0);
    // The second before midnight belongs to the previous day, which had its full 24 hours.
    EXPECT_EQ(ChatMessageViewModel::localMidnight(midnight - 1, clock), midnight - 24 * 3600.0);
}

}

}
