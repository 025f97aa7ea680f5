/*
 * Answers what is known about a user from the profile's own fields, and fills gaps from the duos
 * of the cached KivUser with the same id. user() finds that object, valuesOfContacts() collects
 * one kind of identifier from its duos, and the name, picture and contact methods build on these
 * two. Without a cached user the contact lists are empty, and the names fall back as far as "?".
 */
#include "kivsdk/services/user/KivProfile.h"

#include "base/Lists.h"
#include "base/Text.h"
#include "base/Url.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/datastore/Store.h"
#include "kivsdk/services/account/KivMe.h"
#include "kivsdk/services/app/KivApp.h"
#include "kivsdk/services/connection/duo/KivDuo.h"
#include "platform/Settings.h"

namespace ombrix {

namespace {

/// The distinct values that the user's contacts have of one kind of identifier.
std::vector<std::string> valuesOfContacts(const Ref<KivUser>& user, std::string (KivDuo::*getter)() const)
{
    std::vector<std::string> values;
    if (!user)
        return values;
    // Duos without this identifier give an empty text and are skipped; the rest keep the order of
    // their first appearance.
    for (const auto& value : mapped(user->duos(), getter)) {
        if (!value.empty())
            appendUnique(values, value);
    }
    return values;
}

// shortName() and facebookID() count on an empty result when no text is filled.
std::string firstOf(const std::vector<std::string>& texts)
{
    return firstWhere(texts, [](const std::string& text) { return !text.empty(); });
}

}

// Lists the fields under the names by which they are described to the model code; a new field of
// the profile needs an entry here. _user is left out, being only a cached lookup.
const ModelKind& KivProfile::modelKind()
{
    static const auto kind = ModelKind::describe<KivProfile, KivModel>({
        { "_pictureURL", &KivProfile::_pictureURL },
        { "_location", &KivProfile::_location },
        { "_firstName", &KivProfile::_firstName },
        { "_lastName", &KivProfile::_lastName },
        { "_userName", &KivProfile::_userName },
        { "_facebookID", &KivProfile::_facebookID },
        { "_bio", &KivProfile::_bio },
        { "_birthDate", &KivProfile::_birthDate },
        { "_gender", &KivProfile::_gender },
        { "_lastConnection", &KivProfile::_lastConnection },
        { "_apps", &KivProfile::_apps },
    });
    return kind;
}

std::string KivProfile::socialPictureURL(const std::string& facebookId)
{
    // An id that can't be encoded as a path segment gives an empty address instead of a broken
    // one.
    const auto segment = encodePathSegment(facebookId);
    return segment ? Settings::instance().text("socialGraph") + '/' + *segment + "/picture/" : std::string();
}

Ref<KivUser> KivProfile::user() const
{
    // The weak reference doesn't keep the user alive, so a user that has gone is looked up again.
    // The player is tried second, under the separate type KivMe. A miss is not remembered, and a
    // user cached later will be found.
    if (_user.expired())
        _user = Kiv::store().getModel<KivUser>(id());
    if (_user.expired())
        _user = Kiv::store().getModel<KivMe>(id());
    return _user.lock();
}

std::string KivProfile::pictureURL() const
{
    // Still empty when neither the profile nor a duo has an id for the social network.
    return _pictureURL.empty() ? socialPictureURL(facebookID()) : _pictureURL;
}

std::vector<std::string> KivProfile::emails() const
{
    return valuesOfContacts(user(), &KivDuo::email);
}

std::vector<std::string> KivProfile::phoneNumbers() const
{
    return valuesOfContacts(user(), &KivDuo::phoneNumber);
}

bool KivProfile::hasEmail(const std::string& address) const
{
    return includes(emails(), address);
}

bool KivProfile::hasPhoneNumber(const std::string& number) const
{
    return includes(phoneNumbers(), number);
}

std::string KivProfile::facebookID() const
{
    // The duos are searched only if the profile has no id of its own, and the first filled one
    // wins.
    return _facebookID.empty() ? firstOf(valuesOfContacts(user(), &KivDuo::facebookID)) : _facebookID;
}

bool KivProfile::hasUsedApp(const std::string& appId) const
{
    return includes(mapped(_apps, &KivApp::id), appId);
}

double KivProfile::lastTimeHasUsedApp(const std::string& appId) const
{
    // NEVER is -1 and so below any real time. With a at 100, b at null and c at 300, no id gives
    // 300, "a" gives 100, and "b" gives NEVER.
    double latest = NEVER;
    for (const auto& [app, time] : entries(_lastConnection)) {
        if (!time.is_null() && (appId.empty() || app == appId))
            latest = std::max(latest, toNumber(time));
    }
    return latest;
}

std::string KivProfile::displayName() const
{
    // Both names are needed here: with only the last name "Lovelace" known, shortName() returns
    // just that.
    return _firstName.empty() || _lastName.empty() ? shortName() : _firstName + ' ' + _lastName;
}

std::string KivProfile::anonName() const
{
    return _firstName.empty() || _lastName.empty() ? shortName() : _firstName + ' ' + firstCharacter(_lastName) + '.';
}

std::string KivProfile::shortName() const
{
    // Most people have a name; the contacts' addresses are looked up only for those who have none.
    if (const auto name = firstOf({ _firstName, _lastName, _userName }); !name.empty())
        return name;
    // The closing "?" ensures that the result is not empty.
    return firstOf({ firstOf(emails()), firstOf(phoneNumbers()), "?" });
}

}
