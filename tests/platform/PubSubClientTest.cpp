/*
 * Runs the client against the test backend, whose faults each test switches on and off. The
 * fixture signs a player up, subscribes to the player's channels and notes each message as a
 * number, so the list of numbers shows loss, repetition and order. Publishing only queues a
 * message on the server; the client gets it through polls, which need settle() or wait() to
 * proceed. The count of polls shows what that costs.
 */
#include "platform/PubSubClient.h"

#include "server/Server.h"
#include "support/BackendTest.h"

namespace ombrix {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PubSubClientTest : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        ada = signUp("ada");
        const Json channel = succeed(ada, "/realtime/subscribe")["channel"];
        channels = toTexts(channel["channelNames"]);
        client = make<PubSubClient>(PubSubClient::Config { textAt(channel, "subscribeKey") });
        // A message that is no number is noted as 0, which one of the tests relies on.
        client->messageReceived.add(this, [this](const Json& message) { received.push_back(toInt32(message)); });
        client->subscribe(channels);
        settle();
    }

    void publish(int number)
    {
        auto& server = backend.server();
        // The server's data is changed within a transaction, as its core may be working on a
        // thread of its own.
        server.core.transact([&] { server.pubSub.publish(server::UserId::parse(ada.id).value(), number); });
    }

    Player ada;
    std::vector<std::string> channels;
    Ref<PubSubClient> client;
    std::vector<int> received;
};

TEST_F(PubSubClientTest, DeliversAtOnceAndInOrderAndIdlesCheaply)
{
    publish(1);
    publish(2);
    settle();
    EXPECT_THAT(received, ElementsAre(1, 2));

    const int polls = backend.pollCount();
    wait(100'000);
    // Four polls in 100 seconds, or one in about 25: an idle client waits on an open poll and does
    // not keep asking.
    EXPECT_EQ(backend.pollCount() - polls, 4);
    publish(3);
    settle();
    EXPECT_THAT(received, ElementsAre(1, 2, 3));
}

TEST_F(PubSubClientTest, ReachesThePollWhenTheServerWorksOnAThreadOfItsOwn)
{
    backend.runServerApart();
    publish(1);
    settle();
    // The chat's message, published while the server's thread handles the text, is no number.
    const Player bob = signUp("bob");
    say(bob, connect(bob, ada.id), "Hello");
    settle();
    EXPECT_THAT(received, ElementsAre(1, 0));
}

TEST_F(PubSubClientTest, CatchesUpWithoutLossOrRepeatAfterEveryKindOfBreak)
{
    // Each entry starts one kind of trouble. The last holds answers back for an hour, far longer
    // than the 90 seconds of a round, so the client has to give up on a poll that does not answer.
    const std::function<void()> breaks[] = {
        [&] { backend.restartServer(); },
        [&] { backend.setReachable(false); },
        [&] { Device::instance().setOnline(false); },
        [&] {
            backend.dropAnswers({ "/poll", 3 });
        },
        [&] {
            backend.replaceAnswers({ "/poll", 3 }, "<html>");
        },
        [&] { backend.delayAnswers({ "/poll" }, 3'600'000); },
    };
    std::vector<int> published;
    for (const auto& begin : breaks) {
        begin();
        for (int i = 0; i < 2; ++i) {
            // The size is read before the number is added, so the numbers run 0, 1, 2 and on to 11
            // over the six rounds.
            publish(published.emplace_back(std::ssize(published)));
            wait(40'000);
        }
        // Both switches are put back whichever trouble it was, so the loop need not know.
        backend.setReachable(true);
        Device::instance().setOnline(true);
        wait(10'000);
        // The whole history is compared, so a message of an earlier round that came twice would
        // show here too.
        ASSERT_EQ(received, published);
    }
    // The six rounds last 540 seconds, which leaves nearly eight for each poll: a client that
    // retried without a pause would go over.
    EXPECT_LT(backend.pollCount(), 70);
}

TEST_F(PubSubClientTest, UnsubscribingDropsWhatIsOnItsWayAndWhatComesMeanwhile)
{
    // Not settled on purpose: the message is still on its way when the client unsubscribes.
    publish(1);
    client->unsubscribe(channels);
    publish(2);
    const int polls = backend.pollCount();
    wait(60'000);
    EXPECT_THAT(received, IsEmpty());
    // With no channel left, the client does not poll at all.
    EXPECT_EQ(backend.pollCount(), polls);

    client->subscribe(channels);
    settle();
    publish(3);
    settle();
    // A new subscription starts from the present; what was published in between is not made up
    // for.
    EXPECT_THAT(received, ElementsAre(3));
}

TEST_F(PubSubClientTest, AListenerMayDropTheClientBetweenTwoMessages)
{
    // Added after the fixture's listener, so the number is noted before the client goes. The
    // member is emptied first, and a further call would find nothing to drop.
    client->messageReceived.add(this, [this] {
        if (client)
            std::exchange(client, nullptr)->unsubscribe(channels);
    });
    // Both messages gather while the server is out of reach, so that the second is already waiting
    // when the listener drops the client.
    backend.setReachable(false);
    publish(1);
    publish(2);
    backend.setReachable(true);
    wait(60'000);
    EXPECT_THAT(received, ElementsAre(1));
}

}
}
