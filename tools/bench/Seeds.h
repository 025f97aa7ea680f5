#pragma once

#include "base/Json.h"

namespace ombrix {
class LocalBackend;
}

namespace ombrix::bench {

/// An account, as the server knows it.
struct Account {
    std::string id;
    std::string token;
};

/// Fills the server in the bench's own process straight through its API, past any phone.
class Seeds {
public:
    explicit Seeds(LocalBackend& backend);

    /// A new account with that user name and the address NAME@example.com.
    Account signUp(const std::string& name);

    /// The signed-in player of the current phone.
    static Account me();

    /// Makes the two contacts, and gives the id of their contact.
    std::string connect(const Account& player, const Account& other);

    /// A text in the chat of that contact of the sender's.
    void say(const Account& sender, const std::string& contactId, const std::string& text);

    /// A match of the player's against a new account, in which it is the player's turn.
    void startMatch(const Account& player, const std::string& opponentName);

    /// So many accounts, made once and shared among all who ask for no more than have been made. Their names end in
    /// numbers of one width, so that they sort as they were made: the first rows of a list of many are those of a list
    /// of a few.
    const std::vector<Account>& accounts(std::size_t count);

private:
    Json succeed(const Account& account, std::string_view path, Json fields = Json::object());

    LocalBackend& _backend;
    std::vector<Account> _accounts;
    int _matchCount = 0;
};

}
