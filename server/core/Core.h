#pragma once

#include "server/core/Database.h"
#include "server/core/Hook.h"
#include "server/core/Options.h"
#include "server/core/Router.h"

#include <chrono>
#include <map>
#include <set>

namespace ombrix::server {

/// Turns a request into a response, with no sockets and no clock of its own, on one thread. Each request runs in one
/// transaction, committed before the answer leaves. Modules add their tables and routes to it when they are built.
class Core {
public:
    using Reply = std::function<void(Response)>;
    /// Names a parked request.
    enum class Ticket : std::uint64_t {};
    using Authenticator = std::function<std::optional<UserId>(std::string_view token)>;

    static constexpr std::size_t LARGEST_BODY = 1 << 20;
    static constexpr std::size_t MOST_PARKED = 512;
    static constexpr std::chrono::seconds LONGEST_WAIT { 25 };

    explicit Core(Options options);

    /// Calls `reply` exactly once: before returning, or later when the request is a long-poll with nothing to tell
    /// yet. Then the result is a ticket, which the caller hands to `release` once `LONGEST_WAIT` has passed or its
    /// client has gone.
    std::optional<Ticket> handle(Request request, Reply reply);
    /// Answers a parked request with "nothing yet". Does nothing when it has been answered meanwhile.
    void release(Ticket ticket);

    const Options& options() const { return _options; }
    /// Seconds since the epoch.
    double now() const { return _options.clock(); }
    Database& db() { return _database; }
    Router& router() { return _router; }

    /// Sets who decides whose "authToken" a request carries.
    void setAuthenticator(Authenticator authenticator) { _authenticator = std::move(authenticator); }

    /// Runs the requests parked on a topic again, once the current request is over.
    void wake(std::string topic);

    /// Gives work that no request asked for (administration, a test's set-up) a request's transaction and wake-ups.
    void transact(const std::function<void()>& work);

private:
    struct Parked {
        Request request;
        Reply reply;
        Response nothingYet;
    };

    Response respond(const Request& request);
    Response dispatch(const Request& request, const Router::Match& match);
    void resumeWoken();

    Options _options;
    Database _database;
    Router _router;
    Authenticator _authenticator;
    std::map<Ticket, Parked> _parked;
    std::set<std::string> _wokenTopics;
    std::uint64_t _ticketCount = 0;
};

}
