/*
 * Follows messages between a chat's loaded list, its pending list and its unread count while they
 * arrive live, are paged in or are sent under failures and delays. Ann uses the library on this
 * phone, and texts are also put straight on the server to create what she has not heard of. The
 * tests then call the chat service and compare the lists, whose order matters. The last fixture
 * turns on chat sync to check paging from the local database after a restart.
 */
#include "ContactFixture.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/chat/KivChat.h"
#include "kivsdk/services/connection/duo/KivDuo.h"

#include "kivsdk/services/chat/ChatService.h"
#include "kivsdk/services/chat/messages/KivTextMessage.h"
#include "kivsdk/services/login/LoginService.h"
#include "kivsdk/services/realtime/RealTimeService.h"

namespace ombrix {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using Texts = std::vector<std::string>;

ChatService& chats()
{
    return Kiv::chatService();
}

Texts textsOf(const KivChat::Messages& messages)
{
    // The cast means that this helper suits only lists made up of text messages.
    return mapped(messages, [](const Ref<KivMessage>& message) { return as<KivTextMessage>(message)->text(); });
}

class ChatServiceTest : public ContactFixture {
protected:
    // Goes through `duo()` on each call, so it still gives the current chat after a restart.
    Ref<KivChat> chat() const { return duo()->chat(); }
    Texts loaded() const { return textsOf(chat()->messages()); }
    Ref<KivTextMessage> write(const std::string& text) const { return KivTextMessage::createForSending(chat(), text); }

    /// Puts numbered texts on the server without this phone hearing of them.
    Texts sayUnheard(const Player& sender, int count)
    {
        // The real-time channel stays off after this returns, so later texts in the same test are
        // not heard live either.
        Kiv::realTime().setEnabled(false);
        Texts texts;
        for (int i = 0; i < count; ++i)
            say(sender, contactId, texts.emplace_back("text " + std::to_string(++_said)));
        return texts;
    }

