/*
 * Ties e-mail addresses, phone numbers and social identities to the caller's account through three
 * private routes, and takes them off again. An e-mail address is added at once and verified later
 * by a mailed link; a social identity is linked within the call. A phone number takes two calls:
 * the first texts a code and keeps its digest in phone_codes, the second compares the guess and
 * makes the number the account's own. Both count their attempts in phone_attempts.
 */
#include "server/accounts/Pairing.h"

#include "server/core/Secrets.h"

#include <fmt/format.h>

namespace ombrix::server {

namespace {

constexpr int CODE_LENGTH = 6;
constexpr double CODE_SECONDS = 900;
/// Six digits hold only while the guesses run out, so wrong ones count against the number and account over this
/// time, however many codes were asked for meanwhile. Codes are texts sent in the player's name, and
/// have their own bound.
constexpr double ATTEMPTS_SECONDS = 3600;
constexpr int MOST_GUESSES = 5;
constexpr int MOST_CODES = 5;
/// A text may take a while to arrive, but asking again at once only sends a second one.
constexpr double CODE_INTERVAL_SECONDS = 30;

}

Pairing::Pairing(Core& core, Users& users, Accounts& accounts, Addresses& addresses, SocialIdentities& socialIdentities,
    MailLinks& mailLinks, Outbox& outbox)
    : _core(core)
    , _users(users)
    , _accounts(accounts)
    , _addresses(addresses)
    , _socialIdentities(socialIdentities)
    , _mailLinks(mailLinks)
    , _outbox(outbox)
{
    // pairPhone fills phone_codes by position, with the four columns left once the second step has
    // dropped guesses, so a column added here needs a value there.
    core.db().migrate("pairing",
        { R"(
        CREATE TABLE phone_codes (
            user INTEGER NOT NULL REFERENCES users,
            number TEXT NOT NULL,
            code_digest TEXT NOT NULL,
            expires_at REAL NOT NULL,
            guesses INTEGER NOT NULL DEFAULT 0,
            PRIMARY KEY (user, number)))",
            R"(
        CREATE TABLE phone_attempts (
            user INTEGER NOT NULL REFERENCES users,
            number TEXT NOT NULL,
            kind INTEGER NOT NULL,
            made_at REAL NOT NULL);
        CREATE INDEX phone_attempts_by_number ON phone_attempts (user, number, kind, made_at);
        ALTER TABLE phone_codes DROP COLUMN guesses)" });

    Router& router = core.router();
    router.api(Access::Private, "/user/account/pairing/add", std::bind_front(&Pairing::add, this));
    router.api(Access::Private, "/user/account/pairing/confirm", std::bind_front(&Pairing::confirm, this));
    router.api(Access::Private, "/user/account/pairing/delete", std::bind_front(&Pairing::remove, this));
}

// Somebody else's address is refused even while unverified. The user's own is mailed again until
// it is verified, and after that the call does nothing.
void Pairing::pairEmail(UserId user, const Address& address)
{
    const auto owner = _addresses.ownerOf(address);
    require(!owner || *owner == user, errors::LINKED_TO_ANOTHER_ACCOUNT);
    if (!owner)
        _addresses.add(user, address);
    if (!_addresses.isVerified(address))
        _mailLinks.sendVerification(address);
}

// With mayReclaim, a number that another account holds gets a code too, but stays with that
// account until confirm sees the code. A number already verified for this user is refused.
void Pairing::pairPhone(UserId user, const Address& number, bool mayReclaim)
{
    const auto owner = _addresses.ownerOf(number);
    if (!owner)
        _addresses.add(user, number);
    else if (*owner == user)
        require(!_addresses.isVerified(number), errors::PHONE_NUMBER_IS_MINE);
    else
        require(mayReclaim, errors::PHONE_NUMBER_IS_TAKEN);

    // Both windows must have room. After a code at second 100, a request at 129 is refused and one
    // at 130 passes. After codes at 0, 30, 60, 90 and 120, the sixth has to wait until 3600.
    require(attemptsSince(user, number, Attempt::Code, ATTEMPTS_SECONDS) < MOST_CODES
            && attemptsSince(user, number, Attempt::Code, CODE_INTERVAL_SECONDS) == 0,
        errors::TOO_FREQUENT_ATTEMPTS);
    note(user, number, Attempt::Code);

    const std::string code = randomDigits(CODE_LENGTH);
    // The key is user and number, so a new code replaces the one before it, and only the latest
    // can be confirmed.
    _core.db().run(
        "REPLACE INTO phone_codes VALUES (?, ?, ?, ?)", user, number.text, sha256(code), _core.now() + CODE_SECONDS);
    _outbox.send({ number.text + "@sms.invalid", "Your Ombrix code", fmt::format("Your Ombrix code is {}\n", code) });
}

void Pairing::pairSocialIdentity(UserId user, const SocialIdentity& identity)
{
    const auto holder = _users.findBySocialId(identity.id);
    require(holder != user, errors::ALREADY_LINKED);
    // An identity may be taken over from a user who has not signed up, but not from one who has.
    require(!holder || !_users.hasSignedUp(*holder), errors::LINKED_TO_ANOTHER_ACCOUNT);
    _accounts.link(user, identity);
}

Json Pairing::add(const Call& call)
{
    const UserId user = call.caller();
    if (call.has("fbToken"))
        pairSocialIdentity(user, _socialIdentities.holderOf(call.text("fbToken")));
    else if (call.has("phoneNumber"))
        pairPhone(user, Address::phoneIn(call), call.flagOr("reclaim", false));
    else
        pairEmail(user, Address::emailIn(call));
    return answerFor(user);
}

Json Pairing::confirm(const Call& call)
{
    const UserId user = call.caller();
    const Address number = Address::phoneIn(call);
    const std::string guess = sha256(call.text("code"));
    // A missing code, an expired one and one sent to another number all give the same error, and
    // none of them counts as a wrong guess.
    const auto codeDigest
        = required(_core.db().find<std::string>(
                       "SELECT code_digest FROM phone_codes WHERE user = ? AND number = ? AND expires_at >= ?", user,
                       number.text, _core.now()),
            errors::INVALID_VERIFICATION_CODE);
    // Checked before the guess is compared: after five wrong guesses within the hour, even the
    // right code is refused.
    require(attemptsSince(user, number, Attempt::WrongGuess, ATTEMPTS_SECONDS) < MOST_GUESSES,
        errors::TOO_FREQUENT_ATTEMPTS);
    // The wrong guess is noted first, and the error is then returned rather than thrown, so the
    // call ends normally with the guess on record.
    if (guess != codeDigest) {
        note(user, number, Attempt::WrongGuess);
        return ApiError(errors::INVALID_VERIFICATION_CODE).answer();
    }

    // A reclaimed number changes hands only now. An account has one number, as its client assumes.
    _addresses.remove(number);
    // Only verified numbers are cleared here; another number still waiting for its code stays.
    for (const std::string& former : _addresses.verified(user, Address::PHONE))
        _addresses.remove({ former });
    _addresses.add(user, number);
    _addresses.verify(number);

    Json answer = answerFor(user);
    answer["verified"] = { { "content", number.text }, { "type", number.type() } };
    return answer;
}

// An identity or address that is not the caller's is left alone without an error, and the answer
// has the same form either way.
Json Pairing::remove(const Call& call)
{
    const UserId user = call.caller();
    if (call.has("facebookId")) {
        if (_users.socialIdOf(user) == call.text("facebookId"))
            _users.setSocialId(user, std::nullopt);
    } else {
        const Address address = call.has("phoneNumber") ? Address::phoneIn(call) : Address::emailIn(call);
        if (_addresses.ownerOf(address) == user)
            _addresses.remove(address);
    }
    return answerFor(user);
}

int Pairing::attemptsSince(UserId user, const Address& number, Attempt kind, double seconds) const
{
    return _core.db().get<int>(
        "SELECT count(*) FROM phone_attempts WHERE user = ? AND number = ? AND kind = ? AND made_at > ?", user,
        number.text, kind, _core.now() - seconds);
}

void Pairing::note(UserId user, const Address& number, Attempt kind)
{
    // Clears old rows of all users. No window passed to attemptsSince may be longer than
    // ATTEMPTS_SECONDS, or the rows it should count would already be gone.
    _core.db().run("DELETE FROM phone_attempts WHERE made_at <= ?", _core.now() - ATTEMPTS_SECONDS);
    _core.db().run("INSERT INTO phone_attempts VALUES (?, ?, ?, ?)", user, number.text, kind, _core.now());
}

Json Pairing::answerFor(UserId user) const
{
    return { { "user", _accounts.record(user) }, { "pendingReminders", _addresses.reminders(user) } };
}

}
