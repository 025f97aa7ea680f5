/*
 * Accounts, contacts, messages and matches are made by calls on the backend in this process. These
 * calls go through succeed(), which adds the caller's token and turns an answer that carries an
 * error into an exception. Ids taken from one answer become part of the next path, so an account
 * has to exist before it can be connected, write or play.
 */
#include "bench/Seeds.h"

#include "kivsdk/core/Kiv.h"
#include "kivsdk/services/account/KivMe.h"
#include "loopback/LocalBackend.h"
#include "platform/Clock.h"

#include <fmt/format.h>

#include <cmath>

namespace ombrix::bench {

Seeds::Seeds(LocalBackend& backend)
    : _backend(backend)
{
}

Json Seeds::succeed(const Account& account, std::string_view path, Json fields)
{
    // An empty token leaves the field out, as when signUp() creates an account that has none yet.
    if (!account.token.empty())
        fields["authToken"] = account.token;
    Json answer = _backend.call(path, fields);
    if (flagAt(answer, "error"))
        throw std::runtime_error(std::string(path) + " failed: " + textAt(answer, "error"));
    return answer;
}

Account Seeds::signUp(const std::string& name)
{
    const Json me = succeed({}, "/user/account/create", { { "email", name + "@example.com" } });
    const Account account { textAt(me, "userId"), textAt(me, "authToken") };
    succeed(account, "/user/" + account.id + "/update", { { "username", name } });
    return account;
}

Account Seeds::me()
{
    return { Kiv::me()->id(), Kiv::authToken() };
}

std::string Seeds::connect(const Account& player, const Account& other)
{
    return textAt(succeed(player, "/user/" + other.id + "/get"), "contactId");
}

void Seeds::say(const Account& sender, const std::string& contactId, const std::string& text)
{
    succeed(sender, "/contact/id/" + contactId + "/message/send", { { "type", "text" }, { "data", text } });
}

void Seeds::startMatch(const Account& player, const std::string& opponentName)
{
    // The counter keeps opponents with the same base name apart: "bot" asked for twice gives
    // "bot1" and "bot2".
    const auto opponent = signUp(opponentName + std::to_string(++_matchCount));
    succeed(player, "/game/update",
        { { "connectionId", connect(opponent, player) }, { "state", "turn_" + player.id },
            { "data", { { "createdAt", std::floor(Clock::instance().nowInSeconds()) } } } });
}

const std::vector<Account>& Seeds::accounts(std::size_t count)
{
    // Only the shortfall is made: a request for 3 and then one for 5 sign up contact00000 to
    // contact00002, then contact00003 and contact00004.
    while (_accounts.size() < count)
        _accounts.push_back(signUp(fmt::format("contact{:05}", _accounts.size())));
    return _accounts;
}

}
