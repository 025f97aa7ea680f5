/*
 * Keeps the time of one playing by the app's clock, while the voice, which may be null, only makes
 * it heard. stop() and complete() both set _finalPosition, which marks the channel as ended.
 */
#include "platform/sound/SoundChannel.h"

#include "platform/Clock.h"

namespace ombrix {

SoundChannel::SoundChannel(Ref<const Sound> sound, PlayOptions options, bool isMuted)
    : _sound(std::move(sound))
    , _volume(std::clamp(options.volume, 0.0, 1.0))
    , _isMuted(isMuted)
{
    const double from = std::clamp(options.from, 0.0, _sound->length());
    const int loops = std::max(options.loops, 1);
    _origin = Clock::instance().elapsed() - from;
    // Three runs of 2000 milliseconds, begun at 500, end after 5500. The voice itself loops
    // without end until complete() drops it.
    _end = callLater(this, loops * _sound->length() - from, &SoundChannel::complete);
    if (SoundOutput::hasInstance())
        _voice = SoundOutput::instance().start(*_sound, from, loops > 1, gain());
}

double SoundChannel::position() const
{
    return _finalPosition.value_or(std::fmod(Clock::instance().elapsed() - _origin, _sound->length()));
}

void SoundChannel::setVolume(double volume)
{
    _volume = std::clamp(volume, 0.0, 1.0);
    if (_voice)
        _voice->setGain(gain());
}

void SoundChannel::stop()
{
    _finalPosition = position();
    _end.cancel();
    _voice.reset();
}

void SoundChannel::setMuted(bool isMuted)
{
    _isMuted = isMuted;
    // The volume stays the same; this passes the new gain() on to the voice.
    setVolume(_volume);
}

void SoundChannel::complete()
{
    _finalPosition = _sound->length();
    _voice.reset();
    completed.dispatch();
}

}
