/*
 * Takes a request through routing, authentication and its handler inside one database transaction,
 * then replies or parks it. A response that names topics is kept together with its request and
 * reply until one of the topics is woken, the caller releases it, or newer requests push it out.
 * Handlers only note woken topics; the parked requests run again after the transaction has ended,
 * because each rerun opens its own.
 */
#include "server/core/Core.h"

#include "base/Url.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace ombrix::server {

namespace {

/// The folder holds password hashes and mailed links, so it is its owner's alone.
std::filesystem::path databaseFileIn(const std::filesystem::path& directory)
{
    // The result is true only when the folder was created just now, so an existing one keeps the
    // permissions it has.
    if (std::filesystem::create_directories(directory))
        std::filesystem::permissions(directory, std::filesystem::perms::owner_all);
    return directory / "server.db";
}

std::string_view pathOf(const Request& request)
{
    return std::string_view(request.target).substr(0, request.target.find('?'));
}

Call::Values fieldsOf(const Request& request)
{
    // Skips the question mark. Without a query, "/api/x" would give 7, past its size of 6, where
    // substr throws; the minimum makes the query empty instead.
    const std::size_t queryStart = std::min(pathOf(request).size() + 1, request.target.size());
    Call::Values fields;
    // The body comes second, so its value replaces one of the same name in the query.
    for (const std::string& form : { request.target.substr(queryStart), request.body }) {
        require(static_cast<std::size_t>(std::ranges::count(form, '&')) < Call::MOST_FIELDS);
        for (auto& [name, value] : decodeForm(form))
            fields.insert_or_assign(std::move(name), std::move(value));
    }
    return fields;
}

Response failure(std::string_view code)
{
    return Response::json(ApiError(code).answer());
}

}

Core::Core(Options options)
    : _options(std::move(options))
    , _database(databaseFileIn(_options.dataDirectory), _options.syncsToDisk)
{
}

std::optional<Core::Ticket> Core::handle(Request request, Reply reply)
{
    Response response = respond(request);
    std::optional<Ticket> ticket;
    if (response.awaitedTopics.empty()) {
        reply(std::move(response));
    } else {
        // Tickets count upwards, so the first in the map is the oldest, and it makes room by
        // getting its "nothing yet" answer early.
        if (_parked.size() >= MOST_PARKED)
            release(_parked.begin()->first);
        ticket = Ticket { ++_ticketCount };
        _parked.emplace(*ticket, Parked { std::move(request), std::move(reply), std::move(response) });
    }
    // May already answer the request parked above; its ticket is still returned, and releasing it
    // then does nothing.
    resumeWoken();
    return ticket;
}

void Core::release(Ticket ticket)
{
    // Taking the entry out before replying keeps the reply from being called twice, even if it
    // leads back here.
    if (auto node = _parked.extract(ticket))
        node.mapped().reply(std::move(node.mapped().nothingYet));
}

void Core::wake(std::string topic)
{
    _wokenTopics.insert(std::move(topic));
}

void Core::transact(const std::function<void()>& work)
{
    _database.transact(work);
    resumeWoken();
}

Response Core::respond(const Request& request)
{
    if (request.target.size() + request.body.size() > LARGEST_BODY)
        return failure(errors::INVALID_INPUT);
    const std::string_view path = pathOf(request);
    const auto match = _router.match(request.method, path);
    if (!match)
        return path.starts_with("/api/") ? failure(errors::NOT_FOUND) : Response::notFound();

    try {
        Response response;
        // The response is returned only after the commit, so a commit that fails is answered as a
        // fault and not as a success.
        _database.transact([&] { response = dispatch(request, *match); });
        return response;
    } catch (const ApiError& error) {
        return Response::json(error.answer());
    } catch (const std::exception& fault) {
        if (_options.logFault)
            _options.logFault(fmt::format("{}: {}", match->route->pattern, fault.what()));
        return failure(errors::SERVER_ERROR);
    }
}

Response Core::dispatch(const Request& request, const Router::Match& match)
{
    Call::Values fields = fieldsOf(request);
    const auto token = fields.find("authToken");
    // A token nobody owns counts as no caller, which a public route accepts. Reruns of a parked
    // request come through here too, so its token is checked each time.
    const auto caller = token != fields.end() && _authenticator ? _authenticator(token->second) : std::nullopt;
    require(caller || match.route->access == Access::Public, errors::AUTHENTICATION_FAILED);
    return match.route->handler(Call(request, match.pathValues, std::move(fields), caller));
}

void Core::resumeWoken()
{
    // Emptying the set first lets topics woken during the reruns gather for the next call.
    const auto topics = std::exchange(_wokenTopics, {});
    if (topics.empty())
        return;

    std::vector<Ticket> woken;
    for (const auto& [ticket, parked] : _parked) {
        if (std::ranges::any_of(
                parked.nothingYet.awaitedTopics, [&](const auto& topic) { return topics.contains(topic); }))
            woken.push_back(ticket);
    }
    for (Ticket ticket : woken) {
        // An earlier reply in this loop may have released this ticket, so it is looked up afresh.
        // If there is still nothing to tell, the same entry goes back under the same ticket, which
        // stays valid for the caller.
        auto node = _parked.extract(ticket);
        if (!node)
            continue;
        Response response = respond(node.mapped().request);
        if (response.awaitedTopics.empty())
            node.mapped().reply(std::move(response));
        else
            _parked.insert(std::move(node));
    }
}

}
