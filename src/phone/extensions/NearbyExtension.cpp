/*
 * Runs two independent activities against the server, each with its own timer: one renews an
 * advertisement, the other looks for peers. The form fields double as state, as an empty
 * _advertisement or _search means that the activity is stopped. Requests go out through post, and
 * the answers to look return to onPeers.
 */
#include "phone/extensions/NearbyExtension.h"

#include "platform/Http.h"
#include "platform/Secrets.h"
#include "platform/Settings.h"

namespace ombrix {

namespace nearby = extension::nearby;

NearbyExtension::NearbyExtension()
{
    define(this, nearby::START_ASSISTANT, &NearbyExtension::startAssistant);
    define(this, nearby::STOP_ASSISTANT, &NearbyExtension::stopAssistant);
    define(this, nearby::START_DISCOVERY, &NearbyExtension::startDiscovery);
    define(this, nearby::STOP_DISCOVERY, &NearbyExtension::stopDiscovery);
    _renewal.tick.add(this, &NearbyExtension::advertise);
    _looking.tick.add(this, &NearbyExtension::look);
}

void NearbyExtension::startAssistant(const Json& arguments)
{
    // An earlier advertisement must be withdrawn before its key is overwritten, as the withdrawal
    // names it by that key.
    stopAssistant();
    _advertisement = {
        { "advertiser", Secrets::instance().newKey() },
        { "serviceType", textArgument(arguments, 0) },
        { "peerName", textArgument(arguments, 1) },
    };
    advertise();
    _renewal.start();
}

void NearbyExtension::stopAssistant()
{
    if (_advertisement.empty())
        return;
    _renewal.stop();
    // Sends only the first field, so "advertiser" must stay first in startAssistant's list.
    post("/nearby/withdraw", { _advertisement.front() });
    _advertisement.clear();
}

void NearbyExtension::startDiscovery(const Json& arguments)
{
    _search = { { "serviceType", textArgument(arguments, 0) }, { "peerName", textArgument(arguments, 1) } };
    _found.clear();
    look();
    _looking.start();
}

void NearbyExtension::stopDiscovery()
{
    _looking.stop();
    _search.clear();
}

void NearbyExtension::advertise()
{
    post("/nearby/advertise", _advertisement);
}

void NearbyExtension::look()
{
    post("/nearby/peers", _search, &NearbyExtension::onPeers);
}

void NearbyExtension::post(const char* path, FormFields fields, void (NearbyExtension::*onAnswer)(const Json&))
{
    const auto transfer = HttpTransport::instance().send({
        .url = Settings::instance().text("server") + "/api" + path,
        .method = "POST",
        .fields = std::move(fields),
    });
    if (onAnswer) {
        // The handler takes a raw pointer, since a counted one held by the transfer's own signal
        // would form a cycle.
        transfer->completed.add(this, [this, onAnswer, transfer = transfer.get()] {
            (this->*onAnswer)(parseJson(transfer->body()).value_or(Json()));
        });
    }
}

void NearbyExtension::onPeers(const Json& answer)
{
    // An answer can arrive after stopDiscovery has cleared the search, and is then ignored.
    if (_search.empty())
        return;
    for (const Json& peer : member(answer, "peers")) {
        // The insertion succeeds only for a new name, so a peer returned by every look is posted
        // once.
        if (const auto name = toText(peer); !name.empty() && _found.insert(name).second)
            postStatus(nearby::FOUND_PEER, name);
    }
}

}
