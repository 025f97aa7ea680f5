/*
 * Sends a request and settles a future with the JSON object that comes back.
 */
#include "phone/ServerCall.h"

#include "platform/Http.h"

namespace ombrix {

Future<Json> callServer(const std::string& url, const std::string& method, FormFields fields)
{
    const TriggerFuture<Json> answer;
    const auto transfer = HttpTransport::instance().send({ .url = url, .method = method, .fields = std::move(fields) });
    // The listener holds a bare pointer, since a counted one inside the transfer's own signal
    // would keep the transfer alive.
    transfer->completed.add(transfer.get(), [answer, transfer = transfer.get()] {
        const auto value = parseJson(transfer->body());
        if (value && value->is_object())
            answer.complete(*value);
        else
            answer.fail();
    });
    transfer->failed.add(transfer.get(), [answer] { answer.fail(); });
    return answer;
}

}
