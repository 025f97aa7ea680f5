/*
 * Drives group connections from both ends: first the client's own GroupService calls, then raw
 * requests made as another member, whose effects reach the client by push. In both cases the
 * checks compare cached KivGroup objects, their users, topics and chats with what the server was
 * told. The player on this phone is ann, so Kiv::me() is her user, and duo() is her contact with
 * ben.
 */
#include "ContactFixture.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/chat/KivChat.h"
#include "kivsdk/services/connection/KivConnection.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/connection/group/KivGroup.h"

#include "kivsdk/services/chat/ChatService.h"
#include "kivsdk/services/chat/messages/KivEventMessage.h"
#include "kivsdk/services/chat/messages/KivTextMessage.h"
#include "kivsdk/services/connection/group/GroupService.h"

namespace ombrix {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

using GroupServiceTest = ContactFixture;

TEST_F(GroupServiceTest, CreatesExtendsRenamesAndLeavesAGroup)
{
    auto& groups = Kiv::groupService();
    const auto other = duo()->user();
    // Without users the returned future has already failed, so nothing is awaited here.
    EXPECT_TRUE(groups.createGroup().hasFailed());
    // The user with the pending id is dropped with one log entry, and the group is still made with
    // the remaining user.
    const auto group = await(groups.createGroup({ other, make<KivUser>("pending_email_x@example.com") }, {}, "Trip"));
    EXPECT_EQ(countLogged("users must be .isKivUser == true"), 1);
    EXPECT_THAT(group->users(), ElementsAre(Kiv::me(), other));
    // The lookup ignores the order of the users but wants the whole set: leaving out Kiv::me()
    // finds nothing.
    EXPECT_EQ(groups.getCachedGroupWithUsers({ other, Kiv::me() }), group);
    EXPECT_EQ(groups.getCachedGroupWithUsers({ other }), nullptr);

    // An invited address counts as a member at once, so two users and one invitation make 3.
    await(groups.inviteUsersAndIdsToGroup(group, {}, { "email_dora@example.com" }));
    EXPECT_EQ(group->memberCount(), 3);
    await(Kiv::chatService().sendMessage(KivTextMessage::createForSending(group->chat(), "Pack!")));

    // The topic is checked before the await because it changes locally, ahead of the server's
    // answer.
    const auto renamed = groups.updateTopicForGroup(group, "Voyage");
    EXPECT_EQ(group->topic(), "Voyage");
    await(renamed);
    EXPECT_EQ(member(succeed(ben, "/group/list"), "groups", group->id(), "topic"), "Voyage");
    EXPECT_THAT(await(groups.getGroups()), ElementsAre(group));

    // Leaving drops the group's chat along with the group; only the chat of the duo stays cached.
    await(groups.leaveGroup(group));
    EXPECT_THAT(groups.getCachedGroups(), IsEmpty());
    EXPECT_THAT(Kiv::chatService().getCachedChats(), ElementsAre(duo()->chat()));
}

TEST_F(GroupServiceTest, AnotherMemberFollowsByPush)
{
    std::vector<std::string> topics;
    // Added before the group exists, so that its first topic is heard as well: "Trip", then
    // "Voyage".
    Kiv::groupService().groupTopicChanged.add(
        this, [&](const Ref<KivGroup>& group) { topics.push_back(group->topic()); });
    const Json created = succeed(ben, "/group/create", { { "userIds", Json::array({ ann.id }) }, { "topic", "Trip" } });
    const auto id = textAt(member(created, "group"), "groupId");
    settle();
    const auto group = Kiv::groupService().getCachedGroupById(id);
    ASSERT_TRUE(group);
    EXPECT_THAT(group->users(), SizeIs(2));
    EXPECT_THAT(Kiv::chatService().getCachedDisplayedChatConnections(), ElementsAre(group));

    succeed(ben, "/group/" + id + "/update", { { "topic", "Voyage" } });
    succeed(ben, "/group/" + id + "/leave");
    settle();
    EXPECT_THAT(topics, ElementsAre("Trip", "Voyage"));
    EXPECT_THAT(group->users(), ElementsAre(Kiv::me()));
    const auto event = as<KivEventMessage>(group->chat()->latestMessage());
    ASSERT_TRUE(event);
    EXPECT_EQ(event->eventType(), KivEventMessage::EVENT_TYPE_LEAVE_GROUP);
    EXPECT_THAT(event->usersNames(), ElementsAre("ben"));

    restart();
    initClient();
    ASSERT_THAT(Kiv::groupService().getCachedGroupsWithUsers({ Kiv::me() }), SizeIs(1));
    // Sent as a raw request, not through leaveGroup(), so the client learns of its own departure
    // by push.
    succeed(ann, "/group/" + id + "/leave");
    settle();
    EXPECT_THAT(Kiv::groupService().getCachedGroups(), IsEmpty());
}

TEST_F(GroupServiceTest, ALoneMemberWithoutATopicGetsAPlaceholder)
{
    auto& groups = Kiv::groupService();
    // Only "groupId" identifies a group; a record with a plain "id" yields null.
    EXPECT_EQ(groups.processGroupData({ { "id", "5" } }), nullptr);
    const auto group = groups.processGroupData({ { "groupId", "5" }, { "userIds", Json::array({ ann.id, ben.id }) } });
    EXPECT_EQ(group->topic(), "");
    // The same groupId updates the object that the test already holds, and with ann alone its
    // empty topic reads as the placeholder.
    groups.processGroupData({ { "groupId", "5" }, { "userIds", Json::array({ ann.id }) } });
    EXPECT_EQ(group->topic(), "No Chat Members");
}

}

}
