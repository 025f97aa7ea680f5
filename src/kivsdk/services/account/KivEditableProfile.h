#pragma once

#include "kivsdk/services/user/KivProfile.h"

namespace ombrix {

class KivMe;

/// A copy of the player's profile, outside the store, that collects changes for AccountService::updateMeProfile().
class KivEditableProfile : public KivProfile {
public:
    explicit KivEditableProfile(Ref<KivMe> me = nullptr);

    void setLocation(const std::string& location) { edit(&KivProfile::_location, "location", location); }
    void setFirstName(const std::string& name) { edit(&KivProfile::_firstName, "firstName", name); }
    void setLastName(const std::string& name) { edit(&KivProfile::_lastName, "lastName", name); }
    void setBio(const std::string& bio) { edit(&KivProfile::_bio, "description", bio); }
    void setBirthDate(const std::string& date) { edit(&KivProfile::_birthDate, "birthdate", date); }
    void setGender(const std::string& gender) { edit(&KivProfile::_gender, "gender", gender); }

    /// Not among the changes that are sent.
    void setFacebookID(const std::string& id) { _facebookID = id; }

    /// Returns whether the account may take that name. An invalid name is replaced all the same.
    bool setUserName(const std::string& name);

    // Library-internal.

    /// Forgets the changes and copies the player's profile again.
    void reset();

    /// The changes, under the back-end's names.
    const Json& updateMap() const { return _editedData; }

private:
    void edit(std::string KivProfile::*field, const char* key, const std::string& value);

    Ref<KivMe> _me;
    Json _editedData = Json::object();
};

}
