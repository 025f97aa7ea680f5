#pragma once

#include "base/Scope.h"
#include "platform/sound/Sound.h"

namespace ombrix {

/// The loudspeaker. It only makes the noise: positions and ends are kept by the app's clock, so a phone that has none
/// installed behaves the same, in silence.
class SoundOutput : public Singleton<SoundOutput> {
public:
    /// Sounds until it is destroyed.
    class Voice {
    public:
        virtual ~Voice() = default;
        virtual void setGain(double gain) = 0;
    };

    /// Starts `from` milliseconds into the sound. Null when it cannot be heard.
    virtual std::unique_ptr<Voice> start(const Sound& sound, double from, bool loops, double gain) = 0;
};

}
