#pragma once

#include "server/core/Core.h"

namespace ombrix::server {

inline constexpr std::string_view GAME_APP_ID = "Ombrix";

/// The apps of the family whose back-ends this server plays: the game, and the messaging companion.
class Apps {
public:
    explicit Apps(Core& core);

    /// Every app's record, by app id.
    Json records() const;

private:
    Json get(const Call& call) const;

    Core& _core;
};

}
