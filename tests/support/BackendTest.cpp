/*
 * Gives a test a real server in its own process and short ways to act on it as a player. call()
 * adds the player's token, succeed() turns an error into an exception, and the helpers for
 * accounts and contacts build on these. Mails and text messages are read back from the server's
 * outbox.
 */
#include "support/BackendTest.h"

#include "base/Text.h"
#include "server/Server.h"
#include "server/accounts/PasswordPage.h"

namespace ombrix {

// A fault inside the server is recorded as a failure of the test, even if the test does not look
// at the answer.
BackendTest::BackendTest()
    : backend({
        .dataDirectory = directory.path() / "server",
        .bucketDirectory = assetsDirectory() / "test-bucket",
        .passwordCost = server::CHEAPEST_PASSWORD_COST,
        .syncsToDisk = false,
        .logFault = [](std::string_view fault) { ADD_FAILURE() << "The server failed at " << fault; },
    })
{
}

void BackendTest::installServices(Scope& scope)
{
    PlatformTest::installServices(scope);
    backend.connect(scope);
}

server::Response BackendTest::request(server::Request request)
{
    return backend.request(std::move(request));
}

Json BackendTest::call(std::string_view path, const Json& fields)
{
    return backend.call(path, fields);
}

Json BackendTest::call(const Player& player, std::string_view path, Json fields)
{
    // A player given as {} sends an empty token, which is how succeed() reaches routes that need
    // no log-in.
    fields["authToken"] = player.token;
    return call(path, fields);
}

Json BackendTest::succeed(const Player& player, std::string_view path, Json fields)
{
    Json answer = call(player, path, std::move(fields));
    // An exception ends the test from inside nested helpers, whereas a failed ASSERT would only
    // leave the function it stands in.
    if (flagAt(answer, "error"))
        throw std::runtime_error(fmt::format("{} failed: {}", path, textAt(answer, "error")));
    return answer;
}

Player BackendTest::signUp(const std::string& name)
{
    const std::string email = name + "@example.com";
    // The account is made from the address alone. The user name takes a second request, which
    // needs the id and token from the first.
    const Json me = succeed({}, "/user/account/create", { { "email", email } });
    const Player player = { textAt(me, "userId"), textAt(me, "authToken"), email };
    succeed(player, "/user/" + player.id + "/update", { { "username", name } });
    return player;
}

std::string BackendTest::connect(const Player& player, const std::string& otherId)
{
    return textAt(succeed(player, "/user/" + otherId + "/get"), "contactId");
}

Json BackendTest::say(const Player& sender, const std::string& contactId, const std::string& text)
{
    return call(sender, "/contact/id/" + contactId + "/message/send", { { "type", "text" }, { "data", text } });
}

std::string BackendTest::addSocialIdentity(const std::string& socialId, const std::string& firstName)
{
    auto& identities = backend.server().socialIdentities;
    identities.save({ socialId, firstName, "Tester" });
    return identities.issueToken(socialId);
}

std::string BackendTest::mailedToken(const std::string& email)
{
    constexpr std::string_view MARK = "token=";
    const auto mails = backend.server().outbox.mailsTo(email);
    if (mails.empty())
        throw std::runtime_error("No mail went to " + email);
    // The token runs from the mark to the end of its line, so "token=abc\r\n" gives "abc".
    const std::string rest = mails.back().substr(mails.back().find(MARK) + MARK.size());
    return rest.substr(0, rest.find('\r'));
}

std::string BackendTest::textedCode(const std::string& number)
{
    // Text messages land in the same outbox under an address made from the number. The code is the
    // last word, so "Your code is 1234" gives "1234".
    const auto mails = backend.server().outbox.mailsTo(number + "@sms.invalid");
    if (mails.empty())
        throw std::runtime_error("No text message went to " + number);
    return trim(split(mails.back(), " ").back());
}

void BackendTest::resetPassword(const std::string& email, const std::string& password)
{
    // This comes first, because it puts the mail with the token in the outbox.
    succeed({}, "/user/account/password/reset", { { "email", email } });
    const std::string form = encodeForm({ { "token", mailedToken(email) }, { "password", password } });
    const auto page = request({ .target = std::string(server::password_page::PATH), .body = form });
    if (page.status != 200)
        throw std::runtime_error("The password page refused: " + page.body);
}

}
