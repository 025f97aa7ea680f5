/*
 * Holds the account's settings as plain members that library code writes directly and other code
 * reads through const getters. Nothing here checks or announces a write. Until data arrives the
 * defaults apply: every flag for showing a profile detail is off, while the user name counts as
 * editable.
 */
#pragma once

#include "kivsdk/core/KivModelBase.h"

namespace ombrix {

/// The private settings of the player's account. Its id is the player's user id.
class KivAccount : public KivModel {
public:
    using KivModel::KivModel;

    static const ModelKind& modelKind();
    // Forwards to the static function, so a lookup by type and a call through a base reference
    // give the same description.
    const ModelKind& kind() const override { return modelKind(); }

    const std::string& locale() const { return _locale; }
    bool isNewAppUser() const { return _isNewAppUser; }
    bool canEditUserName() const { return _canEditUserName; }
    bool hasPushEnabled() const { return _hasPushEnabled; }

    bool appearInSearch() const { return _appearInSearch; }
    bool showBirthdate() const { return _showBirthdate; }
    bool showGender() const { return _showGender; }
    bool showLocation() const { return _showLocation; }
    bool showLastName() const { return _showLastName; }

    /// The verified ones; the first is the main address.
    const std::vector<std::string>& emails() const { return _emails; }
    const std::vector<std::string>& phoneNumbers() const { return _phoneNumbers; }

    // Library-internal.

    const std::string& authToken() const { return _authToken; }

    std::string _authToken;
    std::string _locale;
    bool _isNewAppUser = false;
    // Starts as true, unlike the other flags, so KivEditableProfile::setUserName() accepts a new
    // name until the account says otherwise.
    bool _canEditUserName = true;
    bool _hasPushEnabled = false;
    bool _appearInSearch = false;
    bool _showBirthdate = false;
    bool _showGender = false;
    bool _showLocation = false;
    bool _showLastName = false;
    std::vector<std::string> _emails;
    std::vector<std::string> _phoneNumbers;
};

}
