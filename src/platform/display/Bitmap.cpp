/*
 * Shows a shared picture, and listens to its changed signal for as long as it holds it, so that an
 * edit of the pixels repaints the bitmap too.
 */
#include "platform/display/Bitmap.h"

#include "platform/qt/Canvas.h"
#include "platform/qt/Pixels.h"
#include "platform/qt/QtGeometry.h"

namespace ombrix {

Bitmap::Bitmap(Ref<BitmapData> data)
{
    setHitsAsParent(true);
    setBitmapData(std::move(data));
}

void Bitmap::setBitmapData(Ref<BitmapData> data)
{
    if (data == _data)
        return;
    if (_data)
        _data->changed.remove(this);
    _data = std::move(data);
    if (_data)
        _data->changed.add(this, [this] { invalidate(); });
    invalidate();
}

void Bitmap::paint(Canvas& canvas) const
{
    canvas.drawImage(toQt(_data->rect()), _data->pixels().reducedFor(canvas.resolution()));
}

}
