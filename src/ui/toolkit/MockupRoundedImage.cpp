/*
 * Loads a photo on first reaching the stage and shows it through a circular mask. A white
 * one-pixel bitmap goes through the same show() beforehand, and it stays if the address is empty
 * or loading fails.
 */
#include "ui/toolkit/MockupRoundedImage.h"

#include "platform/DebugOutput.h"
#include "platform/display/PictureLoader.h"

namespace ombrix {

MockupRoundedImage::MockupRoundedImage(std::string pictureUrl, double radius)
    : _pictureUrl(std::move(pictureUrl))
    , _radius(radius)
{
    setHitsAsParent(true);
    setCacheAsBitmap(true);
    setFixedBounds(Rect { 0, 0, 2 * radius, 2 * radius });
    _bitmap->setMask(make<Shape>(Path::circle({ radius, radius }, radius)));
    show(make<BitmapData>(1, 1, Color(0xFFFFFF)));
    once(Event::ADDED_TO_STAGE, this, &MockupRoundedImage::load);
}

void MockupRoundedImage::load()
{
    if (_pictureUrl.empty())
        return;
    loadPicture(_pictureUrl).onSuccess(this, &MockupRoundedImage::show).onError([] {
        DebugOutput::write("error loading picture");
    });
}

void MockupRoundedImage::show(const Ref<BitmapData>& photo)
{
    _bitmap->setBitmapData(photo);
    // The shorter side fills the circle: with radius 30, a photo of 120 by 90 becomes 80 by 60.
    _bitmap->setScale(2 * _radius / std::min(photo->width(), photo->height()));
}

}
