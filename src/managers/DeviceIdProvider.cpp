/*
 * Asks the native extension for three identifiers and keeps each answer as it arrives. One shared
 * future completes when all three have been stored, and initialize() hands it out with a time
 * limit.
 */
#include "managers/DeviceIdProvider.h"

#include "kivsdk/constants/KivSdkConstants.h"
#include "platform/Extensions.h"
#include "platform/Timer.h"

namespace ombrix {

namespace {

namespace deviceId = extension::deviceId;

constexpr double TIMEOUT = 5000;

}

DeviceIdProvider::DeviceIdProvider()
    : _extension(deviceId::ID)
{
}

void DeviceIdProvider::init()
{
    const auto id = keepIn(&DeviceIdProvider::_id, _extension.ask(deviceId::GET_ID, KivSdkConstants::DEVICE_ID_SALT));
    const auto vendorId = keepIn(&DeviceIdProvider::_vendorId, _extension.ask(deviceId::GET_VENDOR_ID));
    const auto advertisingId = keepIn(&DeviceIdProvider::_advertisingId, _extension.ask(deviceId::GET_ADVERTISING_ID));
    _answered.bind(id.join(vendorId).join(advertisingId));
}

Future<Unit> DeviceIdProvider::initialize()
{
    // The five seconds run from this call, not from the questions, which init() has already sent.
    callLater(this, TIMEOUT, [this] { _answered.fail(); });
    return _answered;
}

Future<Unit> DeviceIdProvider::keepIn(std::string DeviceIdProvider::*identifier, const Future<Json>& answer)
{
    return answer.map(this, [this, identifier](const Json& value) { this->*identifier = toText(value); });
}

}
