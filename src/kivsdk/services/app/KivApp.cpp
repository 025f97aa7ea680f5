/*
 * Describes the stored fields of an app and picks the address that opens it on this device.
 */
#include "kivsdk/services/app/KivApp.h"

#include "base/Lists.h"
#include "kivsdk/core/Kiv.h"
#include "kivsdk/core/ModelKind.h"
#include "kivsdk/natives/KivNativeServices.h"

namespace ombrix {

const ModelKind& KivApp::modelKind()
{
    // Built at the first call and then shared. A new member has to be listed here to be part of
    // the description.
    static const auto kind = ModelKind::describe<KivApp, KivModel>({
        { "_displayName", &KivApp::_displayName },
        { "_iconURL", &KivApp::_iconURL },
        { "_installURL", &KivApp::_installURL },
        { "_numEvents", &KivApp::_numEvents },
        { "_availableToUser", &KivApp::_availableToUser },
        { "_host", &KivApp::_host },
        { "_authToken", &KivApp::_authToken, ModelField::SECRET },
        { "_openURLs", &KivApp::_openURLs },
    });
    return kind;
}

std::string KivApp::openURL() const
{
    // The order of _openURLs is the order of preference, and the device is asked anew at each
    // call. An app can be availableToDevice() and still give an empty text here, because that
    // check only needs the list to be non-empty.
    return firstWhere(
        _openURLs, [](const std::string& url) { return Kiv::natives().deviceCapabilities()->canOpenURL(url); });
}

}
