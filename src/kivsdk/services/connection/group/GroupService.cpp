#include "kivsdk/services/connection/group/GroupService.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/core/KivModel.h"
#include "kivsdk/datastore/KivSignalQueue.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/RecordRequest.h"
#include "kivsdk/services/chat/ChatService.h"
#include "kivsdk/services/chat/KivChat.h"
#include "kivsdk/services/connection/group/KivGroup.h"
#include "kivsdk/services/realtime/RealTimeService.h"
#include "kivsdk/services/user/KivUser.h"
#include "kivsdk/services/user/UserService.h"
#include "kivsdk/utils/KivLogger.h"

namespace ombrix {

namespace {

constexpr auto GROUP_PATH = "/group/";
constexpr auto TOPIC_OF_EMPTY_GROUP = "No Chat Members";

Json invitation(const GroupService::Users& users, const GroupService::Identifiers& ids)
{
    Json request = { { "userIds", mapped(users, &KivUser::id) } };
    if (!ids.empty())
        request["identifiers"] = ids;
    return request;
}

}

Signal<Ref<KivGroup>>& GroupService::addedGroup()
{
    return Store::instance().added<KivGroup>();
}

Signal<Ref<KivGroup>>& GroupService::updatedGroup()
{
    return Store::instance().updated<KivGroup>();
}

Signal<Ref<KivGroup>>& GroupService::removedGroup()
{
    return Store::instance().removed<KivGroup>();
}

Signal<Ref<KivGroup>>& GroupService::changedGroup()
{
    return Store::instance().changed<KivGroup>();
}

GroupService::GroupService()
    : Singleton("GroupService should only be accessed via Kiv.groupService")
{
}

void GroupService::init()
{
    Kiv::realTime().registerProcessor("group", this, [this](const Json& record) { processGroupData(record, true); });
    Kiv::realTime().registerDeleter("group", this, [this](const std::string& id) { deleteGroup(id); });
}

GroupService::Groups GroupService::getCachedGroups() const
{
    return Kiv::store().getModelsOfType<KivGroup>();
}

Ref<KivGroup> GroupService::getCachedGroupById(const std::string& id) const
{
    return Kiv::store().getModel<KivGroup>(id);
}

GroupService::Groups GroupService::getCachedGroupsWithUsers(const Users& users) const
{
    return filtered(getCachedGroups(), [&](const Ref<KivGroup>& group) {
        return std::ranges::all_of(users, [&](const Ref<KivUser>& user) { return includes(group->_users, user); });
    });
}

Ref<KivGroup> GroupService::getCachedGroupWithUsers(const Users& users) const
{
    return firstWhere(getCachedGroupsWithUsers(users),
        [&](const Ref<KivGroup>& group) { return group->_users.size() == users.size(); });
}

Future<GroupService::Groups> GroupService::getGroups()
{
    return KivSDKRequest::call("/group/list").map(this, [this](const Json& answer) {
        Kiv::userService().processUsers(answer, "users");
        return Store::processMultipleModelsWithData(
            answer, "groups", [this](const Json& record) { return processGroupData(record); });
    });
}

Future<Ref<KivGroup>> GroupService::createGroup(const Users& users, const Identifiers& ids, const std::string& topic)
{
    if (users.empty() && ids.empty())
        return Future<Ref<KivGroup>>::failed();

    Users withAccount;
    for (const auto& user : users) {
        if (user->isKivUserCreated())
            withAccount.push_back(user);
        else
            KivLogger::error("createGroup", "users must be .isKivUser == true");
    }
    Json request = invitation(withAccount, ids);
    request["topic"] = textOrNull(topic);
    return KivSDKRequest::call("/group/create", request).map(this, [this](const Json& answer) {
        Kiv::userService().processUsers(answer, "users");
        return applyAnswer(answer);
    });
}

Future<Ref<KivGroup>> GroupService::inviteUsersAndIdsToGroup(
    const Ref<KivGroup>& group, const Users& users, const Identifiers& ids)
{
    if (users.empty() && ids.empty())
        return Future<Ref<KivGroup>>::failed();
    return callOnRecord(GROUP_PATH, group->id(), "/add", invitation(users, ids)).map(this, &GroupService::applyAnswer);
}

Future<Unit> GroupService::leaveGroup(const Ref<KivGroup>& group)
{
    return callOnRecord(GROUP_PATH, group->id(), "/leave").map(this, [this, group] { deleteGroup(group->id()); });
}

Future<Ref<KivGroup>> GroupService::updateTopicForGroup(const Ref<KivGroup>& group, const std::string& topic)
{
    group->changeProperty(&KivGroup::_topic, topic);
    Kiv::store().updateModel(group, true);
    return callOnRecord(GROUP_PATH, group->id(), "/update", { { "topic", topic } })
        .map(this, &GroupService::applyAnswer);
}

Ref<KivGroup> GroupService::applyAnswer(const Json& answer)
{
    auto group = processGroupData(member(answer, "group"));
    Kiv::signalQueue().releaseSignalDispatchQueue();
    return group;
}

Ref<KivGroup> GroupService::processGroupData(const Json& groupData, bool dispatch)
{
    const auto id = textAt(groupData, "groupId");
    if (id.empty())
        return nullptr;

    const auto group = Kiv::store().getOrCreateModel<KivGroup>(id);
    group->applyMember(groupData, "isPublic", &KivGroup::_isPublic);
    group->applyMember(groupData, "pictureUrl", &KivGroup::_pictureUrl);
    if (hasMember(groupData, "topic"))
        applyTopic(group, member(groupData, "topic"));
    group->applyMember(groupData, "isArchived", &KivGroup::_isArchived);
    if (hasMember(groupData, "chat"))
        group->changeProperty(&KivGroup::_chat, Kiv::chatService().processChatData(member(groupData, "chat"), group));
    if (hasMember(groupData, "pendingIdentifiers"))
        group->changeIterableProperty(
            &KivGroup::_pendingIdentifiers, toTexts(member(groupData, "pendingIdentifiers")), true);

    const Json& options = member(groupData, "options");
    group->applyMember(options, "canAddMembers", &KivGroup::_canAddMembers);
    group->applyMember(options, "canSetNotifSetting", &KivGroup::_canSetNotifSetting);
    group->applyMember(options, "canEditTopic", &KivGroup::_canEditTopic);

    if (hasMember(groupData, "userIds"))
        applyMembers(group, member(groupData, "userIds"));
    group->applyMember(groupData, "nbSenders", &KivGroup::_nbSenders);
    return Kiv::store().updateModel(group, dispatch);
}

void GroupService::applyMembers(const Ref<KivGroup>& group, const Json& userIds)
{
    Users users;
    for (const Json& userId : elements(userIds)) {
        if (auto user = Kiv::userService().processUserData({ { "userId", userId } }))
            users.push_back(std::move(user));
    }
    group->changeIterableProperty(&KivGroup::_users, users, true);
    if (group->memberCount() == 1 && group->topic().empty())
        applyTopic(group, TOPIC_OF_EMPTY_GROUP);
}

void GroupService::applyTopic(const Ref<KivGroup>& group, const Json& topic)
{
    if (group->changeProperty(&KivGroup::_topic, topic))
        Kiv::signalQueue().queueSignalWithValue(groupTopicChanged, group);
}

void GroupService::deleteGroup(const std::string& id)
{
    if (const auto group = getCachedGroupById(id))
        group->remove();
}

}
