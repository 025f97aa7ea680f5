#include "server/accounts/Login.h"

#include "server/core/Secrets.h"

namespace ombrix::server {

namespace {

constexpr std::size_t LONGEST_LOCALE = 64;
constexpr std::size_t LONGEST_REQUEST_KEY = 128;
/// The client resends a sign-up at once after a transport failure; a late duplicate may still arrive.
constexpr double SIGN_UP_REPEAT_SECONDS = 3600;

/// What makes a sign-up the same one again: the key that the client keeps across its resends, from the same
/// installation, with the same password digest. Empty when the call has no key.
std::string signUpDigestOf(const Call& call)
{
    const auto key = call.optionalText("requestKey", LONGEST_REQUEST_KEY).value_or("");
    if (key.empty())
        return "";
    const auto device = call.optionalText("deviceId").value_or("");
    const auto password = call.optionalText("passwordHash").value_or("");
    return sha256(key + '\n' + device + '\n' + password);
}

}

Login::Login(Core& core, Modules modules)
    : _core(core)
    , _modules(modules)
{
    core.db().migrate("sign_ups", { R"(
        CREATE TABLE sign_ups (user INTEGER PRIMARY KEY REFERENCES users, digest TEXT NOT NULL, created_at REAL NOT NULL))" });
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
    const std::string digest = signUpDigestOf(call);
    if (const auto owner = _modules.addresses.ownerOf(address)) {
        // The game signs up again when a later step, such as choosing a name, has failed.
        if (owner == call.optionalCaller())
            return admit(call, *owner);
        // The answer to this very sign-up was lost, and the client sent it again.
        require(isRepeatedSignUp(*owner, digest), errors::USER_ALREADY_EXISTS);
        return admit(call, *owner, true);
    }
    const UserId user = _modules.users.create();
    _modules.addresses.add(user, address);
    if (!digest.empty())
        _core.db().run("INSERT INTO sign_ups VALUES (?, ?, ?)", user, digest, _core.now());
    return admit(call, openAccount(call, user), true);
}

bool Login::isRepeatedSignUp(UserId user, const std::string& digest) const
{
    return !digest.empty()
        && _core.db().exists("SELECT 1 FROM sign_ups WHERE user = ? AND digest = ? AND created_at >= ?", user, digest,
            _core.now() - SIGN_UP_REPEAT_SECONDS);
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
    // A player who is signed in and only proves the password again keeps the session that asks, so that such checks
    // leave no sessions behind.
    if (call.optionalCaller() == user)
        return admit(call, user, false, call.text("authToken"));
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

Json Login::admit(const Call& call, UserId user, bool isNew, std::string session)
{
    _modules.devices.noteUse(call, user);
    Json record = _modules.accounts.record(user);
    record["authToken"] = session.empty() ? _modules.sessions.open(user) : std::move(session);
    record["isNewAppUser"] = isNew;
    return record;
}

}
