/*
 * Reveals a photo step by step in one of four ways, as a timer outside calls tick(). The slide
 * moves the container itself, the mosaic lays a second bitmap over the photo, the blur swaps the
 * photo's bitmap data and the fade raises its alpha. stop() leaves the photo plain again. Slide,
 * blur and fade share a pause flag, which start() clears, since pause() may have come after the
 * last stop().
 */
#include "ui/quiz/ImageEffects.h"

#include "logic/presentation/UIUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

#include <algorithm>
#include <cmath>

namespace ombrix {

namespace {

/// A photo of the reference width moves by a twentieth of the screen at each tick.
constexpr double SLIDE_STEPS_PER_SCREEN = 20;
constexpr double SLIDE_REFERENCE_WIDTH = 1400;

// Cells and blur are measured in the photo's own pixels.
constexpr int FIRST_CELL_SIZE = 26;
constexpr int CELL_SIZE_STEP = 6;
constexpr int SMALLEST_CELL_SIZE = 5;

constexpr int FIRST_BLUR = 32;
constexpr int FINE_BLUR = 8;
constexpr int COARSE_BLUR_STEP = 4;
constexpr int FINE_BLUR_STEP = 1;

constexpr double SLOW_FADE_FROM = 0.7;
constexpr double FAST_FADE_STEP = 0.07;
constexpr double SLOW_FADE_STEP = 0.03;

Bitmap& photoIn(const Sprite& container)
{
    // Unchecked, so the photo has to stay the first child; the mosaic is added after it.
    return static_cast<Bitmap&>(*container.childAt(0));
}

}

void SlideEffect::start(Sprite& container)
{
    resume();
    _direction = LEFT_DIRECTION;
    // On a screen 640 wide, a photo of 1400 moves by 640 / 20 * 1400 / 1400 = 32 a tick, and one
    // of 700 by 16.
    _step = UIUtils::currentWidth() / SLIDE_STEPS_PER_SCREEN * container.width() / SLIDE_REFERENCE_WIDTH;
    container.setX(container.width() / 2);
}

void SlideEffect::tick(Sprite& container)
{
    if (_isPaused)
        return;
    if (_direction == RIGHT_DIRECTION && container.x() >= UIUtils::currentWidth() / 2) {
        stop(container);
        return;
    }

    // Here the photo's right edge meets the screen's: with 640 and 1400, x runs from 700 down to
    // -60, then up to 320, the middle.
    const double leftmost = UIUtils::currentWidth() - container.width() / 2;
    if (container.x() <= leftmost)
        _direction = RIGHT_DIRECTION;
    container.setX(std::max(leftmost, container.x() - static_cast<int>(_direction) * _step));
}

void SlideEffect::stop(Sprite& container)
{
    container.setX(UIUtils::currentWidth() / 2);
}

void MosaicEffect::start(Sprite& container)
{
    const auto& photo = photoIn(container);
    const auto& source = *photo.bitmapData();
    _cellSize = FIRST_CELL_SIZE;
    _mosaic = container.add<Bitmap>(make<BitmapData>(source.width(), source.height(), 0x000000));
    _mosaic->setPosition(photo.position());
    _mosaic->setScale(photo.scaleX(), photo.scaleY());
    drawCells(source);
}

// The cells go 26, 20, 14, 8, and the fourth tick, at 2, takes the cover away. Later ticks call
// stop() again, with nothing left to remove.
void MosaicEffect::tick(Sprite& container)
{
    _cellSize -= CELL_SIZE_STEP;
    if (_cellSize < SMALLEST_CELL_SIZE)
        stop(container);
    else
        drawCells(*photoIn(container).bitmapData());
}

void MosaicEffect::stop(Sprite& container)
{
    container.removeChild(std::exchange(_mosaic, nullptr));
}

// A cell takes the colour of the one pixel at its top left corner. With a height of 90 and cells
// of 26, 3.46 rounds to 3 rows; the further row starts at 78 and repeats the sample at 52.
void MosaicEffect::drawCells(const BitmapData& photo) const
{
    const double side = _cellSize;
    const auto rows = static_cast<int>(std::lround(photo.height() / side));
    const auto columns = static_cast<int>(std::lround(photo.width() / side));
    auto& cells = *_mosaic->bitmapData();

    // One further row and column cover what the rounding leaves, in the colours of their neighbours.
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Color color
                = photo.pixel(std::min(column, columns - 1) * _cellSize, std::min(row, rows - 1) * _cellSize);
            cells.fillRect({ column * side, row * side, side, side }, color);
        }
    }
}

void BlurEffect::prepare(BitmapData& photo)
{
    photo.prepareBlur(FIRST_BLUR);
}

void BlurEffect::start(Sprite& container)
{
    resume();
    _source = photoIn(container).bitmapData();
    _amount = FIRST_BLUR;
    _next = nullptr;
    _spent = nullptr;
    show(container);
}

// The amount goes down under a finger too, so the first tick afterwards shows what is then due.
// From 32 it takes six ticks to 8 and eight more to 0, the plain photo.
void BlurEffect::tick(Sprite& container)
{
    _amount = nextAmount();
    if (!_isPaused)
        show(container);
}

void BlurEffect::prepareTick()
{
    if (_source && !_isPaused && nextAmount() > 0 && !(_next && _nextAmount == nextAmount())) {
        _nextAmount = nextAmount();
        _next = _source->blurred(_nextAmount, _nextAmount, std::exchange(_spent, nullptr));
    }
}

// Must come once for a start: a second call would give the photo a null bitmap.
void BlurEffect::stop(Sprite& container)
{
    _next = nullptr;
    _spent = nullptr;
    photoIn(container).setBitmapData(std::exchange(_source, nullptr));
}

int BlurEffect::nextAmount() const
{
    return _amount - (_amount > FINE_BLUR ? COARSE_BLUR_STEP : FINE_BLUR_STEP);
}

// Two blurs take turns: while 28 is on show, 24 goes into the memory of 32. The source is kept out
// of this, since later blurs and the plain photo need it.
void BlurEffect::show(const Sprite& container)
{
    auto& photo = photoIn(container);
    auto shown = photo.bitmapData();
    if (_amount <= 0)
        photo.setBitmapData(_source);
    else if (_next && _nextAmount == _amount)
        photo.setBitmapData(_next);
    else
        photo.setBitmapData(_source->blurred(_amount, _amount, std::exchange(_spent, nullptr)));
    // Kept only for a blur still to come.
    if (nextAmount() > 0 && shown != _source && shown != photo.bitmapData())
        _spent = std::move(shown);
}

void FadeInEffect::start(Sprite& container)
{
    resume();
    _pendingAlpha = 0;
    // Only the photo's alpha changes from tick to tick: a picture of it is blended each time, rather than the photo
    // scaled anew.
    auto& photo = photoIn(container);
    photo.setCacheAsBitmap(true);
    photo.setAlpha(0);
}

void FadeInEffect::tick(Sprite& container)
{
    auto& photo = photoIn(container);
    // The rate follows the alpha on show, which stands still under a finger: held at 0.35 for
    // three ticks, the photo gets 4 * 0.07 at the next one and shows 0.63.
    _pendingAlpha += photo.alpha() < SLOW_FADE_FROM ? FAST_FADE_STEP : SLOW_FADE_STEP;
    if (!_isPaused)
        photo.setAlpha(std::min(1.0, photo.alpha() + std::exchange(_pendingAlpha, 0)));
}

void FadeInEffect::stop(Sprite& container)
{
    auto& photo = photoIn(container);
    photo.setAlpha(1);
    photo.setCacheAsBitmap(false);
}

}
