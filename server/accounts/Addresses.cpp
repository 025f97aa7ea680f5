/*
 * Turns typed e-mail addresses and phone numbers into one spelling and keeps a table of who owns
 * each. Input has to pass through Address::email or Address::phone first, since the table compares
 * plain text. A row starts unverified when add stores it, verify marks it, and makePrimary picks
 * the one that comes first in the lists.
 */
#include "server/accounts/Addresses.h"

#include "base/Text.h"

#include <algorithm>

namespace ombrix::server {

namespace {

constexpr std::size_t LONGEST_EMAIL = 254;
constexpr std::size_t FEWEST_DIGITS = 3;
constexpr std::size_t MOST_DIGITS = 15;
constexpr int MOST_ADDRESSES = 10;
constexpr std::int64_t REMINDER_SECONDS = 7 * 24 * 3600;

/// An address goes into a mail's header, where these would start another address or line.
bool isForbiddenInEmail(unsigned char byte)
{
    // The byte is unsigned, so bytes above 127 from UTF-8 text stay large and pass, while the
    // comparison catches control characters and the blank.
    return byte <= ' ' || std::string_view("<>,;:\"\\()\x7f").find(static_cast<char>(byte)) != std::string_view::npos;
}

}

std::optional<Address> Address::email(std::string_view text)
{
    std::string address = toLower(trim(text));
    const auto halves = split(address, "@");
    if (address.size() > LONGEST_EMAIL || halves.size() != 2 || std::ranges::any_of(address, isForbiddenInEmail))
        return std::nullopt;
    const std::string& domain = halves[1];
    // The domain needs a dot inside it: mail.example passes, while localhost and .example do not.
    if (halves[0].empty() || domain.find('.') == std::string::npos || domain.starts_with('.') || domain.ends_with('.'))
        return std::nullopt;
    return Address { std::move(address) };
}

std::optional<Address> Address::phone(std::string_view text)
{
    std::string number(text);
    std::erase_if(
        number, [](char character) { return std::string_view(" ()-").find(character) != std::string_view::npos; });
    // A leading plus is kept but not counted: +12 (34) 5-6 becomes +123456 and has six digits. A
    // plus anywhere else is refused as a non-digit.
    const std::string_view digits = std::string_view(number).substr(number.starts_with('+') ? 1 : 0);
    if (digits.size() < FEWEST_DIGITS || digits.size() > MOST_DIGITS
        || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return Address { std::move(number) };
}

Address Address::emailIn(const Call& call, std::string_view field)
{
    return required(email(call.text(field)), errors::INVALID_EMAIL);
}

Address Address::phoneIn(const Call& call)
{
    return required(phone(call.text("phoneNumber")), errors::INVALID_PHONE_NUMBER);
}

Addresses::Addresses(Core& core)
    : _core(core)
{
    core.db().migrate("addresses", { R"(
        CREATE TABLE addresses (
            address TEXT PRIMARY KEY,
            type TEXT NOT NULL,
            user INTEGER NOT NULL REFERENCES users,
            is_verified INTEGER NOT NULL DEFAULT 0,
            is_primary INTEGER NOT NULL DEFAULT 0,
            added_at REAL NOT NULL);
        CREATE INDEX addresses_by_user ON addresses (user))" });
}

std::optional<UserId> Addresses::ownerOf(const Address& address) const
{
    return _core.db().find<UserId>("SELECT user FROM addresses WHERE address = ?", address.text);
}

bool Addresses::isVerified(const Address& address) const
{
    return _core.db().exists("SELECT 1 FROM addresses WHERE address = ? AND is_verified", address.text);
}

void Addresses::add(UserId user, const Address& address)
{
    // Counts e-mail addresses and phone numbers together, verified or not: with nine the tenth is
    // added, with ten the next is refused. An address already in the table fails on the primary
    // key, so ask ownerOf first.
    require(_core.db().get<int>("SELECT count(*) FROM addresses WHERE user = ?", user) < MOST_ADDRESSES,
        errors::TOO_MANY_EMAILS);
    _core.db().run("INSERT INTO addresses (address, type, user, added_at) VALUES (?, ?, ?, ?)", address.text,
        address.type(), user, _core.now());
}

bool Addresses::verify(const Address& address)
{
    // The condition skips a row that is already verified, so a row changes only the first time. An
    // unknown address gives false as well.
    return _core.db().run("UPDATE addresses SET is_verified = 1 WHERE address = ? AND NOT is_verified", address.text)
        > 0;
}

void Addresses::remove(const Address& address)
{
    _core.db().run("DELETE FROM addresses WHERE address = ?", address.text);
}

void Addresses::makePrimary(const Address& address)
{
    // One statement sets the flag on the named row and clears it on the user's other rows, phone
    // numbers included, so that a user has at most one primary address.
    _core.db().run("UPDATE addresses SET is_primary = (address = ?) WHERE user = ?", address.text, ownerOf(address));
}

std::vector<std::string> Addresses::verified(UserId user, std::string_view type) const
{
    return _core.db().all<std::string>(
        "SELECT address FROM addresses WHERE user = ? AND type = ? AND is_verified ORDER BY is_primary DESC, rowid",
        user, type);
}

std::optional<std::string> Addresses::mainEmailOf(UserId user) const
{
    // Being primary outranks being verified; among equals the address added first wins.
    return _core.db().find<std::string>(
        "SELECT address FROM addresses WHERE user = ? AND type = ? ORDER BY is_primary DESC, is_verified DESC, rowid",
        user, Address::EMAIL);
}

Json Addresses::reminders(UserId user) const
{
    Json reminders = Json::object();
    // An address added at second 1000000 gets the deadline 1604800, a week later.
    for (auto [address, type, addedAt] : _core.db().all<std::string, std::string, std::int64_t>(
             "SELECT address, type, added_at FROM addresses WHERE user = ? AND NOT is_verified ORDER BY rowid", user))
        reminders[address] = { { "content", address }, { "type", type }, { "deadline", addedAt + REMINDER_SECONDS } };
    return reminders;
}

}
