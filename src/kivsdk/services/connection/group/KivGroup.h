#pragma once

#include "kivsdk/services/connection/KivConnection.h"

namespace ombrix {

class KivUser;

/// Several people who share a chat.
class KivGroup : public KivConnection {
public:
    using KivConnection::KivConnection;

    static const ModelKind& modelKind();
    const ModelKind& kind() const override { return modelKind(); }

    /// The group's name.
    const std::string& topic() const { return _topic; }
    bool isPublic() const { return _isPublic; }
    const std::string& pictureUrl() const { return _pictureUrl; }
    int nbSenders() const { return _nbSenders; }

    /// What the player may do.
    bool canAddMembers() const { return _canAddMembers; }
    bool canSetNotifSetting() const { return _canSetNotifSetting; }
    bool canEditTopic() const { return _canEditTopic; }

    /// The members with an account, the player among them.
    std::vector<Ref<KivUser>> users() const { return _users; }

    /// Those who were invited and have no account.
    std::vector<std::string> pendingIdentifiers() const { return _pendingIdentifiers; }
    int memberCount() const { return static_cast<int>(_users.size() + _pendingIdentifiers.size()); }

    std::string _topic;
    bool _canAddMembers = false;
    bool _canSetNotifSetting = false;
    bool _canEditTopic = false;
    bool _isPublic = false;
    std::string _pictureUrl;
    int _nbSenders = 0;
    std::vector<Ref<KivUser>> _users;
    std::vector<std::string> _pendingIdentifiers;
};

}
