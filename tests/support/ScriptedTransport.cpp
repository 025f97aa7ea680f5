/*
 * Records each transfer that starts and posts the scripted answers whose path ends its address.
 * respond() then plays headers, body and end in that order, while the other methods read the
 * record back.
 */
#include "support/ScriptedTransport.h"

#include "base/Lists.h"

namespace ombrix {

void ScriptedTransport::respond(const Ref<HttpTransfer>& transfer, std::string_view body, int status)
{
    transfer->receiveHeaders(status, body.size());
    transfer->receiveBytes(body);
    transfer->finish();
}

std::vector<Ref<HttpTransfer>> ScriptedTransport::sent(std::string_view path) const
{
    return filtered(_sent, [path](const Ref<HttpTransfer>& each) { return each->request().url.ends_with(path); });
}

Ref<HttpTransfer> ScriptedTransport::last(std::string_view path) const
{
    const auto transfers = sent(path);
    if (transfers.empty())
        throw std::runtime_error("No request was sent to ..." + std::string(path));
    return transfers.back();
}

Json ScriptedTransport::lastFields(std::string_view path) const
{
    auto fields = Json::object();
    for (const auto& [name, value] : last(path)->request().fields)
        fields[name] = value;
    return fields;
}

void ScriptedTransport::start(const Ref<HttpTransfer>& transfer)
{
    _sent.push_back(transfer);
    for (const auto& [path, body] : _answers) {
        // Posted, so that start() returns before the transfer ends. The body is copied, so a later
        // answer() cannot change a reply already on its way.
        if (transfer->request().url.ends_with(path))
            EventLoop::instance().post([transfer, body = body] { respond(transfer, body); });
    }
}

}
