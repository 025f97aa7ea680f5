/*
 * Checks the mixer's timing, stopping, muting in the background and failures to load, with time
 * passing through wait(), in the same unit as positions and lengths. The mixer is one shared
 * instance that keeps playing channels itself, so a test may drop what play() returns. Where
 * loudness matters, a GainMeter is installed as the sound output before anything plays, and its
 * reading shows what the mixer asks for.
 */
#include "platform/sound/SoundMixer.h"

#include "base/Installation.h"
#include "platform/Application.h"
#include "support/PlatformTest.h"

#include <fstream>

namespace ombrix {

namespace {

/// Remembers the gain of the one voice that sounds; nothing while none does.
struct GainMeter : SoundOutput {
    // Writes into the meter that started it, so the meter must outlive its voices.
    struct MeteredVoice : Voice {
        explicit MeteredVoice(std::optional<double>& reading)
            : reading(reading)
        {
        }
        // Clearing the reading tells a stopped voice, with no reading, from a muted one, which
        // reads 0.
        ~MeteredVoice() override { reading.reset(); }
        void setGain(double gain) override { reading = gain; }

        std::optional<double>& reading;
    };

    std::unique_ptr<Voice> start(const Sound&, double, bool, double gain) override
    {
        reading = gain;
        return std::make_unique<MeteredVoice>(reading);
    }

    std::optional<double> reading;
};

}

using SoundMixerTest = PlatformTest;

TEST_F(SoundMixerTest, AChannelThatNobodyHoldsLoopsAndEndsOnTime)
{
    auto& mixer = SoundMixer::instance();
    int completions = 0;
    // Starting at 500, the first pass lasts length - 500 and the second the full length, since a
    // repeat begins at 0 and not at 500 again.
    mixer.play("SoundWinner", { .from = 500, .loops = 2 })->completed.add(this, [&] { ++completions; });
    const double length = mixer.channels().at(0)->sound().length();

    // This is 100 into the second pass. The next wait stops 1 short of the end, and the last one
    // goes 1 beyond it.
    wait(length - 400);
    EXPECT_NEAR(mixer.channels().at(0)->position(), 100, 0.001);
    wait(length - 101);
    EXPECT_EQ(completions, 0);
    wait(2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(mixer.channels().empty());
}

TEST_F(SoundMixerTest, AStoppedChannelKeepsItsPositionAndNeverCompletes)
{
    const auto music = SoundMixer::instance().play("SoundBackground");
    music->completed.add(this, [] { ADD_FAILURE(); });
    const auto effect = SoundMixer::instance().play("SoundWinner", { .loops = 100 });

    wait(12'500);
    music->stop();
    EXPECT_TRUE(effect->isPlaying());
    // Long enough for a late completion to show up. The second stop must change nothing, least of
    // all the position.
    wait(60'000);
    music->stop();

    EXPECT_EQ(music->position(), 12'500);
}

TEST_F(SoundMixerTest, AmbientSoundIsNotHeardInTheBackground)
{
    const auto& meter = Scope::current().install<GainMeter>();
    const auto channel = SoundMixer::instance().play("SoundWinner", { .volume = 0.3 });

    Application::instance().setActive(false);
    // Being in the background mutes nothing by itself; only the ambient mode does, and it takes
    // effect at once even when set there.
    EXPECT_EQ(meter.reading, 0.3);
    SoundMixer::instance().setPlaybackMode(AudioPlaybackMode::Ambient);
    // A volume set while muted is not heard but is remembered for the return.
    channel->setVolume(0.7);
    EXPECT_EQ(meter.reading, 0);
    Application::instance().setActive(true);
    EXPECT_EQ(meter.reading, 0.7);
    channel->stop();
    EXPECT_EQ(meter.reading, std::nullopt);
}

TEST_F(SoundMixerTest, AMissingOrTruncatedSoundThrows)
{
    EXPECT_THROW(SoundMixer::instance().play("SoundOfSilence"), std::runtime_error);

    const auto file = directory.path() / "cut.wav";
    // A copy is cut short, so the asset that other tests read stays whole.
    copy_file(assetsDirectory() / "sounds/SoundClick.wav", file);
    resize_file(file, 1000);
    EXPECT_THROW(Sound { file }, std::runtime_error);
}

}
