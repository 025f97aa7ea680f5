#pragma once

#include "server/accounts/Accounts.h"
#include "server/services/Outbox.h"

namespace ombrix::server {

enum class LinkPurpose { Welcome, Verification, Reset };

/// The mails that carry a link, and the page behind it, which verifies the address and sets the password. A link
/// works once, and expires.
class MailLinks {
public:
    MailLinks(Core& core, Accounts& accounts, Addresses& addresses, Passwords& passwords, Outbox& outbox);

    /// Throws "NOT_FOUND" unless the address is the user's. A verified address gets no mail.
    void sendWelcome(UserId user, const Address& address);
    void sendVerification(const Address& address);

    /// Spends a link's token on a log-in, verifying its address. Throws "INVALID_VERIFICATION_CODE".
    UserId redeem(std::string_view token);

private:
    struct Link {
        Address address;
        UserId owner;
        LinkPurpose purpose;
    };

    Json sendReset(const Call& call);
    Json open(const Call& call);
    Response showPage(const Call& call) const;
    Response submitPage(const Call& call);

    void send(const Address& address, LinkPurpose purpose);
    std::optional<Link> find(std::string_view token) const;
    bool verify(const Link& link);
    /// Verifies the address and ends every link sent to it.
    void spend(const Link& link);

    Core& _core;
    Accounts& _accounts;
    Addresses& _addresses;
    Passwords& _passwords;
    Outbox& _outbox;
};

}
