#pragma once

#include "server/core/Core.h"

namespace ombrix::server {

struct Mail {
    std::string to;
    std::string subject;
    std::string body;
};

/// Stands in for a mail service: each mail becomes a numbered `.eml` file in the data folder's `outbox`.
class Outbox {
public:
    explicit Outbox(Core& core);

    /// Fails with "TOO_MANY_EMAILS" when the address has had too many within the hour. A file cannot be rolled back,
    /// so send after the last step that may refuse the request.
    void send(const Mail& mail);

    /// The whole text of each mail to an address, oldest first.
    std::vector<std::string> mailsTo(std::string_view address) const;

private:
    std::filesystem::path fileOf(std::int64_t mailNumber) const;

    Core& _core;
};

}
