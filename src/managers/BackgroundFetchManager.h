#pragma once

#include "logic/manager/IBackgroundFetchManager.h"
#include "nativeExtensions/NativeExtension.h"

namespace ombrix {

/// Registers the address of the match list with the phone, and again at each start until the player logs out. The
/// address holds the player's token, so it is stored sealed and never logged. Make this after Kiv::config().
class BackgroundFetchManager final : public Owner, public IBackgroundFetchManager {
public:
    BackgroundFetchManager();

    bool isUserDataCached() const override { return !fetchedData().is_null(); }
    Future<Games> consumeCachedUserData() override;
    void updateFetchUrl(const std::string& path) override;
    void clean() override;

private:
    void init() override;
    void registerUrl(std::string url);
    Json fetchedData() const;

    NativeExtension _extension;
    /// Empty while nothing is registered.
    std::string _url;
};

}
