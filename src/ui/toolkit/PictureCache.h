#pragma once

#include "base/Scope.h"
#include "platform/display/BitmapData.h"

#include <map>
#include <optional>
#include <tuple>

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

    /// Names what an avatar shows of that picture at that side, round or square, and tinted so (see
    /// DisplayObject::look()): the avatars of a list's rows that show the same face share one picture of it.
    const void* lookOf(const Ref<BitmapData>& picture, double side, bool isRound, const std::optional<Tint>& tint);

private:
    std::map<std::string, PictureDataStatus> _entries;
    Ref<BitmapData> _defaultAvatar;
    /// Each holds its picture, so that no other picture takes its place in memory while the look is named.
    std::map<std::tuple<const BitmapData*, double, bool, std::optional<Color>, double>, Ref<BitmapData>> _looks;
};

}
