/*
 * Listens to the engine sound by measuring the frequencies in its samples. The scene test records
 * the mixed output while frames are stepped, which takes in the component and its audio source;
 * the tone tests call EngineTone directly and need no scene. Both discard or skip a first stretch
 * so that the tone has settled before it is measured.
 */
#include "kits/sound/EngineSound.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "kits/sound/EngineTone.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

constexpr int Rate = Audio::MemoryRate;

/// The strength of one frequency in the samples.
float Strength(std::span<const float> samples, float hertz) {
    // Multiplies the samples by a cosine and a sine of the wanted frequency and joins the two
    // sums, so the phase of the sound does not matter. Dividing by the count makes clips of
    // different length comparable: a steady sine of amplitude 1 gives about 0.5. The span must not
    // be empty.
    const double step = 2 * 3.141592653589793 * hertz / Rate;
    double re = 0, im = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        re += samples[i] * std::cos(step * i);
        im += samples[i] * std::sin(step * i);
    }
    return static_cast<float>(std::hypot(re, im) / samples.size());
}

/// The strongest frequency between 20 and 500 Hz, to the nearest hertz.
float Fundamental(std::span<const float> samples) {
    // Starting from 0 with a strict comparison means that silence returns 0 Hz and that the lower
    // of two equal peaks wins.
    float best = 0, bestHertz = 0;
    for (float hertz = 20; hertz <= 500; hertz += 1) {
        if (const float strength = Strength(samples, hertz); strength > best) {
            best = strength;
            bestHertz = hertz;
        }
    }
    return bestHertz;
}

/// The mean frequency, weighed by loudness, up to 6 kHz, in steps fine enough to catch each harmonic.
float Centroid(std::span<const float> samples) {
    double weighted = 0, total = 0;
    for (float hertz = 4; hertz <= 6000; hertz += 4) {
        const float strength = Strength(samples, hertz);
        weighted += hertz * strength;
        total += strength;
    }
    // Silence would make this 0 / 0, so the samples must hold some sound.
    return static_cast<float>(weighted / total);
}

std::vector<float> Render(EngineTone& tone, float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * Rate));
    tone.Generate(samples, Rate);
    return samples;
}

class EngineSoundTest : public SceneTest {
protected:
    std::vector<float> Listen(float seconds) {
        Audio& audio = engine->Get<Audio>();
        // Recording has to start before the frames are stepped, or their sound is missed. The mix
        // holds left and right samples in turn, and every second one is kept.
        audio.StartRecording();
        StepSeconds(seconds);
        std::vector<float> left;
        const std::vector<float> mix = audio.TakeRecording();
        for (size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
        return left;
    }
};

TEST_F(EngineSoundTest, ItsPitchFollowsTheRevs) {
    Build(R"(
- name: Car
  AudioSource: {output: sounds/Mixer/Engine}
  EngineSound: {cylinders: 4, idleRpm: 800}
)");
    EngineSound& engineSound = The<EngineSound>();
    float previous = 0;
    // The expected pitches are 40, 80 and 160 Hz, well within the range that Fundamental searches.
    for (const float rpm : {1200.f, 2400.f, 4800.f}) {
        engineSound.SetEngineRpm(rpm);
        engineSound.SetGasPedalPressed(true);
        StepSeconds(0.3f);
        const float heard = Fundamental(Listen(0.25f));
        // Four cylinders fire twice a turn.
        EXPECT_NEAR(heard, rpm / 60 * 2, rpm / 60 * 2 * 0.04f) << rpm << " rpm";
        EXPECT_GT(heard, previous);
        previous = heard;
    }
    EXPECT_TRUE(The<AudioSource>().IsPlaying());
}

TEST(EngineToneTest, StaysRoundedAndUnderFullScaleEvenFlatOut) {
    EngineTone tone;
    tone.Follow({.rpm = 7000, .load = 1, .redline = 7000});
    Render(tone, 0.3f);
    const std::vector<float> flatOut = Render(tone, 0.25f);
    float peak = 0;
    for (const float sample : flatOut) peak = std::max(peak, std::abs(sample));
    EXPECT_LT(peak, 0.9f);
    // Silence would pass the upper limit, so the peak needs a lower one too.
    EXPECT_GT(peak, 0.2f);
    EXPECT_LT(Centroid(flatOut), 1200);
}

TEST(EngineToneTest, LoadBrightensItAndAShiftIsHeardThenFades) {
    EngineTone coasting, pulling;
    coasting.Follow({.rpm = 3000, .load = 0});
    pulling.Follow({.rpm = 3000, .load = 1});
    Render(coasting, 0.5f);
    Render(pulling, 0.5f);
    EXPECT_GT(Centroid(Render(pulling, 0.2f)), Centroid(Render(coasting, 0.2f)) * 1.2f);

    EngineTone shifted, steady;
    // Both tones get the same calls, so that whatever differs after the shift comes from the shift
    // alone.
    for (EngineTone* tone : {&shifted, &steady}) {
        tone->Follow({.rpm = 3000, .load = 1});
        Render(*tone, 0.5f);
    }
    shifted.Shift();
    const auto difference = [&](float seconds) {
        const std::vector<float> a = Render(shifted, seconds), b = Render(steady, seconds);
        double sum = 0;
        for (size_t i = 0; i < a.size(); ++i) sum += std::abs(a[i] - b[i]);
        return sum / a.size();
    };
    const double during = difference(0.08f);
    // Called just to move both tones on by the same 0.4 s; its result is not needed. The last
    // measurement thus begins 0.48 s after the shift.
    difference(0.4f);
    EXPECT_GT(during, 0.02);
    EXPECT_LT(difference(0.1f), during / 10) << "the knock has died away";
}

}  // namespace
}  // namespace kerbside
