#pragma once

#include "logic/controller/SessionController.h"
#include "logic/proxy/UserProxy.h"
#include "support/GameTest.h"

namespace ombrix {

/// For the tests of what belongs to one player: the session, the record, the wallet, souvenirs and badges.
class PlayerTest : public GameTest {
protected:
    static constexpr auto USA = "6473924464345088";
    static constexpr auto FRANCE = "4828960579911680";
    static constexpr auto SERVER_TROUBLE = R"({"error":"SERVER_ERROR"})";

    static SessionController& session() { return SessionController::instance(); }
    static UserProxy& user() { return UserProxy::instance(); }

    /// What the server holds in one of a player's custom models.
    Json stored(const Player& player, const std::string& model)
    {
        const Json answer = succeed(player, "/models/get", { { "batch", { { model, Json::array({ player.id }) } } } });
        return member(answer, "update", model, player.id, "data");
    }

    void logOut()
    {
        session().logOutFromKivAccount();
        awaitScreen("LoginScreen");
    }

    /// Has the phone's social network log in as a new identity.
    void useSocialIdentity(const std::string& socialId)
    {
        natives.facebook->token = addSocialIdentity(socialId, "Sam");
        natives.facebook->answers["me"] = { { "id", socialId } };
    }
};

}
