/*
 * Configures the client library anew for each run and offers account steps that block until the
 * server has answered. Signing up leaves the new player logged in on this phone, with the client
 * initialised.
 */
#include "support/LibraryTest.h"

#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/account/KivEditableProfile.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/login/LoginService.h"

namespace ombrix {

void LibraryTest::installServices(Scope& scope)
{
    // The base comes first because await() needs an installed event loop to run.
    BackendTest::installServices(scope);
    await(Kiv::config(libraryOptions()));
}

Kiv::Options LibraryTest::libraryOptions() const
{
    return {
        .appId = "Ombrix",
        .clientType = "free_prod",
        .clientVersion = "1.0.0",
        .environment = Kiv::ENVIRONMENT_PROD,
        .natives = natives.services(),
    };
}

Player LibraryTest::signUpHere(const std::string& name)
{
    const auto email = name + "@example.com";
    KivEditableProfile profile(await(Kiv::loginService().createUserWithEmail(email)));
    profile.setUserName(name);
    await(Kiv::accountService().updateMeProfile(profile));
    initClient();

    auto player = currentPlayer();
    player.email = email;
    return player;
}

Player LibraryTest::currentPlayer() const
{
    return { Kiv::me()->id(), Kiv::authToken() };
}

Json LibraryTest::initClient()
{
    auto answer
        = await(Kiv::clientInit({ "contacts", "users", "groups", "pendingReminders", "suggestedContactsCount" }));
    settle();
    return answer;
}

}
