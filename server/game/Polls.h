#pragma once

#include "server/core/Core.h"

namespace ombrix::server {

/// The poll cards of the messaging companion, to which a chat message can point. The game only shows them.
class Polls {
public:
    explicit Polls(Core& core);

    /// Does what the companion would. A card has "question" and "answers" ("A" and "B"), each with its "text".
    void save(std::string_view id, const Json& card);

private:
    Json get(const Call& call) const;

    Core& _core;
};

}
