#pragma once

#include "base/Json.h"

namespace ombrix {

/// What the social network's invitation dialog reports: a query text under "params", or "request" and "to".
class InvitationAnswer {
public:
    explicit InvitationAnswer(Json answer);

    bool isCancellation() const;

    /// The dialog sent its requests: there is an answer, and it is neither a cancellation nor an error.
    bool isSent() const;

    /// Empty when the answer names no request.
    std::string requestId() const;

    /// The request and its recipients as a query text; nothing unless invitations have gone out.
    std::optional<std::string> friendsText() const;

private:
    Json _answer;
};

}
