#pragma once

#include "base/Future.h"

namespace ombrix {

/// The device's identifiers. Each is empty while it is unknown.
class IDeviceIdProvider {
public:
    virtual ~IDeviceIdProvider() = default;

    /// Completes once the identifiers are known.
    virtual Future<Unit> initialize() = 0;

    virtual std::string getID() const = 0;

    /// The vendor identifier.
    virtual std::string getIDFV() const = 0;

    /// The advertising identifier.
    virtual std::string getIDFA() const = 0;
};

}
