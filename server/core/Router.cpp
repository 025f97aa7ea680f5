/*
 * Keeps a list of routes and picks the one that answers a request. match decodes the path into
 * segments once, then tries them against the pattern of each route that takes the method, and
 * keeps the fit with the fewest variables. It does not look at a route's access, which is left to
 * its caller. A Match points into the list, so adding a route can leave an earlier Match dangling.
 */
#include "server/core/Router.h"

#include "base/Text.h"
#include "base/Url.h"

#include <algorithm>

namespace ombrix::server {

namespace {

constexpr std::string_view REST_MARK = "...}";

std::optional<std::vector<std::string>> decodedSegments(std::string_view path)
{
    // Splitting comes before decoding, so an encoded slash cannot add a segment: "a%2Fb" stays one
    // segment and is refused below.
    std::vector<std::string> segments = split(path, "/");
    for (std::string& segment : segments) {
        segment = decodeUrlComponent(segment);
        // The explicit length of 2 keeps the NUL in the search set; a plain literal would end
        // before it.
        if (segment == "." || segment == ".." || segment.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
            return std::nullopt;
    }
    return segments;
}

std::optional<Call::Values> fit(std::string_view pattern, const std::vector<std::string>& segments)
{
    Call::Values values;
    auto segment = segments.begin();
    for (const std::string& expected : split(pattern, "/")) {
        // This check comes before the rest mark is looked at, so "{name...}" needs at least one
        // segment to take.
        if (segment == segments.end())
            return std::nullopt;
        if (expected.ends_with(REST_MARK)) {
            // For "{path...}" the length is 9, and 9 - 1 - 4 = 4 characters from index 1 give
            // "path".
            values[expected.substr(1, expected.size() - 1 - REST_MARK.size())] = join({ segment, segments.end() }, "/");
            return values;
        }
        if (expected.starts_with('{'))
            values[expected.substr(1, expected.size() - 2)] = *segment;
        else if (expected != *segment)
            return std::nullopt;
        ++segment;
    }
    // Segments left over mean that the path is longer than the pattern, which is no fit.
    return segment == segments.end() ? std::optional(values) : std::nullopt;
}

}

void Router::api(Access access, std::string_view pattern, ApiHandler handler)
{
    _routes.push_back({
        .pattern = "/api" + std::string(pattern),
        .access = access,
        .takesGet = true,
        .takesPost = true,
        .handler = [handler = std::move(handler)](const Call& call) { return Response::json(handler(call)); },
    });
}

void Router::get(std::string pattern, PageHandler handler)
{
    _routes.push_back({ std::move(pattern), Access::Public, true, false, std::move(handler) });
}

void Router::post(std::string pattern, PageHandler handler)
{
    _routes.push_back({ std::move(pattern), Access::Public, false, true, std::move(handler) });
}

std::optional<Router::Match> Router::match(std::string_view method, std::string_view path) const
{
    const auto segments = decodedSegments(path);
    if (!segments)
        return std::nullopt;

    std::optional<Match> best;
    for (const Route& route : _routes) {
        if (!(method == "GET" && route.takesGet) && !(method == "POST" && route.takesPost))
            continue;
        auto values = fit(route.pattern, *segments);
        // The strict comparison lets the route added first win a tie. A literal "/a/b" has 0
        // values and so beats "/a/{x}" with 1, whatever their order.
        if (values && (!best || values->size() < best->pathValues.size()))
            best = Match { &route, *std::move(values) };
    }
    return best;
}

}
