/*
 * Checks how music and interface sounds follow the player's two switches. The fixture starts a
 * context that holds only the sound composition, each test asks the players for sound and sends
 * the switches by signal, and the results are read from what the host's audio recorded.
 */
#include "framework/mvc/context.h"
#include "shell/services/sound.h"
#include "shell/services/sound_composition.h"
#include "shell/services/sound_signals.h"
#include "support/engine_test.h"

namespace quayvale::shell {
namespace {

class SoundContext final : public MVCSSContext {
    void MapBindings() override { AddComposition<SoundComposition>(); }
};

class SoundTest : public test::EngineTest {
protected:
    SoundTest() {
        // The assets are written before the context starts, so the services find them whenever
        // they load.
        WriteAsset("Test/Tune.ogg", "");
        WriteAsset("Test/Click.ogg", "");
        WriteAsset("Sound/MusicConfiguration.xml", "<MusicConfiguration musicClip='Test/Tune'/>");
        WriteAsset("Sound/UISoundConfiguration.xml", "<UISoundConfiguration clickClip='Test/Click'/>");
        context.Start();
    }

    template <class T>
    T& Get() {
        return context.Binder().GetInstance<T>();
    }

    void Switch(bool effects, bool music) {
        // Effects come first and music second; swapping them would still compile.
        Get<SoundStateChangedSignal>().Dispatch(effects, music);
        RunFrames(2);
    }

    SoundContext& context = ContextFactory::Create<SoundContext>();
};

TEST_F(SoundTest, MusicThatIsSavedAsOffIsNeverHeardUntilItIsSwitchedOn) {
    Get<IMusicPlayer>().PlayMusicClip();
    Switch(false, false);
    EXPECT_TRUE(host.audio.played.empty());

    // The request made before any switch is remembered, so music starts now; the repeated switch
    // must not start it twice.
    Switch(false, true);
    Switch(false, true);
    ASSERT_EQ(host.audio.played.size(), 1);
    EXPECT_EQ(host.audio.loop.value().file.stem(), "Tune");
    EXPECT_EQ(host.audio.loop.value().volume, 0.3f);

    Switch(false, false);
    EXPECT_FALSE(host.audio.loop);
}

TEST_F(SoundTest, StoppedMusicStaysStopped) {
    Get<IMusicPlayer>().PlayMusicClip();
    Switch(true, true);
    Get<IMusicPlayer>().Stop();
    // Off and on again would revive music that was merely muted, but not music that was stopped.
    Switch(true, false);
    Switch(true, true);

    EXPECT_FALSE(host.audio.loop);
}

TEST_F(SoundTest, EffectsThatWereMissedAreNotPlayedLater) {
    auto& sounds = Get<IUISoundPlayer>();
    Switch(false, true);
    sounds.PlayButtonClick();
    Switch(true, true);
    EXPECT_TRUE(host.audio.played.empty());

    sounds.PlayButtonClick();
    sounds.PlayOpenMenu();
    ASSERT_EQ(host.audio.played.size(), 1) << "the menu has no clip here, and is silent";
    EXPECT_EQ(host.audio.played.front().volume, 0.2f);
}

} // namespace
} // namespace quayvale::shell
