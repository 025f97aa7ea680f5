#include "ui/toolkit/PictureCache.h"

#include "platform/display/PictureLoader.h"
#include "platform/symbols/MovieClip.h"

namespace ombrix {

namespace {

constexpr int AVATAR_SIDE = 140;
/// Faces show in small circles, so they come with their halvings down to this many pixels.
constexpr int HALVED_TO = 128;

}

PictureDataStatus* PictureCache::find(const std::string& url)
{
    const auto found = _entries.find(url);
    return found == _entries.end() ? nullptr : &found->second;
}

PictureDataStatus& PictureCache::request(const std::string& url)
{
    const auto [entry, isNew] = _entries.try_emplace(url);
    if (isNew) {
        loadPicture(url, HALVED_TO)
            .onSuccess(this,
                [this, url](const Ref<BitmapData>& picture) {
                    auto& status = _entries.at(url);
                    status.bitmapData = picture;
                    status.arrived.dispatch(picture);
                    status.arrived.removeAll();
                })
            .onError(this, [this, url] { _entries.erase(url); });
    }
    return entry->second;
}

const Ref<BitmapData>& PictureCache::defaultAvatar()
{
    if (!_defaultAvatar) {
        _defaultAvatar = BitmapData::forScreen(AVATAR_SIDE, AVATAR_SIDE);
        _defaultAvatar->draw(*make<MovieClip>("misc.DefaultProfilePicture"));
    }
    return _defaultAvatar;
}

const void* PictureCache::lookOf(
    const Ref<BitmapData>& picture, double side, bool isRound, const std::optional<Tint>& tint)
{
    const auto key = std::tuple(
        picture.get(), side, isRound, tint ? std::optional(tint->color) : std::nullopt, tint ? tint->amount : 0.0);
    return &*_looks.try_emplace(key, picture).first;
}

}