    void pageBackToTheBeginning()
    {
        // The limit of ten pages ends the loop if `hasMore` never turns false, so such a fault
        // fails the test instead of hanging it.
        for (int pages = 0; chat()->hasMore() && pages < 10; ++pages)
            await(chats().getMessagesOlderThan(chat()->oldestMessage()));
    }

private:
    // Runs on across calls, so texts stay distinct: 3 followed by 25 gives "text 1" to "text 3",
    // then "text 4" to "text 28".
    int _said = 0;
};

TEST_F(ChatServiceTest, ATextArrivesLiveAndStaysUnreadUntilMarked)
{
    int unreadChanges = 0;
    chats().updatedUnreadChats.add(this, [&] { ++unreadChanges; });
    // Has to be set up before Ben speaks, or the signal could pass before anybody waits for it.
    const auto updated = Future<Ref<KivChat>>::nextSignal(chats().updatedChat());
    say(ben, contactId, "Hello");

    EXPECT_EQ(await(updated), chat());
    EXPECT_THAT(loaded(), ElementsAre("Hello"));
    EXPECT_EQ(chat()->latestMessage()->sender(), duo()->user()->profile());
    EXPECT_EQ(chat()->nbUnread(), 1);
    EXPECT_EQ(chats().unreadChatCount(), 1);

    EXPECT_EQ(await(chats().markAsRead(chat())), chat());
    // With nothing left to mark, the result is null instead of the chat.
    EXPECT_EQ(await(chats().markAsRead(chat())), nullptr);
    initClient();
    EXPECT_EQ(chat()->nbUnread(), 0);
    // One change for the arrival and one for marking as read. Neither the second marking nor the
    // new init adds another.
    EXPECT_EQ(unreadChanges, 2);
}

TEST_F(ChatServiceTest, SeventyMessagesPageBackWithNoGapOrRepeat)
{
    const auto texts = sayUnheard(ben, 70);
    initClient();
    const auto initialized = chat()->messagesInitialized();
    EXPECT_FALSE(initialized.isComplete());

    await(chats().getMessages(chat()));
    EXPECT_TRUE(initialized.hasSucceeded() && chat()->hasLoadedMessages());
    EXPECT_THAT(loaded(), SizeIs(20));
    pageBackToTheBeginning();
    EXPECT_EQ(loaded(), texts);

    // Fetching the latest page again overlaps what is loaded, and must neither repeat messages nor
    // drop the older ones.
    await(chats().getMessages(chat()));
    EXPECT_EQ(loaded(), texts);
}

TEST_F(ChatServiceTest, ALatestPageThatLeavesAGapReplacesTheLoadedMessages)
{
    sayUnheard(ben, 3);
    await(chats().getMessages(chat()));
    const auto later = sayUnheard(ben, 25);
    await(chats().getMessages(chat()));
    // The page holds the last 20 of 28 texts, 9 to 28. Texts 4 to 8 would be missing between it
    // and the loaded 1 to 3, so the old ones go and paging back fetches them again.
    EXPECT_EQ(loaded(), Texts(later.end() - 20, later.end()));

    pageBackToTheBeginning();
    EXPECT_THAT(loaded(), SizeIs(28));
}

TEST_F(ChatServiceTest, OfThreeQuickSendsTheSecondFailsAndTheThirdStillArrives)
{
    backend.setLatency(100);
    // Lets the first send pass and fails the second.
    failCall("/message/send", 1);
    const auto second = write("two");
    const auto sends = mapped(std::vector { write("one"), second, write("three") },
        [](const auto& message) { return chats().sendMessage(message); });
    wait(50);
    // Halfway through the latency just one request has left, since sends to a chat go out one
    // after another while all three texts show as pending.
    EXPECT_THAT(backend.requests("/message/send"), SizeIs(1));
    EXPECT_THAT(textsOf(chat()->pending()), ElementsAre("one", "two", "three"));
    // A message still waiting in the queue cannot be sent twice. Once it has failed it can, as the
    // resend below shows.
    EXPECT_EQ(awaitError(chats().sendMessage(second)), "MESSAGE_ALREADY_SENT");
    EXPECT_EQ(awaitError(chats().sendMessage(write(""))), "MESSAGE_NOT_PREPARED_FOR_SENDING");

    EXPECT_EQ(await(sends[2]), chat());
    EXPECT_EQ(awaitError(sends[1]), "SERVER_ERROR");
    EXPECT_EQ(second->status(), "failed");
    EXPECT_THAT(loaded(), ElementsAre("one", "three"));
    EXPECT_THAT(chat()->pending(), ElementsAre(second));

    await(chats().sendMessage(second));
    // The resent text comes last, because the order follows arrival on the server and not the time
    // of writing.
    EXPECT_THAT(loaded(), ElementsAre("one", "three", "two"));
    EXPECT_THAT(chat()->pending(), IsEmpty());
    EXPECT_EQ(second->id(), second->sentAtString() + ':' + ann.id);
    // Asks the server as Ben, to see that the failure and the resend left exactly three messages
    // there.
    EXPECT_THAT(elements(member(succeed(ben, "/contact/id/" + contactId + "/message/get"), "messages")), SizeIs(3));
}

TEST_F(ChatServiceTest, APageThatOvertakesASendsAnswerJoinsThePendingMessage)
{
    sayUnheard(ben, 2);
    // The server has "a" long before its answer gets back, which leaves time for a page containing
    // it to arrive first.
    backend.delayAnswers({ "/message/send" }, 5000);
    const auto first = write("a");
    chats().sendMessage(first);
    const auto lastSend = chats().sendMessage(write("b"));
    wait(100);

    await(chats().getMessages(chat()));
    EXPECT_THAT(loaded(), ElementsAre("text 1", "text 2", "a"));
    // Compares references: the pending object itself moves into the loaded list, so a caller
    // holding it sees it arrive and no second copy appears.
    EXPECT_EQ(chat()->messages().back(), first);
    EXPECT_EQ(chat()->latestMessage(), first);
    EXPECT_THAT(textsOf(chat()->pending()), ElementsAre("b"));

    await(lastSend);
    EXPECT_THAT(loaded(), ElementsAre("text 1", "text 2", "a", "b"));
}

TEST_F(ChatServiceTest, OldOwnMessagesAreNeverJoinedToOneThatHasNotArrived)
{
    const auto texts = sayUnheard(ann, 30);
    initClient();
    failCall("/message/send");
    const auto failed = write("failed");
    awaitError(chats().sendMessage(failed));
    // Puts a message in the pending list without sending it, so none of the old texts on the
    // server can be its arrival.
    const auto onItsWay = chat()->pushPending(write("on its way"));

    await(chats().getMessages(chat()));
    pageBackToTheBeginning();
    EXPECT_EQ(loaded(), texts);

    // Removed so that only the failed message is left when Ann's text from another device comes
    // in. That text must not be mistaken for the failed one.
    EXPECT_TRUE(chats().deletePendingMessage(onItsWay));
    const auto fromAnotherDevice = sayUnheard(ann, 1);
    await(chats().getMessages(chat()));
    EXPECT_EQ(loaded().back(), fromAnotherDevice.front());
    EXPECT_THAT(chat()->pending(), ElementsAre(failed));
}

TEST_F(ChatServiceTest, ASendFailsWhenItsAnswerIsLateOrHoldsNoMessage)
{
    backend.replaceAnswers({ "/message/send" }, "{}");
    EXPECT_EQ(awaitError(chats().sendMessage(write("a"))), "SERVER_ERROR");
    // The 31 seconds exceed the time a send waits for its answer, whereas the 5 seconds used in an
    // earlier test do not.
    backend.delayAnswers({ "/message/send" }, 31'000);
    EXPECT_EQ(awaitError(chats().sendMessage(write("b"))), "REQUEST_TIMEOUT");
    EXPECT_THAT(mapped(chat()->pending(), &KivMessage::status), ElementsAre("failed", "failed"));
}

TEST_F(ChatServiceTest, OpeningAChatFailsOnlyThroughALogOut)
{
    failCall("/message/get");
    // A server error is not passed on: the caller still gets the chat.
    EXPECT_EQ(await(chats().getMessages(chat())), chat());

    // The delay keeps the request open while the log-out, which is not awaited, purges it.
    backend.delayAnswers({ "/message/get" }, 1000);
    const auto opening = chats().getMessages(chat());
    Kiv::loginService().logOut();
    EXPECT_EQ(awaitError(opening), "REQUEST_PURGED");
}

class ChatSyncTest : public ChatServiceTest {
protected:
    Kiv::Options libraryOptions() const override
    {
        // Starts from the parent's options, so chat sync is the only difference between the two
        // fixtures.
        auto options = ChatServiceTest::libraryOptions();
        options.chatSync = true;
        return options;
    }
};

TEST_F(ChatSyncTest, PagesComeFromTheDatabaseAsFarAsItHasThem)
{
    const auto texts = sayUnheard(ben, 90);
    await(chats().getMessages(chat()));
    for (int page = 0; page < 3; ++page)
        await(chats().getMessagesOlderThan(chat()->oldestMessage()));
    settle();
    restart();
    // Empties the log so that the check for no message requests covers only what happens after the
    // restart.
    backend.takeRequests();

    await(chats().getMessages(chat(), true, false));
    await(chats().getMessagesOlderThan(chat()->oldestMessage()));
    // These 59 texts come without a single message request. Paging on brings the other 31 of the
    // 90, with no gap where the two sources meet.
    EXPECT_THAT(loaded(), SizeIs(59));
    EXPECT_THAT(backend.requests("/message/get"), IsEmpty());

    pageBackToTheBeginning();
    EXPECT_EQ(loaded(), texts);
}

}

}
