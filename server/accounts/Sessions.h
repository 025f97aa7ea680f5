#pragma once

#include "server/core/Core.h"

namespace ombrix::server {

/// The tokens of logged-in clients, stored as digests.
class Sessions {
public:
    explicit Sessions(Core& core);

    std::string open(UserId user);
    void close(std::string_view token);
    /// Logs the user out everywhere, except where the kept token is in use.
    void closeAll(UserId user, std::string_view keptToken = "");

private:
    Core& _core;
};

}
