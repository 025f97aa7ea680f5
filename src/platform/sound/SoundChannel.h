#pragma once

#include "platform/Timer.h"
#include "platform/sound/SoundOutput.h"

namespace ombrix {

struct PlayOptions {
    /// Milliseconds into the sound. Later runs begin at 0.
    double from = 0;

    /// How often the sound runs to its end.
    int loops = 1;

    /// From 0 to 1.
    double volume = 1;
};

/// One playing of a sound, from SoundMixer::play(). It plays on when nobody holds it.
class SoundChannel : public Owner {
public:
    SoundChannel(Ref<const Sound> sound, PlayOptions options, bool isMuted);

    const Sound& sound() const { return *_sound; }
    bool isPlaying() const { return !_finalPosition; }

    /// Milliseconds into the current run. Once the channel has ended, where it ended.
    double position() const;

    double volume() const { return _volume; }
    void setVolume(double volume);

    /// Ends it for good, without `completed`.
    void stop();

    /// The last run has reached its end.
    Signal<> completed;

private:
    friend class SoundMixer;

    void setMuted(bool isMuted);
    double gain() const { return _isMuted ? 0 : _volume; }
    void complete();

    Ref<const Sound> _sound;
    double _volume;
    bool _isMuted;

    /// When the first run would have begun, had it begun at 0.
    double _origin;
    std::optional<double> _finalPosition;
    DelayedCall _end;
    std::unique_ptr<SoundOutput::Voice> _voice;
};

}
