/*
 * Checks audio sources in two ways. The plain fixture asks a source only whether it is playing, so
 * its tests are about timing and errors. The second fixture installs a loopback device, steps the
 * world and the device frame by frame, and measures the samples that come out. Its tests compare
 * levels with one another rather than with fixed loudness values.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/storage/json.h"
#include "support/world_test.h"

using namespace engine;

namespace {

/// A steady tone, two seconds long.
const AudioClip Hum = "tools/uv_lamp";

class AudioTest : public WorldTest {};

class HeardAudioTest : public WorldTest {
protected:
    /// Runs the world and the device together, and gives the RMS in each ear.
    Vec2 Hear(float seconds) {
        // Sums the squares of every rendered sample for each ear. Dividing by the number of
        // samples and taking the root gives the RMS, with x for the left ear and y for the right.
        Vec2 energy(0);
        for (int frames = RoundToInt(seconds / FrameTime); frames > 0; --frames) {
            RunFrames();
            for (const Vec2& frame : _device.Render(RoundToInt(AudioDevice::LoopbackRate * FrameTime)))
                energy += frame * frame;
        }
        return glm::sqrt(energy / (seconds * AudioDevice::LoopbackRate));
    }
    /// Once the last change has settled.
    Vec2 Level() {
        // This first stretch is rendered and thrown away, so that a change still fading in does
        // not blur the measured 0.2 seconds.
        Hear(0.1f);
        return Hear(0.2f);
    }
    // The tests never call Play on these loops, so they rely on the source starting by itself.
    AudioSource& MakeLoop(std::optional<AudioRange> range = {}, float volume = 1) {
        return Make<AudioSource>(AudioSetup{Hum, true, true, volume, range});
    }

    static constexpr float Silence = 1e-5f;

private:
    // Installed while the fixture is built, after the world of the base class and before the test
    // makes its first source.
    AudioDevice& _device = AudioDevice::InstallLoopback();
};

TEST_F(AudioTest, WithNoDeviceAClipLastsItsLengthInRealTimeLessItsPauses) {
    auto& source = Make<AudioSource>(AudioSetup{.Clip = Hum});
    EXPECT_FLOAT_EQ(Hum.Length(), 2);
    Time::SetScale(0);
    // At double pitch the two-second clip lasts one second. The time scale of 0 must not matter,
    // since sound runs in real time.
    source.SetPitch(2);
    source.Play();
    RunFor(0.5f);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    RunFor(3);
    source.Resume();
    AudioListener::SetPaused(true);
    RunFor(3);
    AudioListener::SetPaused(false);
    // Neither pause counts, so 0.5 + 0.45 = 0.95 seconds have been played here, and the next 0.1
    // passes the end.
    RunFor(0.45f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ALoopEndsWithItsObjectAndOneShotsNeverLoop) {
    auto& source = Make<AudioSource>(AudioSetup{.Clip = Hum, .IsLooping = true});
    // The source is set to loop, yet the one-shot must be over after 2.1 seconds, just past its
    // length of 2.
    source.PlayOneShot(Hum);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(2.1f);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    RunFor(5);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AMissingClipIsOneErrorAndIsRefusedInSettings) {
    auto& source = Make<AudioSource>();
    // An empty clip is accepted in silence, and a missing one is reported at its first use only,
    // so three calls leave one error.
    source.PlayOneShot({});
    source.PlayOneShot("no/such");
    source.PlayOneShot("no/such");
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no/such")));

    AudioClips clips;
    // An empty name is allowed in settings too. The bad third entry is reported without losing the
    // good first one.
    const auto problems = ReadJsonText(R"(["ui/click", "", "no/such"])", [&](const JsonIn& in) { in.Read(clips); });
    EXPECT_THAT(problems, testing::ElementsAre(testing::HasSubstr("no/such")));
    EXPECT_EQ(clips.at(0), "ui/click");
}

TEST_F(HeardAudioTest, VolumesMultiplyAndEveryWayOfSilencingWorks) {
    AudioSource& source = MakeLoop();
    const float full = Level().x;
    EXPECT_GT(full, 0.01f);
    source.SetVolume(0.5f);
    AudioListener::SetVolume(0.5f);
    // Half of the source times half of the listener is a quarter. Dividing by the full level keeps
    // the test independent of how loud the clip is.
    EXPECT_NEAR(Level().x / full, 0.25f, 0.02f);

    const std::function<void(bool)> switches[] = {
        [&](bool isOff) { source.SetMuted(isOff); },
        [&](bool isOff) { isOff ? source.Pause() : source.Resume(); },
        [&](bool isOff) { source.Owner().SetActive(!isOff); },
        AudioListener::SetPaused,
    };
    // Each switch is undone and the level checked again before the next, so no case can pass
    // because an earlier one left the sound off.
    for (const auto& silence : switches) {
        silence(true);
        EXPECT_LT(Level().x, Silence);
        silence(false);
        EXPECT_NEAR(Level().x / full, 0.25f, 0.02f);
    }
    source.Owner().Destroy();
    EXPECT_LT(Level().x, Silence);
}

TEST_F(HeardAudioTest, APositionedSoundComesFromItsSideAndFadesToNothing) {
    Object& ears = Make<AudioListener>().Owner();
    Object& speaker = MakeLoop(AudioRange{2, 20}).Owner();
    speaker.SetPosition({2, 0, 0});
    const Vec2 onTheRight = Level();
    // The speaker stands to the right at the near end of its range, so the right ear must get
    // clearly more.
    EXPECT_GT(onTheRight.y, 2 * onTheRight.x);
    // Half a turn puts the speaker on the left, so the two ears must swap levels. From here on x
    // is the near ear.
    ears.SetEuler({0, 180, 0});
    EXPECT_THAT(Level(), IsNear(Vec2(onTheRight.y, onTheRight.x), 0.002f));
    speaker.SetPosition({8, 0, 0});
    // A straight fade from 2 to 20 would leave 12/18, about 0.67, so the expected fall is much
    // steeper.
    EXPECT_NEAR(Level().x / onTheRight.y, 0.22f, 0.03f);
    speaker.SetPosition({21, 0, 0});
    EXPECT_LT(Level().x, Silence);
}

TEST_F(HeardAudioTest, ACrowdOfFaintSoundsCannotShutOutALoudOne) {
    for (int count = 0; count < 100; ++count) MakeLoop({}, 0.001f);
    const float crowd = Level().x;
    MakeLoop();
    // Even if all hundred added up in step they would make 0.1 of the full level. The loud one
    // then brings it to 1.1, or 11 times as much, but only if it is really mixed in.
    EXPECT_GT(Level().x, 10 * crowd);
}

TEST_F(HeardAudioTest, AClickShorterThanAFrameIsStillHeard) {
    Make<AudioSource>().PlayOneShot("ui/click");
    // One long step passes before anything is rendered. The click must wait for the device instead
    // of being counted as finished.
    World::Current().Step(0.2f);
    EXPECT_GT(Hear(0.1f).x, 0.01f);
}

} // namespace
