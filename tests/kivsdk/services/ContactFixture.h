#pragma once

#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/connection/duo/DuoService.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "kivsdk/services/user/UserService.h"
#include "support/LibraryTest.h"

namespace ombrix {

/// Ann is logged in on this phone. Her contact Ben acts by calling the server directly.
class ContactFixture : public LibraryTest {
protected:
    void SetUp() override
    {
        LibraryTest::SetUp();
        ann = signUpHere("ann");
        ben = signUp("ben");
        contactId = await(Kiv::userService().getUser(ben.id))->defaultDuo()->id();
    }

    /// Looked up each time, since a restart makes new records.
    Ref<KivDuo> duo() const { return Kiv::store().getModel<KivDuo>(contactId); }

    /// Fails a call whose path contains `path`, after letting `skip` such calls pass.
    void failCall(const std::string& path, int skip = 0)
    {
        backend.replaceAnswers({ .path = path, .skip = skip }, R"({"error": "SERVER_ERROR"})");
    }

    Player ann;
    Player ben;
    std::string contactId;
};

}
