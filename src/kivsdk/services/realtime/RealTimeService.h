#pragma once

#include "base/Future.h"
#include "base/Scope.h"

#include <map>

namespace ombrix {

class PubSubClient;

/// The library's end of the server's push channel. It hands each member of a message to the service that owns that kind
/// of record, and then releases their signals together.
class RealTimeService : public Singleton<RealTimeService> {
public:
    RealTimeService();

    /// At first true. While false, messages are dropped.
    bool enabled() const { return _isEnabled; }
    void setEnabled(bool isEnabled);

    bool isRunning() const { return _isRunning; }

    // Library-internal. A second registration under a name replaces the first.

    /// `process` takes the record that a message holds under `name`.
    template<class Self, class Function>
    void registerProcessor(const std::string& name, Self* owner, Function process)
    {
        unregisterProcessor(name);
        _processors[name].add(owner, std::move(process));
    }

    /// `remove` takes each id that a message lists under "delete" and `name`.
    template<class Self, class Function>
    void registerDeleter(const std::string& name, Self* owner, Function remove)
    {
        unregisterDeleter(name);
        _deleters[name].add(owner, std::move(remove));
    }

    void unregisterProcessor(const std::string& name) { _processors[name].removeAll(); }
    void unregisterDeleter(const std::string& name) { _deleters[name].removeAll(); }

    /// Follows the channels that the back-end names in "subscribeKey" and "channelNames".
    void init(const Json& channel);

    /// Asks the back-end for those.
    Future<Unit> getRealTimeToken();

private:
    void init() override;
    void disable();
    void processMessage(const Json& message);

    bool _isEnabled = true;
    bool _isRunning = false;
    Json _channelData;
    std::string _subscribeKey;
    std::vector<std::string> _channelNames;
    Ref<PubSubClient> _client;
    std::map<std::string, Signal<Json>> _processors;
    std::map<std::string, Signal<std::string>> _deleters;
};

}
