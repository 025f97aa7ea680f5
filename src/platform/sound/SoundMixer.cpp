/*
 * Loads a sound at its first use, plays it on a new channel and keeps that channel in _channels. A
 * change of playback mode or of the app's activity runs through applyMuting().
 */
#include "platform/sound/SoundMixer.h"

#include "base/Installation.h"
#include "base/Lists.h"
#include "platform/Application.h"

namespace ombrix {

void SoundMixer::init()
{
    Application::instance().activated.add(this, &SoundMixer::applyMuting);
    Application::instance().deactivated.add(this, &SoundMixer::applyMuting);
}

Ref<SoundChannel> SoundMixer::play(const std::string& name, PlayOptions options)
{
    auto& sound = _sounds[name];
    // Should loading throw, the entry stays null and the next call tries again.
    if (!sound)
        sound = std::make_shared<Sound>(assetsDirectory() / "sounds" / (name + ".wav"));

    // Ended channels are let go here, before the new one joins at the back.
    _channels = channels();
    return _channels.emplace_back(make<SoundChannel>(sound, options, isMuted()));
}

std::vector<Ref<SoundChannel>> SoundMixer::channels() const
{
    return filtered(_channels, &SoundChannel::isPlaying);
}

void SoundMixer::setPlaybackMode(AudioPlaybackMode mode)
{
    _playbackMode = mode;
    applyMuting();
}

bool SoundMixer::isMuted() const
{
    return _playbackMode == AudioPlaybackMode::Ambient && !Application::instance().isActive();
}

void SoundMixer::applyMuting()
{
    for (const auto& channel : _channels)
        channel->setMuted(isMuted());
}

}
