#pragma once

#include "server/core/Core.h"

namespace ombrix::server {

/// Keeps the ratings and reports that players send, in the table `feedback`, for whoever runs the server.
class Feedback {
public:
    explicit Feedback(Core& core);

private:
    Json rate(const Call& call);

    Core& _core;
};

}
