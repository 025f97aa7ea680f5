#pragma once

#include "base/Owner.h"
#include "ui/quiz/IImageEffect.h"

namespace ombrix {

class Bitmap;
class BitmapData;

/// An effect that stands still under a finger.
class PausableEffect : public IImageEffect {
public:
    void pause() final { _isPaused = true; }
    void resume() final { _isPaused = false; }

protected:
    bool _isPaused = false;
};

/// Pans a wide photo from its left edge to its right one, and back to its middle.
class SlideEffect final : public PausableEffect {
public:
    bool hasCustomTimer() const override { return true; }
    double timerDelay() const override { return 40; }
    int timerTickCount() const override { return 100; }

    void start(Sprite& container) override;
    void tick(Sprite& container) override;
    void stop(Sprite& container) override;

private:
    /// In which the photo moves.
    enum Direction { LEFT_DIRECTION = 1, RIGHT_DIRECTION = -1 };

    Direction _direction = LEFT_DIRECTION;
    double _step = 0;
};

/// Covers the photo with ever smaller cells, also under a finger.
class MosaicEffect final : public IImageEffect {
public:
    void start(Sprite& container) override;
    void pause() override { }
    void resume() override { }
    void tick(Sprite& container) override;
    void stop(Sprite& container) override;

private:
    void drawCells(const BitmapData& photo) const;

    int _cellSize = 0;
    Ref<Bitmap> _mosaic;
};

/// Sharpens the photo. After a pause it catches up at once.
class BlurEffect final : public PausableEffect {
public:
    /// Readies the photo for its first, widest blur, which would otherwise cost the frame that shows it most.
    static void prepare(BitmapData& photo);

    void start(Sprite& container) override;
    void tick(Sprite& container) override;
    void prepareTick() override;
    void stop(Sprite& container) override;

private:
    int nextAmount() const;
    void show(const Sprite& container);

    Ref<BitmapData> _source;
    int _amount = 0;
    /// The photo blurred by the next tick's amount, once it has been worked out ahead.
    Ref<BitmapData> _next;
    int _nextAmount = 0;
    /// The blur that the photo showed before the one it shows, whose memory the next blur takes over.
    Ref<BitmapData> _spent;
};

/// Fades the photo in. After a pause it catches up at once.
class FadeInEffect final : public PausableEffect {
public:
    void start(Sprite& container) override;
    void tick(Sprite& container) override;
    void stop(Sprite& container) override;

private:
    double _pendingAlpha = 0;
};

}
