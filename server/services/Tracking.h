#pragma once

#include "server/core/Core.h"

namespace ombrix::server {

/// Keeps the latest event batches that clients report, and shortens the links that players share.
class Tracking {
public:
    explicit Tracking(Core& core);

    /// Takes "eventData" with whatever else identifies the batch. The same batch sent again is kept once.
    void record(std::optional<UserId> user, const Json& batch);

    /// The events kept, oldest first.
    std::vector<Json> events() const;

private:
    Json trackBatch(const Call& call);
    Json trackCrossPromotion(const Call& call);
    Json shortenLink(const Call& call);
    Response followLink(const Call& call) const;

    Core& _core;
};

}
