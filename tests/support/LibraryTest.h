#pragma once

#include "kivsdk/core/Kiv.h"
#include "support/BackendTest.h"
#include "support/FakeNatives.h"

namespace ombrix {

/// The client library, configured afresh at each restart, against the real server.
class LibraryTest : public BackendTest {
protected:
    /// Configures the library and waits until that is done.
    void installServices(Scope& scope) override;

    virtual Kiv::Options libraryOptions() const;

    /// Signs up on this phone as NAME@example.com, takes that user name and initialises the client.
    Player signUpHere(const std::string& name);

    /// The player who is logged in on this phone.
    Player currentPlayer() const;

    /// Asks for everything that a client init can bring, and waits for it.
    Json initClient();

    FakeNatives natives;
};

}
