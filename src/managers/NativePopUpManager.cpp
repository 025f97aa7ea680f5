/*
 * Shows one fixed alert and returns a future that is already completed, so whoever waits for it
 * does not wait for the player to dismiss the alert.
 */
#include "managers/NativePopUpManager.h"

#include "platform/Extensions.h"

namespace ombrix {

NativePopUpManager::NativePopUpManager()
    : _extension(extension::alert::ID)
{
}

Future<Unit> NativePopUpManager::showPopUp(const std::string&)
{
    _extension.call(extension::alert::SHOW, "Save Photo", "This photo has been saved to your album.", "OK");
    return Future<Unit>::completed();
}

}
