#pragma once

#include "kivsdk/natives/IDeviceIdProvider.h"
#include "nativeExtensions/NativeExtension.h"

namespace ombrix {

/// Asks the phone for its three identifiers as soon as it is made.
class DeviceIdProvider final : public Owner, public IDeviceIdProvider {
public:
    DeviceIdProvider();

    /// Fails, for good, if five seconds pass before the last answer. Later answers are still taken.
    Future<Unit> initialize() override;

    std::string getID() const override { return _id; }
    std::string getIDFV() const override { return _vendorId; }
    std::string getIDFA() const override { return _advertisingId; }

private:
    void init() override;
    Future<Unit> keepIn(std::string DeviceIdProvider::*identifier, const Future<Json>& answer);

    NativeExtension _extension;
    std::string _id;
    std::string _vendorId;
    std::string _advertisingId;
    TriggerFuture<Unit> _answered;
};

}
