#pragma once

#include "base/Scope.h"
#include "base/Signal.h"

#include <string>
#include <vector>

namespace ombrix {

class KivUser;

/// Lets players whose devices are close to each other find each other. The assistant advertises the player's user id,
/// and discovery looks for those of others. On a device without the service nothing happens.
class UserLocalDiscoveryController : public Singleton<UserLocalDiscoveryController> {
public:
    /// getFoundOpponent() has grown.
    static Signal<>& NEW_PEER_FOUND() { return instance()._newPeerFound; }

    bool isSupported() const;

    /// Does nothing while the assistant is unavailable.
    void startAssistant();
    void stopAssistant();
    /// The player's setting. A change starts or stops the assistant.
    bool getAssistantAvailability() const { return _isAssistantAvailable; }
    void setAssistantAvailability(bool isAvailable);

    /// Both forget the players found so far.
    void startDiscovery();
    void stopDiscovery();
    /// In the order found, each once.
    std::vector<Ref<KivUser>> getFoundOpponent() const { return _foundPlayers; }

    /// Stops both.
    void clean();

private:
    void onPeerFound(const std::string& userId);
    bool addCachedPlayer(const std::string& userId);

    Signal<> _newPeerFound;
    std::vector<Ref<KivUser>> _foundPlayers;
    bool _isAssistantAvailable = true;
};

}
