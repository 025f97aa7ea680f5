#include "server/accounts/Accounts.h"

namespace ombrix::server {

namespace {

constexpr std::size_t LONGEST_PROFILE_TEXT = 500;
// Apart from the username, which goes through rename, these are the only members that
// updateProfile takes from a call.
constexpr const char* EDITABLE_PROFILE_MEMBERS[]
    = { "firstName", "lastName", "location", "description", "birthdate", "gender" };

}

Accounts::Accounts(Core& core, Users& users, Addresses& addresses, Passwords& passwords, Sessions& sessions,
    SocialIdentities& socialIdentities, PubSub& pubSub)
    : _core(core)
    , _users(users)
    , _addresses(addresses)
    , _passwords(passwords)
    , _sessions(sessions)
    , _socialIdentities(socialIdentities)
    , _pubSub(pubSub)
{
    core.db().migrate("accounts", { R"(
        CREATE TABLE accounts (user INTEGER PRIMARY KEY REFERENCES users, locale TEXT, has_push_enabled INTEGER NOT NULL DEFAULT 1))" });

    Router& router = core.router();
    router.api(Access::Private, "/user/{user}/update", std::bind_front(&Accounts::updateProfile, this));
    router.api(Access::Private, "/user/account/update", std::bind_front(&Accounts::updateSettings, this));
    router.api(Access::Private, "/user/account/password/update", std::bind_front(&Accounts::updatePassword, this));
    router.api(Access::Public, "/user/email/check", std::bind_front(&Accounts::checkEmail, this));
    router.api(Access::Public, "/user/username/check", std::bind_front(&Accounts::checkUsername, this));
}

void Accounts::open(UserId user, const std::optional<std::string>& locale)
{
    // The user is the primary key, so opening the same account twice fails here. The row comes
    // before the hook, so that listeners find it.
    _core.db().run("INSERT INTO accounts (user, locale) VALUES (?, ?)", user, locale);
    _users.noteConnection(user);
    opened.run(user);
}

void Accounts::link(UserId user, const SocialIdentity& identity)
{
    const auto standIn = _users.findBySocialId(identity.id);
    // Say allocate made user 7 for this id. If user 3 is linked, 7 is marked deleted and 3 gets
    // the id; if 7 itself signs up, nothing is deleted. Callers must first rule out a holder who
    // has signed up.
    if (standIn && *standIn != user)
        _users.markDeleted(*standIn);
    _users.setSocialId(user, identity.id);
    _users.updateProfile(user, identity.profile());
    socialIdentityLinked.run(user, identity);
}

UserId Accounts::allocate(std::string_view socialId)
{
    if (const auto holder = _users.findBySocialId(socialId))
        return *holder;
    const auto identity = _socialIdentities.find(socialId);
    const UserId standIn = _users.create(identity ? identity->profile() : Json::object());
    _users.setSocialId(standIn, std::string(socialId));
    return standIn;
}

void Accounts::logOutEverywhere(UserId user)
{
    _sessions.closeAll(user);
    _pubSub.abandonChannel(user);
}

bool Accounts::hasPushEnabled(UserId user) const
{
    return _core.db().exists("SELECT 1 FROM accounts WHERE user = ? AND has_push_enabled", user);
}

Json Accounts::record(UserId user) const
{
    Json record = _users.fullRecord(user);
    // An unverified e-mail address is missing from emails, yet it is enough to make isAnonymous
    // false, because mainEmailOf counts it. A phone number alone is not.
    record.update({
        { "emails", _addresses.verified(user, Address::EMAIL) },
        { "phoneNumbers", _addresses.verified(user, Address::PHONE) },
        { "canEditUsername", _users.canRename(user) },
        { "hasPushEnabled", hasPushEnabled(user) },
        { "privacySettings", _users.privacyOf(user) },
        { "isAnonymous", !_addresses.mainEmailOf(user) && !_users.socialIdOf(user) },
    });
    if (const auto locale
        = _core.db().find<std::string>("SELECT locale FROM accounts WHERE user = ? AND locale IS NOT NULL", user))
        record["locale"] = *locale;
    // Runs last, so that a listener sees the other members and can replace them.
    describing.run(record, user);
    return record;
}

void Accounts::publish(UserId user)
{
    _pubSub.publish(user, { { "user", record(user) } });
}

Json Accounts::updateSettings(const Call& call)
{
    const UserId user = call.caller();
    require(call.has("privacySettings") || call.has("hasPushEnabled") || call.has("primaryEmail"));
    if (call.has("privacySettings"))
        _users.updatePrivacy(user, call.object("privacySettings"));
    if (call.has("hasPushEnabled"))
        _core.db().run("UPDATE accounts SET has_push_enabled = ? WHERE user = ?", call.flag("hasPushEnabled"), user);
    if (call.has("primaryEmail")) {
        const Address address = Address::emailIn(call, "primaryEmail");
        require(_addresses.ownerOf(address) == user && _addresses.isVerified(address), errors::REQUIRE_VERIFIED_EMAIL);
        _addresses.makePrimary(address);
    }
    return success();
}

Json Accounts::updateProfile(const Call& call)
{
    const UserId user = call.caller();
    require(call.pathId<UserId>("user") == user, errors::NOT_FOUND);
    if (call.has("username"))
        _users.rename(user, call.text("username"));
    for (const char* member : EDITABLE_PROFILE_MEMBERS) {
        if (const auto value = call.optionalText(member, LONGEST_PROFILE_TEXT))
            _users.updateProfile(user, { { member, *value } });
    }
    return { { "user", record(user) } };
}

Json Accounts::updatePassword(const Call& call)
{
    _passwords.set(call.caller(), call.text("newPasswordHash"));
    _sessions.closeAll(call.caller(), call.text("authToken"));
    return success();
}

Json Accounts::checkEmail(const Call& call) const
{
    const Address address = Address::emailIn(call);
    // Even the caller's own address is refused; takenBySelf tells the cases apart and is false for
    // a caller who is not signed in. A free address comes back trimmed and in lower case.
    if (const auto owner = _addresses.ownerOf(address))
        throw ApiError(errors::ALREADY_TAKEN, { { "takenBySelf", owner == call.optionalCaller() } });
    return { { "email", address.text } };
}

Json Accounts::checkUsername(const Call& call) const
{
    _users.checkName(call.text("username"), call.optionalCaller());
    return success();
}

}
