/*
 * Encodes a synthetic chord with EncodeVorbis and reads it back through the engine's
 * AudioClip::Decode, so that the two are tested as a pair. One test compares length and sound with
 * the input, the other damages the stream and expects a failed result.
 */
#include "bake/VorbisFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"

namespace kerbside {
namespace {

constexpr int Rate = 48000;

/// A chord with a slow swell: enough in it for the compressor to have to choose.
std::vector<float> Chord(float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * Rate));
    for (size_t i = 0; i < samples.size(); ++i) {
        // The swell goes from 0 to 1 and back once a second: at t = 0.5 the cosine is -1, which
        // gives 0.5 + 0.5 = 1.
        const float t = static_cast<float>(i) / Rate, swell = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * t);
        float sum = 0;
        for (const float hertz : {220.f, 277.2f, 329.6f}) sum += std::sin(2 * std::numbers::pi_v<float> * hertz * t);
        // Three sines sum to 3 at most, so the peak stays within 0.75 and cannot clip.
        samples[i] = 0.25f * swell * sum;
    }
    return samples;
}

TEST(VorbisFileTest, CompressedMusicDecodesToTheSameLengthAndCloseToTheSameSound) {
    const std::vector<float> original = Chord(3);
    const std::string bytes = EncodeVorbis(original, Rate, 0.5f);
    // Both sides are in bits: 144,000 samples of 16 bits make 2,304,000, so the limit is 384,000
    // bits, or 48,000 bytes.
    EXPECT_LT(bytes.size() * 8, original.size() * 16 / 6) << "a sixth of 16-bit PCM at most";

    const Result<Asset<AudioClip>> clip = AudioClip::Decode(bytes);
    ASSERT_TRUE(clip) << clip.Error();
    EXPECT_EQ((*clip)->SampleRate(), Rate);
    EXPECT_EQ((*clip)->Channels(), 1);
    ASSERT_EQ((*clip)->Frames(), static_cast<int>(original.size())) << "not a sample more or less, or loops drift";
    double error = 0, signal = 0;
    for (size_t i = 0; i < original.size(); ++i) {
        const double decoded = (*clip)->Samples()[i] / 32768.0;
        error += (decoded - original[i]) * (decoded - original[i]);
        signal += original[i] * original[i];
    }
    // At 20 decibels the error has a hundredth of the signal's power.
    EXPECT_GT(10 * std::log10(signal / error), 20) << "decibels of signal over what the compressor changed";
    EXPECT_EQ(EncodeVorbis(original, Rate, 0.5f), bytes) << "the same sound bakes to the same bytes";
}

TEST(VorbisFileTest, ACutOffOrDamagedStreamIsAFailureNotACrash) {
    const std::string bytes = EncodeVorbis(Chord(1), Rate, 0.3f);
    std::string scrambled = bytes;
    // The first four bytes stay intact. Each byte touched does change, because 30x + 17 is odd and
    // so never 0 modulo 256.
    for (size_t i = 4; i < scrambled.size(); i += 7) scrambled[i] = static_cast<char>(scrambled[i] * 31 + 17);
    for (const std::string& damaged :
         {bytes.substr(0, bytes.size() / 2), bytes.substr(0, bytes.size() - 1), bytes.substr(0, 4), scrambled}) {
        SCOPED_TRACE(damaged.size());
        EXPECT_FALSE(AudioClip::Decode(damaged));
    }
}

}  // namespace
}  // namespace kerbside
