#pragma once

#include "server/accounts/Devices.h"
#include "server/accounts/Pairing.h"

namespace ombrix::server {

/// Signing up, logging in and logging out.
class Login {
public:
    struct Modules {
        Users& users;
        Accounts& accounts;
        Addresses& addresses;
        Passwords& passwords;
        Sessions& sessions;
        SocialIdentities& socialIdentities;
        MailLinks& mailLinks;
        Pairing& pairing;
        Devices& devices;
    };

    Login(Core& core, Modules modules);

private:
    Json signUp(const Call& call);
    Json signUpByEmail(const Call& call);
    Json signUpBySocialNetwork(const Call& call);
    Json logIn(const Call& call);
    Json logInByPassword(const Call& call);
    Json logInBySocialNetwork(const Call& call);

    /// Whether this call repeats the sign-up that created the account, from the same installation and lately.
    bool isRepeatedSignUp(UserId user, const std::string& digest) const;
    UserId openAccount(const Call& call, UserId user);
    /// The me record with the given session's token, or with a new one.
    Json admit(const Call& call, UserId user, bool isNew = false, std::string session = {});

    Core& _core;
    Modules _modules;
};

}
