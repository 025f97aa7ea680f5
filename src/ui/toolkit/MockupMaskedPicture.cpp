/*
 * Shows a cached web picture at a fixed size, or the default avatar while there is none. render()
 * looks the address up in PictureCache and passes what it finds to show(), which also runs when a
 * pending picture arrives.
 */
#include "ui/toolkit/MockupMaskedPicture.h"

#include "ui/toolkit/PictureCache.h"

#include <typeinfo>

namespace ombrix {

MockupMaskedPicture::MockupMaskedPicture(std::string pictureUrl, double side)
    : _pictureUrl(std::move(pictureUrl))
    , _side(side)
{
    setHitsAsParent(true);
    setCacheAsBitmap(true);
    on(Event::ADDED_TO_STAGE, this, &MockupMaskedPicture::render);
    // Off the stage this only looks into the cache, so a picture already there shows at once and
    // nothing is requested.
    render();
}

void MockupMaskedPicture::setPictureUrl(std::string pictureUrl)
{
    if (pictureUrl == _pictureUrl)
        return;
    // Without this, a late arrival for the old address would replace the new picture.
    if (auto* status = PictureCache::instance().find(_pictureUrl))
        status->arrived.remove(this);
    _pictureUrl = std::move(pictureUrl);
    render();
}

void MockupMaskedPicture::setDefaultImageColor(Color color)
{
    _defaultTint = Tint { color };
    if (_showsDefault)
        _bitmap->setTint(_defaultTint);
}

void MockupMaskedPicture::render()
{
    auto& cache = PictureCache::instance();
    auto* status = stage() && !_pictureUrl.empty() ? &cache.request(_pictureUrl) : cache.find(_pictureUrl);
    if (status && !status->readyToDisplay())
        status->arrived.add(this, &MockupMaskedPicture::show);
    show(status ? status->bitmapData : nullptr);
}

void MockupMaskedPicture::show(const Ref<BitmapData>& picture)
{
    _showsDefault = !picture;
    _bitmap->setBitmapData(picture ? picture : PictureCache::instance().defaultAvatar());
    _bitmap->setSize(_side, _side);
    _bitmap->setTint(picture ? std::nullopt : _defaultTint);
}

const void* MockupMaskedPicture::look() const
{
    // The exact type is compared, since a subclass may draw something else. A subclass, an added
    // child, own drawing or a tint on the widget gives null, so that no look is shared.
    const bool isRound = typeid(*this) == typeid(MockupRoundedMaskedPicture);
    const bool isUntouched = (isRound || typeid(*this) == typeid(MockupMaskedPicture)) && numChildren() == 1
        && ownBounds().isEmpty() && !tint() && _bitmap->bitmapData();
    return isUntouched ? PictureCache::instance().lookOf(_bitmap->bitmapData(), _side, isRound, _bitmap->tint())
                       : nullptr;
}

MockupRoundedMaskedPicture::MockupRoundedMaskedPicture(std::string pictureUrl, double radius)
    : MockupMaskedPicture(std::move(pictureUrl), 2 * radius)
{
    _bitmap->setMask(make<Shape>(Path::circle({ radius, radius }, radius)));
}

}
