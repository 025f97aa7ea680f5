/*
 * Plays music and effects through the sound manager and looks at the mixer's channels to see what
 * is really running, where and how loud. Time is simulated, so minutes of music pass at once.
 */
#include "logic/presentation/SoundManager.h"

#include "platform/sound/SoundMixer.h"
#include "support/PlatformTest.h"

namespace ombrix {

class Sounds : public PlatformTest {
protected:
    static SoundManager& sounds() { return SoundManager::instance(); }
    static std::vector<Ref<SoundChannel>> playing() { return SoundMixer::instance().channels(); }
};

TEST_F(Sounds, ResumedMusicFinishesItsRunAndThenLoops)
{
    sounds().playBackgroundMusic(SoundBundler::SoundQuizBackground);
    sounds().playBackgroundMusic(SoundBundler::SoundBackground);
    // The music is stopped after 2.5 seconds. The second of silence that follows must not count,
    // so it resumes at 2500.
    wait(2500);
    sounds().stopBackgroundMusic();
    wait(1000);
    EXPECT_THAT(playing(), testing::IsEmpty());

    sounds().resumeBackgroundMusic();
    const auto resumed = playing().at(0);
    EXPECT_EQ(resumed->position(), 2500);

    // Ten minutes outlast the rest of the resumed run. Its channel has ended by then, and another
    // one carries the music on.
    wait(600'000);
    EXPECT_FALSE(resumed->isPlaying());
    EXPECT_EQ(playing().size(), 1u);
}

TEST_F(Sounds, MusicAndEffectsHaveSwitchesOfTheirOwn)
{
    sounds().playBackgroundMusic(SoundBundler::SoundBackground);
    sounds().setBackgroundMusic(false);
    // While music is switched off, neither resuming nor playing starts it, and switching it on
    // again does not make up for those calls.
    sounds().resumeBackgroundMusic();
    sounds().playBackgroundMusic(SoundBundler::SoundBackground);
    sounds().setBackgroundMusic(true);
    EXPECT_THAT(playing(), testing::IsEmpty());

    sounds().play(SoundBundler::SoundClick);
    sounds().setSoundsFX(false);
    sounds().play(SoundBundler::SoundClick);
    sounds().playBackgroundMusic(SoundBundler::SoundBackground);
    // The first click is still sounding, the second was refused, and the music does not heed the
    // effects' switch. Hence two channels, the click at 0.7 and the music at 0.3.
    ASSERT_EQ(playing().size(), 2u);
    EXPECT_EQ(playing()[0]->volume(), 0.7);
    EXPECT_EQ(playing()[1]->volume(), 0.3);
}

TEST_F(Sounds, AMissingSoundIsLoggedAndSkipped)
{
    // Effects and music report an unknown sound with the same warning, so the two calls are
    // counted together.
    sounds().play("SoundOfSilence");
    sounds().playBackgroundMusic("SoundOfSilence");
    EXPECT_EQ(countLogged("[Warn] - SoundManager.play - Could not play "), 2);
}

}
