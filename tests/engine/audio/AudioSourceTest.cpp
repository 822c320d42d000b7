/*
 * Plays generated tones and a shipped music file through the in-memory mixer, and measures the
 * recorded mix for level, pitch, panning and timing. The fixture provides short WAV files that
 * scenes name as clips; Listen steps frames and returns interleaved stereo, which Channel splits
 * for Rms, Peak and ZeroCrossings. Frames are simulated and pass faster than real time, but music
 * decodes on a worker thread, so tests of it must also wait by the wall clock.
 */
#include "engine/audio/AudioSource.h"

#include <time.h>

#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/Wav.h"
#include "engine/core/FileIo.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

constexpr int Rate = Audio::MemoryRate;

/// A sine of `hertz`, `seconds` long, peaking at `amplitude` of full scale.
WavData Tone(float hertz, float seconds, float amplitude = 0.5f) {
    WavData wav{Rate, 1, {}};
    const int frames = RoundToInt(seconds * Rate);
    for (int i = 0; i < frames; ++i) {
        // Worked out afresh from the index in double, so no error builds up over a long tone.
        const double phase = 2 * 3.141592653589793 * hertz * i / Rate;
        wav.samples.push_back(static_cast<int16_t>(std::lround(std::sin(phase) * amplitude * 32767)));
    }
    return wav;
}

WavData Level(float value, float seconds) {
    // A constant makes overlapping sounds easy to tell apart by adding levels. The cast cuts 0.25
    // * 32767 = 8191.75 to 8191, well inside the tolerances used.
    return {Rate, 1, std::vector<int16_t>(RoundToInt(seconds * Rate), static_cast<int16_t>(value * 32767))};
}

/// One channel of a stereo recording.
std::vector<float> Channel(const std::vector<float>& stereo, int channel) {
    std::vector<float> samples;
    // Left and right samples alternate, so channel 0 takes indices 0, 2, 4 and channel 1 takes 1,
    // 3, 5.
    for (size_t i = channel; i < stereo.size(); i += 2) samples.push_back(stereo[i]);
    return samples;
}

