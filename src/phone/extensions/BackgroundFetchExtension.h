#pragma once

#include "phone/extensions/PhoneExtension.h"
#include "platform/Timer.h"

namespace ombrix {

/// Fetches the registered address while the app is inactive: as it leaves the foreground, and every
/// `FETCH_INTERVAL` until it returns. The last answer that was a JSON object waits as the data until it is cleared.
class BackgroundFetchExtension final : public PhoneExtension {
public:
    /// In milliseconds.
    static constexpr double FETCH_INTERVAL = 15 * 60'000;

    BackgroundFetchExtension();

private:
    void registerAddress(const Json& arguments);
    void cancelAll();
    void fetch();

    std::string _address;
    Json _data;
    Timer _fetching { FETCH_INTERVAL };
};

}
