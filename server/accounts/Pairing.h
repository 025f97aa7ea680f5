#pragma once

#include "server/accounts/MailLinks.h"

namespace ombrix::server {

/// Adds e-mail addresses, phone numbers and a social identity to an account, and takes them away.
class Pairing {
public:
    Pairing(Core& core, Users& users, Accounts& accounts, Addresses& addresses, SocialIdentities& socialIdentities,
        MailLinks& mailLinks, Outbox& outbox);

    /// Mails a verification link. Throws "LINKED_TO_ANOTHER_ACCOUNT".
    void pairEmail(UserId user, const Address& address);

private:
    enum class Attempt { Code, WrongGuess };

    Json add(const Call& call);
    Json confirm(const Call& call);
    Json remove(const Call& call);

    void pairPhone(UserId user, const Address& number, bool mayReclaim);
    void pairSocialIdentity(UserId user, const SocialIdentity& identity);
    Json answerFor(UserId user) const;
    /// How many attempts of the kind the user has made on the number in the last seconds.
    int attemptsSince(UserId user, const Address& number, Attempt kind, double seconds) const;
    void note(UserId user, const Address& number, Attempt kind);

    Core& _core;
    Users& _users;
    Accounts& _accounts;
    Addresses& _addresses;
    SocialIdentities& _socialIdentities;
    MailLinks& _mailLinks;
    Outbox& _outbox;
};

}
