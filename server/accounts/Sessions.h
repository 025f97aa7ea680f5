#pragma once

#include "server/core/Core.h"

namespace ombrix::server {

/// The tokens of logged-in clients, stored as digests.
class Sessions {
public:
    explicit Sessions(Core& core);

    /// Runs with the digest of each session that has ended, by log-out or because its account was logged out
    /// everywhere.
    Hook<const std::string&> ended;

    /// What names a session in the database, so that others can tie their rows to it.
    static std::string digestOf(std::string_view token);

    std::string open(UserId user);
    /// Notes what kind of build of the app holds the session, as its "appBuildKind" says.
    void setBuildKind(std::string_view token, std::string_view kind);
    /// Empty when the session has not said.
    std::string buildKindOf(std::string_view token) const;
    void close(std::string_view token);
    /// Logs the user out everywhere, except where the kept token is in use.
    void closeAll(UserId user, std::string_view keptToken = "");

private:
    Core& _core;
};

}
