/*
 * Mails one-time links and acts on them when they come back. Here send makes a random token,
 * stores its digest with an expiry and posts the mail, and find later turns a token into its
 * address, owner and purpose. While open only verifies the address, the page sets a password and
 * redeem names the owner for a login; these two use the link up through spend.
 */
#include "server/accounts/MailLinks.h"

#include "server/accounts/PasswordPage.h"
#include "server/core/Secrets.h"

#include <fmt/format.h>

namespace ombrix::server {

namespace {

struct Letter {
    std::string_view subject;
    std::string_view lead;
    // Sets the expiry and also fills the mail's text, so the two cannot disagree.
    int lifetimeHours;
};

/// In the order of `LinkPurpose`.
constexpr Letter LETTERS[] = {
    { "Welcome to Ombrix",
        "Welcome aboard! Confirm your address and choose a password, so that you can come back to your matches on any "
        "device:",
        7 * 24 },
    { "Confirm your address for Ombrix",
        "This address was added to an Ombrix account. Confirm it and choose the account's password:", 7 * 24 },
    { "Choose a new Ombrix password",
        "Lost your password? It happens to the best of travellers. Choose a new one:", 2 },
};

constexpr std::string_view BODY
    = "{}\n\n{}\n\nThe link works once, within {} hours. If this was not you, you can ignore this mail.\n";

/// A mail asked for again within this time is taken for a request that was sent twice.
constexpr double REPEAT_SECONDS = 10;

}

MailLinks::MailLinks(Core& core, Accounts& accounts, Addresses& addresses, Passwords& passwords, Outbox& outbox)
    : _core(core)
    , _accounts(accounts)
    , _addresses(addresses)
    , _passwords(passwords)
    , _outbox(outbox)
{
    // Only the token's digest is stored, so a link cannot be rebuilt from the table.
    core.db().migrate("mailLinks", { R"(
        CREATE TABLE mail_links (
            token_digest TEXT PRIMARY KEY,
            address TEXT NOT NULL REFERENCES addresses ON DELETE CASCADE,
            purpose INTEGER NOT NULL,
            sent_at REAL NOT NULL,
            expires_at REAL NOT NULL);
        CREATE INDEX mail_links_by_address ON mail_links (address))" });

    Router& router = core.router();
    router.api(Access::Private, "/user/account/email/welcome", [this](const Call& call) {
        sendWelcome(call.caller(), Address::emailIn(call));
        return success();
    });
    router.api(Access::Public, "/user/account/password/reset", std::bind_front(&MailLinks::sendReset, this));
    router.api(Access::Public, "/user/email/open", std::bind_front(&MailLinks::open, this));
    // Showing the page only looks the token up, so fetching a link, as a mail preview may do, does
    // not use it up; posting a valid form does.
    router.get(std::string(password_page::PATH), std::bind_front(&MailLinks::showPage, this));
    router.post(std::string(password_page::PATH), std::bind_front(&MailLinks::submitPage, this));
}

void MailLinks::sendWelcome(UserId user, const Address& address)
{
    require(_addresses.ownerOf(address) == user, errors::NOT_FOUND);
    if (!_addresses.isVerified(address))
        send(address, LinkPurpose::Welcome);
}

void MailLinks::sendVerification(const Address& address)
{
    send(address, LinkPurpose::Verification);
}

UserId MailLinks::redeem(std::string_view token)
{
    const Link link = required(find(token), errors::INVALID_VERIFICATION_CODE);
    spend(link);
    return link.owner;
}

Json MailLinks::sendReset(const Call& call)
{
    const Address address = Address::emailIn(call);
    require(_addresses.ownerOf(address).has_value(), errors::USER_NOT_FOUND);
    send(address, LinkPurpose::Reset);
    return success();
}

Json MailLinks::open(const Call& call)
{
    const Link link = required(find(call.text("token")), errors::INVALID_VERIFICATION_CODE);
    // Here isVerified is true only if this very call verified the address. The link is not spent,
    // so its token still works for the password page.
    return { { "isVerified", verify(link) }, { "canUpdatePassword", !_passwords.isSet(link.owner) } };
}

Response MailLinks::showPage(const Call& call) const
{
    const std::string token = call.optionalText("token").value_or("");
    return find(token) ? password_page::form(token, false) : password_page::expired();
}

Response MailLinks::submitPage(const Call& call)
{
    const std::string token = call.optionalText("token").value_or("");
    const auto link = find(token);
    if (!link)
        return password_page::expired();
    const std::string password = call.optionalText("password").value_or("");
    // Returning before anything is stored leaves the link usable for another try. The length is
    // counted in bytes, not characters.
    if (password.size() < password_page::SHORTEST_PASSWORD)
        return password_page::form(token, true);

    // The page receives the plain password while the game sends a digest, so it is digested here
    // to match what updatePassword stores.
    _passwords.set(link->owner, _passwords.digestOf(password));
    // Whoever held the lost password, or signed up with an address that was not theirs, is logged out.
    if (link->purpose == LinkPurpose::Reset)
        _accounts.logOutEverywhere(link->owner);
    spend(*link);
    return password_page::done();
}

void MailLinks::send(const Address& address, LinkPurpose purpose)
{
    const double now = _core.now();
    Database& db = _core.db();
    // A repeat is dropped without an error. After a mail at second 100, a request at 105 is
    // dropped and one at 110 goes through, since 100 is not later than 100.
    if (db.exists("SELECT 1 FROM mail_links WHERE address = ? AND purpose = ? AND sent_at > ?", address.text, purpose,
            now - REPEAT_SECONDS))
        return;

    // A new purpose needs its letter at the same position.
    const Letter& letter = LETTERS[static_cast<int>(purpose)];
    const std::string token = randomToken();
    db.run("DELETE FROM mail_links WHERE expires_at < ?", now);
    // A reset link sent at second 1000 expires at 8200, two hours later. The row is written before
    // the mail is handed over, so the link is known by the time it arrives.
    db.run("INSERT INTO mail_links VALUES (?, ?, ?, ?, ?)", sha256(token), address.text, purpose, now,
        now + letter.lifetimeHours * 3600);

    const std::string url = fmt::format("{}{}?token={}", _core.options().linkOrigin(), password_page::PATH, token);
    _outbox.send(
        { address.text, std::string(letter.subject), fmt::format(BODY, letter.lead, url, letter.lifetimeHours) });
}

std::optional<MailLinks::Link> MailLinks::find(std::string_view token) const
{
    // The owner comes from the address's row through the join, because a link does not store one.
    // A link that expires at this very second still counts.
    const auto row = _core.db().find<std::string, UserId, LinkPurpose>(
        "SELECT address, user, purpose FROM mail_links JOIN addresses USING (address) WHERE token_digest = ? AND "
        "expires_at >= ?",
        sha256(token), _core.now());
    if (!row)
        return std::nullopt;
    const auto& [address, owner, purpose] = *row;
    return Link { { address }, owner, purpose };
}

bool MailLinks::verify(const Link& link)
{
    const bool isNewlyVerified = _addresses.verify(link.address);
    // Only a change is published, so opening a link again sends nothing to the clients.
    if (isNewlyVerified)
        _accounts.publish(link.owner);
    return isNewlyVerified;
}

void MailLinks::spend(const Link& link)
{
    verify(link);
    // Removes the address's links of every purpose, so using one also ends those in older mails.
    _core.db().run("DELETE FROM mail_links WHERE address = ?", link.address.text);
}

}
