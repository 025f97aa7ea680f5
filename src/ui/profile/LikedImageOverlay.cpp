/*
 * Zooms a photo from its thumbnail's place to the middle of the screen, and back when tapped. The
 * overlay works out both rectangles once and hands the difference to the animation as equal steps
 * per frame. Closing runs the zoom backwards and fades the veil at the same time; the end of the
 * fade removes the overlay.
 */
#include "ui/profile/LikedImageOverlay.h"

#include "logic/presentation/SoundManager.h"
#include "logic/presentation/UIUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "ui/toolkit/DarkOverlayBackground.h"

namespace ombrix {

namespace {

constexpr int ZOOM_FRAMES = 10;
/// In stage pixels from the top right corner, where a tap leaves the photo open.
constexpr double CORNER = 130;

}

/// Moves and sizes a picture by fixed steps on each of a number of frames, and back again.
class ZoomInAnimation : public Owner {
public:
    // What one frame adds to the position and size; negative values move or shrink.
    struct Steps {
        double x;
        double y;
        double width;
        double height;
    };

    ZoomInAnimation(Ref<DisplayObject> picture, Steps steps, int frames)
        : _picture(std::move(picture))
        , _steps(steps)
        , _frames(frames)
    {
    }

    const Ref<DisplayObject>& picture() const { return _picture; }

    /// Undoes as many steps as were taken, at the same pace, then lets go of the picture.
    void zoomOut()
    {
        // The steps taken so far become the number to undo. A tap after 4 of 10 steps leaves 4 to
        // go back, so the picture returns to where it started instead of overshooting.
        _direction = -1;
        _frames = _count;
        _count = 0;
        _picture->on(Event::FRAME, this, &ZoomInAnimation::step);
    }

private:
    void init() override { _picture->on(Event::FRAME, this, &ZoomInAnimation::step); }

    void step()
    {
        // Tested before stepping, so the listener goes on the frame after the last step. Only the
        // way back also removes the picture; after zooming in it has to stay.
        if (_count >= _frames) {
            _picture->off(Event::FRAME, this, &ZoomInAnimation::step);
            if (_direction < 0)
                _picture->removeFromParent();
            return;
        }
        ++_count;
        // Steps add to the current values, so an equal number in each direction cancels out.
        // Anything else that moved or resized the picture would shift where it ends.
        _picture->setPosition(_picture->x() + _direction * _steps.x, _picture->y() + _direction * _steps.y);
        _picture->setSize(
            _picture->width() + _direction * _steps.width, _picture->height() + _direction * _steps.height);
    }

    Ref<DisplayObject> _picture;
    Steps _steps;
    int _frames;
    int _count = 0;
    double _direction = 1;
};

LikedImageOverlay::LikedImageOverlay(Ref<BitmapData> photo, const Rect& from)
    : _photo(std::move(photo))
    , _from(from)
{
}

LikedImageOverlay::~LikedImageOverlay() = default;

void LikedImageOverlay::init()
{
    _veil = add<DarkOverlayBackground>();
    _veil->playAnimation();

    const auto picture = add<Bitmap>(_photo);
    // At least 1, as the sizes are divided by below.
    const double photoWidth = std::max(1.0, static_cast<double>(_photo->width()));
    const double photoHeight = std::max(1.0, static_cast<double>(_photo->height()));

    // From covering the thumbnail's place to fitting the screen, centred.
    const double cover = std::max(_from.width / photoWidth, _from.height / photoHeight);
    const Size start { photoWidth * cover, photoHeight * cover };
    // The smaller ratio keeps the whole photo visible. A start of 100 by 200 on a screen of 600 by
    // 1000 gives min(6, 5) = 5, so it ends at 500 by 1000, with its left edge at 50 and its top at
    // 0.
    const double fit = std::min(UIUtils::currentWidth() / start.width, UIUtils::currentHeight() / start.height);
    const Size end { start.width * fit, start.height * fit };
    const Point target { (UIUtils::currentWidth() - end.width) / 2, (UIUtils::currentHeight() - end.height) / 2 };

    picture->setPosition(_from.x, _from.y);
    picture->setSize(start.width, start.height);
    // With those numbers each of the ten frames adds 40 to the width and 80 to the height.
    _zoom = make<ZoomInAnimation>(picture,
        ZoomInAnimation::Steps { .x = (target.x - _from.x) / ZOOM_FRAMES,
            .y = (target.y - _from.y) / ZOOM_FRAMES,
            .width = (end.width - start.width) / ZOOM_FRAMES,
            .height = (end.height - start.height) / ZOOM_FRAMES },
        ZOOM_FRAMES);

    on(TouchEvent::CLICK, this, &LikedImageOverlay::onTapped);
}

void LikedImageOverlay::onTapped(const TouchEvent& touch)
{
    SoundManager::instance().play(SoundBundler::SoundClick);
    const Point point = touch.stagePoint();
    // The click has sounded by now, even for a tap that is ignored. A second tap while closing
    // must not reach zoomOut, which would take the steps already undone for the number still to
    // undo.
    if (_isClosing || (point.x > UIUtils::currentWidth() - CORNER && point.y < CORNER))
        return;

    _isClosing = true;
    _zoom->zoomOut();
    _veil->exitAnimation().onSuccess(this, [this] { removeFromParent(); });
}

}
