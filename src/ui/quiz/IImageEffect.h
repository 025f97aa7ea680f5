#pragma once

namespace ombrix {

class Sprite;

/// A way to give a photo away little by little. It works on a container whose first child is the photo's bitmap,
/// centred on the container's origin, and serves one photo at a time: start(), ticks, and one stop().
class IImageEffect {
public:
    virtual ~IImageEffect() = default;

    /// Whether the next two count, in place of the usual pace.
    virtual bool hasCustomTimer() const { return false; }
    virtual double timerDelay() const { return 0; }
    virtual int timerTickCount() const { return 0; }

    virtual void start(Sprite& container) = 0;
    /// A finger is down. Like resume(), this may also come after stop().
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void tick(Sprite& container) = 0;
    /// Comes between the start or a tick and the next tick, to work out what that one shows, so that no frame both
    /// works out a picture and paints it.
    virtual void prepareTick() { }
    /// Shows the photo plainly.
    virtual void stop(Sprite& container) = 0;
};

}
