/*
 * Keeps a subscription to the back-end's push channels and spreads each message over the
 * registered handlers. getRealTimeToken() passes the back-end's answer to Kiv::client(),
 * init(channel) stores the key and names and subscribes, and processMessage() takes what arrives.
 * The stored channel data outlives a switch-off, so setEnabled() can subscribe again without a new
 * request; logging out forgets it.
 */
#include "kivsdk/services/realtime/RealTimeService.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/datastore/KivSignalQueue.h"
#include "kivsdk/server/KivSDKRequest.h"
#include "kivsdk/services/client/ClientService.h"
#include "kivsdk/services/login/LoginService.h"
#include "kivsdk/utils/KivLogger.h"
#include "platform/PubSubClient.h"
#include "platform/SecretMasking.h"

namespace ombrix {

RealTimeService::RealTimeService()
    : Singleton("RealTimeService should only be accessed by the sdk")
{
}

void RealTimeService::init()
{
    const auto forgetChannel = [this] {
        disable();
        _channelData = nullptr;
    };
    // At once, since the next player can be logged in before the log-out has been answered.
    LoginService::instance().loggingOut.add(this, forgetChannel);
    // A player found here has logged in since, and must keep the channel that came with that
    // login.
    LoginService::instance().loggedOut.add(this, [forgetChannel] {
        if (!Kiv::me())
            forgetChannel();
    });
}

void RealTimeService::setEnabled(bool isEnabled)
{
    _isEnabled = isEnabled;
    // Switching on reuses the remembered channel data if there is any. init() gets a copy because
    // it assigns _channelData itself.
    if (!isEnabled)
        disable();
    else if (_channelData.is_null())
        getRealTimeToken();
    else
        init(Json(_channelData));
}

void RealTimeService::init(const Json& channel)
{
    const bool hasKey = hasMember(channel, "subscribeKey");
    const bool hasNames = hasMember(channel, "channelNames");
    if (!hasKey && !hasNames)
        return disable();

    const auto key = hasKey ? textAt(channel, "subscribeKey") : _subscribeKey;
    const auto names = hasNames ? toTexts(member(channel, "channelNames")) : _channelNames;
    // Order does not count: while running on a and b, a message naming b and a changes nothing.
    if (_isRunning && key == _subscribeKey && std::ranges::is_permutation(names, _channelNames))
        return;

    // A client is built for one key, so a new key drops it and a new one is made below.
    if (std::exchange(_subscribeKey, key) != key)
        _client = nullptr;
    _channelNames = names;
    // Stored before the check below, so that data arriving while disabled is there for
    // setEnabled(true).
    _channelData = channel;
    if (!_isEnabled)
        return;

    if (!_client) {
        _client = make<PubSubClient>(PubSubClient::Config { .subscribeKey = _subscribeKey });
        _client->messageReceived.add(this, &RealTimeService::processMessage);
    }
    _client->subscribe(_channelNames);
    _isRunning = true;
}

Future<Unit> RealTimeService::getRealTimeToken()
{
    return KivSDKRequest::call("/realtime/subscribe").map([](const Json& answer) {
        Kiv::client().applyChannelData(answer);
    });
}

void RealTimeService::disable()
{
    if (_client)
        _client->unsubscribe(_channelNames);
    _isRunning = false;
}

void RealTimeService::processMessage(const Json& message)
{
    if (!_isEnabled || !Kiv::me())
        return;
    KivLogger::info("RealTime Data", maskSecrets(toJsonText(message)));

    // Deletions go first, ahead of the records in the same message.
    for (auto& [name, deleter] : _deleters) {
        for (const auto& id : toTexts(member(message, "delete", name)))
            deleter.dispatch(id);
    }
    for (const auto& [name, record] : entries(message)) {
        if (const auto processor = _processors.find(name); processor != _processors.end())
            processor->second.dispatch(record);
    }
    // Comes after every handler has run, so that listeners find the whole message applied.
    Kiv::signalQueue().releaseSignalDispatchQueue();
}

}
