#pragma once

#include "phone/Keychain.h"
#include "phone/extensions/PhoneExtension.h"

namespace ombrix {

/// The social network of the local server. Its log-in sheet picks one of the people there, or makes a new one, and
/// the session stays in the profile's keychain. Dialogs are sheets with Send and Cancel; graph requests go to the
/// setting "socialGraph".
class SocialExtension final : public PhoneExtension {
public:
    SocialExtension();

private:
    Json session() const;
    bool isSessionOpen() const;

    Future<Json> openSession(const Json& permissions);
    Future<Json> startSession(const std::string& personId, const Json& permissions);
    Future<Json> addPerson(const std::string& fullName, const Json& permissions);
    Future<Json> askPermissions(const Json& permissions);
    Future<Json> request(const std::string& path, const Json& parameters, const std::string& method);
    Future<Json> openDialog(const std::string& dialog, const Json& parameters);

    Keychain _keychain;
};

}
