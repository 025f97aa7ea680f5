#pragma once

#include "loopback/LocalBackend.h"
#include "server/core/Http.h"
#include "support/PlatformTest.h"

namespace ombrix {

/// An account that a test plays by calling the server directly, past the app and its network.
struct Player {
    std::string id;
    std::string token;
    std::string email = {};
};

/// A phone whose HTTP requests reach a real server in the same process. The server outlasts restart() and
/// switchProfile(). Include "server/Server.h" to reach its modules through `backend.server()`.
class BackendTest : public PlatformTest {
protected:
    BackendTest();

    void installServices(Scope& scope) override;

    /// The server's immediate answer to any request.
    server::Response request(server::Request request);

    /// Posts to a path under "/api" without a token. `fields` are encoded as a client would.
    Json call(std::string_view path, const Json& fields = Json::object());
    Json call(const Player& player, std::string_view path, Json fields = Json::object());

    /// The same where an error would be the test's own mistake: it ends the test.
    Json succeed(const Player& player, std::string_view path, Json fields = Json::object());

    /// A new account with that user name and the address NAME@example.com.
    Player signUp(const std::string& name);

    /// The id of the two players' contact, which is made if need be.
    std::string connect(const Player& player, const std::string& otherId);

    /// Sends a text to the chat of a contact, and returns the answer.
    Json say(const Player& sender, const std::string& contactId, const std::string& text);

    /// A person on the social network, whose last name is "Tester". Returns an access token of theirs.
    std::string addSocialIdentity(const std::string& socialId, const std::string& firstName);

    /// The token in the link of the latest mail to an address.
    std::string mailedToken(const std::string& email);

    /// The code in the latest text message to a phone number.
    std::string textedCode(const std::string& number);

    /// Asks for a reset mail and fills in the page behind its link, which logs the account out everywhere.
    void resetPassword(const std::string& email, const std::string& password);

    LocalBackend backend;
};

}
