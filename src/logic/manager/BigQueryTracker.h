#pragma once

#include "base/Json.h"

namespace ombrix {

/// Collects events for the server and sends them in batches. A batch that does not arrive is lost.
class BigQueryTracker {
public:
    static constexpr std::size_t MAX_BATCH_ITEMS = 10;

    /// `time` is in seconds since the epoch. An event whose fields are null is dropped; an empty object will do.
    void queueEvent(std::string_view name, const Json& fields, double time);

    /// Sends the batch, even an empty one.
    void flushEventQueue();

private:
    Json _batch = Json::array();
};

}
