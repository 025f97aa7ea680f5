#include "server/accounts/Login.h"

namespace ombrix::server {

namespace {

constexpr std::size_t LONGEST_LOCALE = 64;

}

Login::Login(Core& core, Modules modules)
    : _modules(modules)
{
    Router& router = core.router();
    router.api(Access::Public, "/user/account/create", std::bind_front(&Login::signUp, this));
    router.api(Access::Public, "/user/account/authenticate", std::bind_front(&Login::logIn, this));
    router.api(Access::Private, "/user/account/logout", [this](const Call& call) {
        _modules.sessions.close(call.text("authToken"));
        return success();
    });
}

Json Login::signUp(const Call& call)
{
    if (call.has("email"))
        return signUpByEmail(call);
    if (call.has("fbToken"))
        return signUpBySocialNetwork(call);
    return admit(call, openAccount(call, _modules.users.create()), true);
}

Json Login::signUpByEmail(const Call& call)
{
    const Address address = Address::emailIn(call);
    if (const auto owner = _modules.addresses.ownerOf(address)) {
        // The game signs up again when a later step, such as choosing a name, has failed.
        require(owner == call.optionalCaller(), errors::USER_ALREADY_EXISTS);
        return admit(call, *owner);
    }
    const UserId user = _modules.users.create();
    _modules.addresses.add(user, address);
    return admit(call, openAccount(call, user), true);
}

Json Login::signUpBySocialNetwork(const Call& call)
{
    const SocialIdentity identity = _modules.socialIdentities.holderOf(call.text("fbToken"));
    const UserId user = _modules.accounts.allocate(identity.id);
    if (_modules.users.hasSignedUp(user))
        return admit(call, user);
    _modules.accounts.link(openAccount(call, user), identity);
    return admit(call, user, true);
}

Json Login::logIn(const Call& call)
{
    if (call.has("email"))
        return logInByPassword(call);
    if (call.has("fbToken"))
        return logInBySocialNetwork(call);
    if (call.has("emailToken"))
        return admit(call, _modules.mailLinks.redeem(call.text("emailToken")));
    return admit(call, call.caller());
}

Json Login::logInByPassword(const Call& call)
{
    const std::string digest = call.text("passwordHash");
    const UserId user = required(_modules.addresses.ownerOf(Address::emailIn(call)), errors::USER_NOT_FOUND);
    if (!_modules.passwords.verify(user, digest))
        return ApiError(errors::INVALID_PASSWORD).answer();
    return admit(call, user);
}

Json Login::logInBySocialNetwork(const Call& call)
{
    const auto user = _modules.users.findBySocialId(_modules.socialIdentities.holderOf(call.text("fbToken")).id);
    require(user && _modules.users.hasSignedUp(*user), errors::USER_NOT_FOUND);
    if (call.has("emailToPair")) {
        const Address address = Address::emailIn(call, "emailToPair");
        require(_modules.addresses.ownerOf(address).value_or(*user) == user, errors::ACCOUNT_CONFLICT);
        _modules.pairing.pairEmail(*user, address);
    }
    return admit(call, *user);
}

UserId Login::openAccount(const Call& call, UserId user)
{
    _modules.accounts.open(user, call.optionalText("locale", LONGEST_LOCALE));
    return user;
}

Json Login::admit(const Call& call, UserId user, bool isNew)
{
    _modules.devices.noteUse(call, user);
    Json record = _modules.accounts.record(user);
    record["authToken"] = _modules.sessions.open(user);
    record["isNewAppUser"] = isNew;
    return record;
}

}
