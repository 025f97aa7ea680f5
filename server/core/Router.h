#pragma once

#include "server/core/Call.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ombrix::server {

enum class Access {
    Public,
    /// The handler runs only for a request with a valid token.
    Private,
};

struct Route {
    /// Segments are literal, or `{name}` for any one segment; a last `{name...}` takes all that remain.
    std::string pattern;
    Access access;
    bool takesGet;
    bool takesPost;
    std::function<Response(const Call&)> handler;
};

/// The table of routes. Where several patterns fit a path, the one with the fewest variables wins.
class Router {
public:
    using ApiHandler = std::function<Json(const Call&)>;
    using PageHandler = std::function<Response(const Call&)>;

    struct Match {
        const Route* route;
        Call::Values pathValues;
    };

    /// A call under "/api", by POST or GET, that answers with a JSON object.
    void api(Access access, std::string_view pattern, ApiHandler handler);

    /// A route outside "/api", which makes its whole response.
    void get(std::string pattern, PageHandler handler);
    void post(std::string pattern, PageHandler handler);

    /// A path with a segment that is "." or "..", or that decodes to hold a "/", matches nothing.
    std::optional<Match> match(std::string_view method, std::string_view path) const;

    const std::vector<Route>& routes() const { return _routes; }

private:
    std::vector<Route> _routes;
};

/// The answer of a call that has nothing to tell but its success.
inline Json success()
{
    return { { "success", true } };
}

}
