#pragma once

#include "base/Scope.h"
#include "platform/display/BitmapData.h"

#include <map>

namespace ombrix {

/// What is known of one address.
struct PictureDataStatus {
    bool readyToDisplay() const { return bitmapData != nullptr; }

    Ref<BitmapData> bitmapData;
    /// For the widgets that wait. It never comes if the download fails.
    Signal<Ref<BitmapData>> arrived;
};

/// The pictures of the avatars, each downloaded once for as long as the app runs.
class PictureCache : public Singleton<PictureCache> {
public:
    /// Null for an address that was never asked for, or whose download failed.
    PictureDataStatus* find(const std::string& url);

    /// Starts the download, unless it is under way or done.
    PictureDataStatus& request(const std::string& url);

    const Ref<BitmapData>& defaultAvatar();

private:
    std::map<std::string, PictureDataStatus> _entries;
    Ref<BitmapData> _defaultAvatar;
};

}
