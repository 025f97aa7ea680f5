/*
 * Checks that a contact and the records tied to it, its user, chat, messages and matches, appear,
 * change and go together. Ann is on this phone and Ben is her contact on the server. The tests
 * change the server, replace its answers or hand records straight to the duo service, then read
 * the cached lists. Some also restart, to see whether the stored copy agrees with the one in
 * memory.
 */
#include "ContactFixture.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/chat/KivChat.h"
#include "kivsdk/services/connection/KivConnection.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/multiplayergame/KivMultiplayerGame.h"
#include "kivsdk/services/user/KivProfile.h"

#include "kivsdk/services/chat/ChatService.h"
#include "kivsdk/services/chat/messages/KivTextMessage.h"
#include "kivsdk/services/login/LoginService.h"
#include "kivsdk/services/multiplayergame/MultiplayerGameService.h"
#include "kivsdk/services/realtime/RealTimeService.h"
#include "server/Server.h"

namespace ombrix {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class DuoServiceTest : public ContactFixture {
protected:
    void startMatch()
    {
        await(Kiv::multiplayerGameService().createOrUpdateGame(duo(), "myTurn", { { "createdAt", 1 } }));
    }
};

TEST_F(DuoServiceTest, AContactComesBackFromTheCacheWithItsUserChatAndMatch)
{
    startMatch();
    say(ben, contactId, "Hello");
    settle();
    // Cut off before the restart, so all that is found afterwards has to come from the cache.
    backend.setReachable(false);
    restart();

    // An assertion that ends the test here, because the lines below go through the pointer.
    ASSERT_TRUE(duo());
    EXPECT_EQ(duo()->user()->profile()->userName(), "ben");
    EXPECT_EQ(duo()->user()->defaultDuo(), duo());
    EXPECT_EQ(duo()->chat()->nbUnread(), 1);
    // The unread count survives the restart but the messages do not: chat sync is not turned on in
    // this fixture.
    EXPECT_THAT(duo()->chat()->messages(), IsEmpty());
    ASSERT_THAT(duo()->games(), SizeIs(1));
    EXPECT_EQ(duo()->games()[0]->state(), "myTurn");
    EXPECT_EQ(duo()->games()[0]->opponent(), duo()->user());
}

TEST_F(DuoServiceTest, AContactRemovedOnTheServerGoesAtTheNextInitWithItsChatAndMatch)
{
    startMatch();
    say(ben, contactId, "Hello");
    settle();
    // Kept from before the removal, since the user can no longer be reached through the contact
    // once that is gone.
    const auto user = duo()->user();
    // With real time off the phone does not hear of the removal, so the contact is still there
    // until the next init.
    Kiv::realTime().setEnabled(false);
    auto& server = backend.server();
    server.core.transact([&] { server.contacts.remove(*server::ConnectionId::parse(contactId)); });
    settle();
    ASSERT_TRUE(duo());

    initClient();
    EXPECT_THAT(user->duos(), IsEmpty());
    EXPECT_THAT(Kiv::store().getModelsOfType<KivTextMessage>(), IsEmpty());
    // The first pass looks at memory and the second at what a restart brings back, so a removal
    // that missed the stored copy would show. Ben himself stays known as a user in both.
    for (const bool isRestarted : { false, true }) {
        if (isRestarted)
            restart();
        EXPECT_EQ(duo(), nullptr);
        EXPECT_THAT(Kiv::chatService().getCachedChats(), IsEmpty());
        EXPECT_THAT(Kiv::multiplayerGameService().getCachedGames(), IsEmpty());
        EXPECT_TRUE(Kiv::userService().getCachedUserById(ben.id));
    }
}

TEST_F(DuoServiceTest, BlockingChangesTheListsOnlyOnceTheServerAgrees)
{
    auto& contacts = Kiv::duoService();
    // Fails one call only, so the same request goes through further down.
    failCall("/block");
    awaitError(contacts.blockDuo(duo()));
    EXPECT_THAT(contacts.getCachedDisplayedContactList(), ElementsAre(duo()->user()));
    EXPECT_TRUE(contacts.hasCachedDisplayedContacts());
    // There is one contact, and the argument asks for more than that many.
    EXPECT_FALSE(contacts.hasCachedDisplayedContacts(1));

    await(contacts.blockDuo(duo()));
    // Blocking a blocked contact succeeds at once, without waiting for the server.
    EXPECT_TRUE(contacts.blockDuo(duo()).hasSucceeded());
    // The blocked contact is still among the duos. It is only the displayed list that leaves it
    // out.
    EXPECT_THAT(await(contacts.getDuos(true, true)), ElementsAre(duo()));
    EXPECT_THAT(contacts.getBlockedContactList(), ElementsAre(duo()->user()));
    EXPECT_THAT(contacts.getCachedDisplayedContactList(), IsEmpty());
    EXPECT_FALSE(contacts.hasCachedDisplayedContacts());

    await(contacts.unblockDuo(duo()));
    EXPECT_FALSE(duo()->user()->blocking());
    // `say` returns the server's reply, so no error in it means that Ben can write to Ann again.
    EXPECT_FALSE(flagAt(say(ben, contactId, "Friends again?"), "error"));
}

TEST_F(DuoServiceTest, AUserWithoutANameIsFetchedOncePerLogIn)
{
    const Json record = { { "contactId", "900" }, { "userId", "77" } };
    // The fetched record has no name either, so the user still lacks one afterwards. That is the
    // case in which each new record could set off another fetch.
    backend.replaceAnswers({ "/user/77/get", LocalBackend::ALWAYS }, toJsonText(record));
    backend.setLatency(10);
    const auto countFetches = [&] {
        Kiv::duoService().processDuoData(record);
        wait(1000);
        // The log is never emptied here, so the count adds up: 1, still 1 after the same record
        // again, then 2 once another player has logged in.
        return backend.requests("/user/77/get").size();
    };
    EXPECT_EQ(countFetches(), 1);
    EXPECT_EQ(countFetches(), 1);

    await(Kiv::loginService().logOut());
    signUpHere("cleo");
    EXPECT_EQ(countFetches(), 2);
}

TEST_F(DuoServiceTest, SomebodyWithoutAnAccountIsAPendingUserUntilTheRecordNamesOne)
{
    auto& contacts = Kiv::duoService();
    const auto invited = await(contacts.createDuoFromId("email_dora@example.com"));
    const auto pending = invited->user();
    // The id is made on the phone by putting "pending_" before the given one, and the request
    // check below shows that it never reaches the server.
    EXPECT_EQ(pending->id(), "pending_email_dora@example.com");
    EXPECT_EQ(pending->defaultDuo(), invited);
    EXPECT_EQ(Kiv::userService().getCachedUserByEmail("dora@example.com"), pending);
    EXPECT_THAT(backend.requests("pending_"), IsEmpty());

    // Now the record names Ben, so the contact moves from the pending user to him. The email is
    // cleared, the identifier "facebookId_5" gives his profile the id 5, and his earlier contact
    // stays the default.
    contacts.processDuoData({ { "id", invited->id() }, { "userId", ben.id }, { "viaUserIdentifier", "facebookId_5" } });
    EXPECT_EQ(invited->email(), "");
    EXPECT_EQ(invited->user()->profile()->facebookID(), "5");
    EXPECT_EQ(invited->user()->defaultDuo(), duo());

    contacts.deleteDuo(invited->id());
    EXPECT_THAT(pending->duos(), IsEmpty());
    settle();
    restart();
    EXPECT_TRUE(duo()) << "a row still referred to the removed contact, and the cache was thrown away";
}

TEST_F(DuoServiceTest, SuggestionsSignalOnlyTheirChanges)
{
    auto& contacts = Kiv::duoService();
    // Set before the listeners are added, so the list of signals heard starts with the first
    // fetch.
    contacts.setSuggestedContactsCount(0);
    std::vector<std::string> heard;
    contacts.updatedSuggestedContacts.add(
        this, [&](const DuoService::Users& users) { heard.push_back("list " + std::to_string(users.size())); });
    contacts.updatedSuggestedContactsCount.add(
        this, [&](int count) { heard.push_back("count " + std::to_string(count)); });
    backend.replaceAnswers({ "/suggestion/list", 2 }, R"({"suggested": {"7": {}, "8": {}, "9": {}}})");
    backend.replaceAnswers({ "/suggestion/7/delete" }, R"({"suggested": {"10": {}, "9": {}, "8": {}}})");

    const auto first = await(contacts.fetchSuggestedContacts());
    await(contacts.fetchSuggestedContacts());
    await(contacts.ignoreSuggestedContact(first.at(0)));
    contacts.removeSuggestedContact(first.at(1));
    // The first fetch gives "list 3" and "count 3", and the identical second one nothing. Ignoring
    // 7 brings in 10, so the list changes but not its size. Removing 8 then gives "count 2" and
    // "list 2".
    EXPECT_THAT(heard, ElementsAre("list 3", "count 3", "list 3", "count 2", "list 2"));
    // The last answer lists 10 before 9, but a suggestion already known keeps its place and the
    // new one goes to the end.
    EXPECT_THAT(mapped(contacts.suggestedContacts(), &KivUser::id), ElementsAre("9", "10"));
    EXPECT_EQ(awaitError(contacts.ignoreSuggestedContact(first.at(0))), "NOT_A_SUGGESTED_CONTACT");

    await(Kiv::loginService().logOut());
    EXPECT_THAT(contacts.suggestedContacts(), IsEmpty());
}

}

}
