/*
 * Keeps two things in step: the copied profile fields, which show the edited state, and
 * _editedData, which collects the changes made since the last reset(). Without a KivMe the fields
 * are not filled from a profile and setUserName() refuses every name.
 */
#include "kivsdk/services/account/KivEditableProfile.h"

#include "kivsdk/constants/KivSdkFeedback.h"
#include "kivsdk/services/account/AccountService.h"
#include "kivsdk/services/account/KivAccount.h"
#include "kivsdk/services/account/KivMe.h"

namespace ombrix {

KivEditableProfile::KivEditableProfile(Ref<KivMe> me)
    : KivProfile(std::string())
    , _me(std::move(me))
{
    reset();
}

bool KivEditableProfile::setUserName(const std::string& name)
{
    if (!_me)
        return false;
    const auto& current = _me->profile()->userName();
    if (current == name)
        return true;

    // With the current name "ann" and editing not allowed, "bob" is recorded only if "ann" itself
    // fails validation. The result is false either way, so it does not tell whether the name was
    // recorded.
    const bool mayEdit = _me->account()->canEditUserName();
    if (mayEdit || AccountService::instance().validateUsername(current) != KivSdkFeedback::SUCCESS) {
        _userName = name;
        _editedData["username"] = name;
    }
    return mayEdit;
}

void KivEditableProfile::reset()
{
    _editedData = Json::object();
    if (!_me)
        return;
    // An editable field that is missing from this list would keep its edited value after a reset.
    for (const auto field : { &KivProfile::_userName, &KivProfile::_firstName, &KivProfile::_lastName,
             &KivProfile::_birthDate, &KivProfile::_gender, &KivProfile::_location, &KivProfile::_bio })
        this->*field = (*_me->profile()).*field;
}

void KivEditableProfile::edit(std::string KivProfile::*field, const char* key, const std::string& value)
{
    // Only a real change is recorded. Going from "a" to "b" and back to "a" leaves "a" in the map,
    // since each step differs from the one before.
    if (changeProperty(field, value))
        _editedData[key] = value;
}

}
