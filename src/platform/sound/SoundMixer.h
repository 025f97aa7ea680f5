#pragma once

#include "platform/sound/SoundChannel.h"

#include <map>

namespace ombrix {

enum class AudioPlaybackMode {
    /// Heard also while the app is in the background.
    Media,
    /// Heard only in the foreground. Channels run on, unheard.
    Ambient,
};

/// Plays the app's sounds, any number at once.
///
///     auto music = SoundMixer::instance().play("SoundBackground", { .loops = 10000, .volume = 0.3 });
class SoundMixer : public Singleton<SoundMixer> {
public:
    /// The names are those of the scores in assets/sounds. Throws when the sound cannot be loaded.
    Ref<SoundChannel> play(const std::string& name, PlayOptions options = {});

    /// The channels that are playing, oldest first.
    std::vector<Ref<SoundChannel>> channels() const;

    void setPlaybackMode(AudioPlaybackMode mode);

private:
    void init() override;
    bool isMuted() const;
    void applyMuting();

    std::map<std::string, Ref<const Sound>> _sounds;
    std::vector<Ref<SoundChannel>> _channels;
    AudioPlaybackMode _playbackMode = AudioPlaybackMode::Media;
};

}
