#pragma once

#include "base/Future.h"
#include "base/Scope.h"

namespace ombrix {

class KivGroup;
class KivUser;

/// Creates, changes and caches the groups that the player belongs to.
class GroupService : public Singleton<GroupService> {
public:
    using Groups = std::vector<Ref<KivGroup>>;
    using Users = std::vector<Ref<KivUser>>;
    using Identifiers = std::vector<std::string>;

    GroupService();

    Signal<Ref<KivGroup>>& addedGroup();
    Signal<Ref<KivGroup>>& updatedGroup();
    Signal<Ref<KivGroup>>& removedGroup();
    Signal<Ref<KivGroup>>& changedGroup();

    /// A record from the back-end has changed a group's topic.
    Signal<Ref<KivGroup>> groupTopicChanged;

    Groups getCachedGroups() const;
    Ref<KivGroup> getCachedGroupById(const std::string& id) const;

    /// Those that all of these users belong to.
    Groups getCachedGroupsWithUsers(const Users& users) const;

    /// The one that has exactly these members, or null.
    Ref<KivGroup> getCachedGroupWithUsers(const Users& users) const;

    Future<Groups> getGroups();

    /// Both of these fail when they are given nobody.
    Future<Ref<KivGroup>> createGroup(
        const Users& users = {}, const Identifiers& ids = {}, const std::string& topic = {});
    Future<Ref<KivGroup>> inviteUsersAndIdsToGroup(
        const Ref<KivGroup>& group, const Users& users = {}, const Identifiers& ids = {});

    Future<Unit> leaveGroup(const Ref<KivGroup>& group);

    /// The topic shows at once, and stays even if the request fails.
    Future<Ref<KivGroup>> updateTopicForGroup(const Ref<KivGroup>& group, const std::string& topic);

    /// Null for a record without "groupId".
    Ref<KivGroup> processGroupData(const Json& groupData, bool dispatch = false);

    /// Forgets a group that the back-end has deleted.
    void deleteGroup(const std::string& id);

private:
    void init() override;

    Ref<KivGroup> applyAnswer(const Json& answer);
    void applyMembers(const Ref<KivGroup>& group, const Json& userIds);
    void applyTopic(const Ref<KivGroup>& group, const Json& topic);
};

}