float Rms(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += double{sample} * sample;
    // Silence for an empty span avoids dividing by zero, and lets ListenUntilHeard enter its loop
    // before it has heard anything.
    return samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / samples.size()));
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// CPU time of this thread, which a loaded machine does not stretch.
double MainThreadMilliseconds() {
    timespec now{};
    // Counts the calling thread alone, so work done on the decoding worker does not show.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

int ZeroCrossings(std::span<const float> samples) {
    int crossings = 0;
    // Zero counts as positive, so a sample that lands exactly on zero cannot make one crossing
    // count twice.
    for (size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0) != (samples[i] < 0);
    return crossings;
}

class AudioSourceTest : public SceneTest {
protected:
    AudioSourceTest() {
        ProvideBytes("sounds/test/Tone.wav", WriteWav(Tone(1000, 1)));
        ProvideBytes("sounds/test/Beep.wav", WriteWav(Tone(500, 0.2f)));
        ProvideBytes("sounds/test/Hum.wav", WriteWav(Tone(100, 0.1f)));
        ProvideBytes("sounds/test/Level.wav", WriteWav(Level(0.25f, 0.2f)));
    }

    Audio& Sound() { return engine->Get<Audio>(); }

    /// The drive's music, read from its file into a clip of its own: not yet decoded, and held by the test alone.
    Asset<AudioClip> FreshTheme() {
        const Result<std::string> bytes = ReadFile(engine->Options().assets / "sounds/music/DriveTheme.ogg");
        // Throws because googletest's ASSERT macros work only in functions that return void.
        if (!bytes) throw std::runtime_error(bytes.Error());
        return *AudioClip::Decode(*bytes);
    }

    /// Steps frames, a tenth of a second at a time, until something sounds; gives up after five seconds of the wall
    /// clock, which a decode on a loaded machine stays well inside.
    std::vector<float> ListenUntilHeard() {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        std::vector<float> heard;
        while (Rms(heard) < 0.01f && std::chrono::steady_clock::now() < giveUp) {
            heard = Listen(0.1f);
            // Stepping takes almost no real time, so the pause is what gives the worker a chance
            // to finish.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_GT(Rms(heard), 0.01f) << "nothing was heard";
        return heard;
    }

    void WaitForDecode(const AudioClip& clip) {
        // Steps no frames, so the sources do not get to react to the finished decode until the
        // test steps again.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!clip.Prepare(true) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(clip.Prepare(true));
    }

    /// Lets a frame pass for changes of level to settle, then steps `seconds` of frames and gives what was mixed.
    std::vector<float> Listen(float seconds) {
        // Comes before the recording starts, so the frame in which levels change is left out of
        // it.
        Step();
        Sound().StartRecording();
        StepSeconds(seconds);
        return Sound().TakeRecording();
    }
};

TEST_F(AudioSourceTest, AFlatSourcePlaysItsClipAtItsVolumeInBothEars) {
    Build("- {name: Speaker, AudioSource: {clip: sounds/test/Tone, volume: 0.5}}");
    Sound().StartRecording();
    StepSeconds(0.5f);
    const std::vector<float> mix = Sound().TakeRecording();
    const std::vector<float> left = Channel(mix, 0), right = Channel(mix, 1);
    const WavData tone = Tone(1000, 1);

    ASSERT_EQ(left.size(), static_cast<size_t>(Rate / 2));
    float worst = 0;
    for (size_t i = 0; i < left.size(); ++i) {
        const float expected = tone.samples[i] / 32767.f * 0.5f;
        worst = std::max({worst, std::abs(left[i] - expected), std::abs(right[i] - expected)});
    }
    EXPECT_LT(worst, 0.002f) << "peak " << Peak(left);
    EXPECT_TRUE(The<AudioSource>().IsPlaying());
    EXPECT_NEAR(The<AudioSource>().Time(), 0.5f, 0.01f);
}

TEST_F(AudioSourceTest, PitchScalesTheFrequency) {
    // Looped because at pitch 2 the one-second clip lasts only half a second.
    Build("- {name: Speaker, AudioSource: {clip: sounds/test/Tone, loop: true}}");
    for (const float pitch : {0.5f, 1.f, 2.f}) {
        The<AudioSource>().SetPitch(pitch);
        The<AudioSource>().Play();
        const std::vector<float> left = Channel(Listen(0.2f), 0);
        // Two crossings a period.
        const float hertz = ZeroCrossings(left) / 2.f / 0.2f;
        EXPECT_NEAR(hertz, 1000 * pitch, 15) << "pitch " << pitch;
    }
}

// The listener stands at the origin facing Z, so a speaker at X = 4 is on its right, and on its
// left after half a turn.
TEST_F(AudioSourceTest, PositionalSourcesPanTowardsTheirSideAndFadeWithDistance) {
    Build(R"(
- {name: Ears, AudioListener: {}}
- {name: Speaker, position: [4, 0, 0],
   AudioSource: {clip: sounds/test/Tone, loop: true, spatialBlend: 1, minDistance: 1, maxDistance: 100}}
)");
    Object& speaker = Named("Speaker");
    Object& ears = Named("Ears");
    const auto loudness = [&] {
        const std::vector<float> mix = Listen(0.2f);
        return std::pair(Rms(Channel(mix, 0)), Rms(Channel(mix, 1)));
    };

    const auto [rightLeft, rightRight] = loudness();
    EXPECT_GT(rightRight, 4 * rightLeft) << "a source on the right is heard on the right";
    ears.SetEuler({0, 180, 0});
    const auto [turnedLeft, turnedRight] = loudness();
    EXPECT_GT(turnedLeft, 4 * turnedRight) << "turning round moves it to the left ear";

    // Straight ahead, both ears hear the same, so one channel is enough. Past the minimum distance
    // of 1 the gains are 1/2 and 1/8, a ratio of 4.
    ears.SetEuler({0, 0, 0});
    speaker.SetPosition({0, 0, 2});
    const float near = Rms(Channel(Listen(0.2f), 0));
    speaker.SetPosition({0, 0, 8});
    const float far = Rms(Channel(Listen(0.2f), 0));
    EXPECT_NEAR(near / far, 4, 0.1f) << "by the inverse of distance";

    // Linear rolloff reaches zero at maxDistance, here 100, so the peak can be compared with
    // exactly 0.
    The<AudioSource>().SetRolloff(Rolloff::Linear);
    speaker.SetPosition({0, 0, 100});
    EXPECT_EQ(Peak(Listen(0.2f)), 0) << "silent at its greatest distance";
}

TEST_F(AudioSourceTest, AMixerGroupAtMinus80DecibelsIsSilentAndAt0IsFull) {
    Build("- {name: Speaker, AudioSource: {clip: sounds/test/Tone, loop: true, output: sounds/Mixer/Engine}}");
    AudioMixer& mixer = *The<AudioSource>().Output().mixer;
    const float full = Peak(Listen(0.2f));
    EXPECT_GT(full, 0.3f);

    struct Case {
        const char* parameter;
        float decibels;
        float expectedGain;
    };
    // The settings add up from one step to the next, so each group is put back to 0 dB before the
    // following one is tried. SFXVolume silences the engine's sound too, as it lies on the same
    // path. -6.0206 dB is 10^(-6.0206 / 20) = 0.5; Master stays there for the last step, where
    // turning down GameMusicVolume leaves the 0.5 unchanged.
    for (const Case& step :
         {Case{"EngineVolume", -80, 0}, Case{"EngineVolume", 0, 1}, Case{"SFXVolume", -80, 0}, Case{"SFXVolume", 0, 1},
          Case{"MasterVolume", -6.0206f, 0.5f}, Case{"GameMusicVolume", -80, 0.5f}}) {
        ASSERT_TRUE(mixer.SetFloat(step.parameter, step.decibels));
        EXPECT_EQ(mixer.GetFloat(step.parameter), step.decibels);
        EXPECT_NEAR(Peak(Listen(0.2f)), full * step.expectedGain, 0.002f)
            << step.parameter << " at " << step.decibels << " dB";
    }
    // Undoes the halving left by the table, so that only the listener's 0.25 is measured.
    mixer.SetFloat("MasterVolume", 0);
    Sound().SetVolume(0.25f);
    EXPECT_NEAR(Peak(Listen(0.2f)), full * 0.25f, 0.002f) << "the listener's level comes on top";
    EXPECT_FALSE(mixer.SetFloat("NoSuchVolume", 0));
    EXPECT_EQ(mixer.GetFloat("NoSuchVolume"), std::nullopt);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndOnTheirOwn) {
    Build("- {name: Speaker, AudioSource: {playOnAwake: false}}");
    const Asset<AudioClip> level = Resources::Load<AudioClip>("sounds/test/Level");
    Sound().StartRecording();
    The<AudioSource>().PlayOneShot(level);
    StepSeconds(0.1f);
    The<AudioSource>().PlayOneShot(level, 0.5f);
    StepSeconds(0.4f);
    const std::vector<float> left = Channel(Sound().TakeRecording(), 0);

    const float one = 0.25f;
    const auto at = [&](float seconds) { return left[static_cast<size_t>(seconds * Rate)]; };
    EXPECT_NEAR(at(0.05f), one, 0.002f);
    EXPECT_NEAR(at(0.15f), one * 1.5f, 0.002f) << "both sound at once";
    EXPECT_NEAR(at(0.25f), one * 0.5f, 0.002f) << "the first has ended";
    EXPECT_EQ(at(0.35f), 0);
    EXPECT_FALSE(The<AudioSource>().IsPlaying());
}

// Hum is 100 Hz for 0.1 s, ten whole periods, so its end meets its beginning smoothly. The one
// that plays once is muted, which leaves only the loop in the mix.
TEST_F(AudioSourceTest, ALoopRunsOnWithoutAClickAndAPlainClipEnds) {
    Build(R"(
- {name: Looped, AudioSource: {clip: sounds/test/Hum, loop: true}}
- {name: Once, AudioSource: {clip: sounds/test/Hum, mute: true}}
)");
    const std::vector<float> left = Channel(Listen(0.5f), 0);
    // The steepest step of a 100 Hz sine at this level; a seam would jump far further.
    const float steepest = 2 * Pi * 100 / Rate * 0.5f;
    float jump = 0;
    for (size_t i = 1; i < left.size(); ++i) jump = std::max(jump, std::abs(left[i] - left[i - 1]));
    EXPECT_LT(jump, steepest * 1.05f);
    // The final tenth of a second still sounds, so a loop that fell silent without a jump would
    // fail here.
    EXPECT_GT(Rms(std::span(left).last(Rate / 10)), 0.2f);
    EXPECT_TRUE(The<AudioSource>("Looped").IsPlaying());
    EXPECT_FALSE(The<AudioSource>("Once").IsPlaying());
}

TEST_F(AudioSourceTest, SoundGoesOnWhileTimeIsStoppedAndStopsWithItsObject) {
    Build("- {name: Speaker, AudioSource: {clip: sounds/test/Tone, loop: true}}");
    // Frames go on at scale 0; only game time stops, and the mix must not follow it.
    Time::SetScale(0);
    EXPECT_GT(Peak(Listen(0.2f)), 0.3f);
    Time::SetScale(1);
    Named("Speaker").SetActive(false);
    EXPECT_EQ(Peak(Listen(0.2f)), 0);
    Named("Speaker").SetActive(true);
    EXPECT_GT(Peak(Listen(0.2f)), 0.3f) << "it plays on awake again";
}

TEST_F(AudioSourceTest, CompressedMusicIsDecodedToPlayAndLeftToTheDeviceOnceItDoes) {
    Build("- {name: Radio, AudioSource: {clip: sounds/music/DriveTheme, loop: true}}");
    const AudioClip& music = *The<AudioSource>().Clip();
    EXPECT_GT(music.Length(), 10);
    EXPECT_TRUE(The<AudioSource>().IsPlaying()) << "it counts as playing while it decodes";
    EXPECT_GT(Rms(Channel(ListenUntilHeard(), 0)), 0.01f);
    // Asked before Samples(), which decodes the music again.
    EXPECT_FALSE(music.HoldsSamples());
    EXPECT_EQ(music.Samples().size(), static_cast<size_t>(music.Frames() * music.Channels())) << "decoded again";
}

TEST_F(AudioSourceTest, MusicDecodesOffTheFrameAndStartsFromItsBeginningOnceDone) {
    const Asset<AudioClip> theme = FreshTheme();
    Build("- {name: Radio, AudioSource: {playOnAwake: false}}");
    AudioSource& radio = The<AudioSource>();
    radio.SetClip(theme);
    // The clock starts after the file is read and the clip set, so only Play and one frame count.
    const double start = MainThreadMilliseconds();
    radio.Play();
    Step();
    EXPECT_LT(MainThreadMilliseconds() - start, 15) << "the decode, twice that, is not the frame's";
    ListenUntilHeard();
    // Frames passed while the clip decoded; had they counted as playing time, Time() could be well
    // past the start.
    EXPECT_LT(radio.Time(), 0.5f) << "it begins at the start, not where it would have been";
}

// All three share one clip and get their orders before any frame is stepped after Play. A finished
// decode must not start a source that was stopped, paused or destroyed; UnPause then shows that
// the paused one kept its request.
TEST_F(AudioSourceTest, MusicStoppedPausedOrLetGoWhileItDecodesDoesAsTold) {
    Build(R"(
- {name: Stopped, AudioSource: {playOnAwake: false}}
- {name: Paused, AudioSource: {playOnAwake: false}}
- {name: Gone, AudioSource: {playOnAwake: false}}
)");
    const Asset<AudioClip> theme = FreshTheme();
    for (const char* name : {"Stopped", "Paused", "Gone"}) {
        The<AudioSource>(name).SetClip(theme);
        The<AudioSource>(name).Play();
    }
    The<AudioSource>("Stopped").Stop();
    The<AudioSource>("Paused").Pause();
    Named("Gone").Destroy();
    EXPECT_FALSE(The<AudioSource>("Stopped").IsPlaying());
    EXPECT_FALSE(The<AudioSource>("Paused").IsPlaying());

    WaitForDecode(*theme);
    EXPECT_EQ(Peak(Listen(0.3f)), 0) << "nothing sounds once it is decoded";
    The<AudioSource>("Paused").UnPause();
    EXPECT_GT(Rms(Channel(Listen(0.3f), 0)), 0.01f) << "the paused one starts when resumed";
}

// Each round lets a clip go at a different point of its decode, with sources starting and stopping it; a sanitizer
// build finds any race between the worker and the frame, or a clip freed under the worker.
TEST_F(AudioSourceTest, ClipsLetGoAtAnyPointOfTheirDecodeAreSafe) {
    Build("- {name: A, AudioSource: {playOnAwake: false}}\n- {name: B, AudioSource: {playOnAwake: false}}");
    AudioSource& a = The<AudioSource>("A");
    AudioSource& b = The<AudioSource>("B");
    for (int round = 0; round < 8; ++round) {
        Asset<AudioClip> theme = FreshTheme();
        a.SetClip(theme);
        b.SetClip(theme);
        a.Play();
        b.Play();
        // The rounds vary frames, stopping and waiting: round 5 steps two frames, stops one source
        // and waits 20 ms, while round 0 lets go at once.
        Step(round % 3);
        if (round % 2) a.Stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(4 * round));
        Step();
        a.SetClip(nullptr);
        b.SetClip(nullptr);
        // Drops the test's own reference last, after both sources have given up theirs.
        theme = nullptr;
        Step();
    }
}

TEST_F(AudioSourceTest, ACutOffClipIsAContentError) {
    std::string bytes = WriteWav(Tone(1000, 0.1f));
    // Half the file keeps the header, which still declares the full length, so the samples run out
    // early. Loading through Resources turns this into a ContentError, where ReadWav returns a
    // failed Result.
    bytes.resize(bytes.size() / 2);
    ProvideBytes("sounds/test/Cut.wav", bytes);
    EXPECT_THROW(Resources::Load<AudioClip>("sounds/test/Cut"), ContentError);
}

}  // namespace
}  // namespace kerbside
