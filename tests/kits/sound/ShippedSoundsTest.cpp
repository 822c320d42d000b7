/*
 * Goes through the sound files under sounds/ and checks the samples of each for loudness and for
 * clean ends. A looped sound is judged by the jump from its last sample back to its first, a
 * single one by how near to zero it starts and ends.
 */
#include "engine/audio/AudioClip.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class ShippedSoundsTest : public SceneTest {};

// Full scale is 0 dB and half of it about -6. The floor keeps silence at -180 instead of minus
// infinity.
float Decibels(float level) { return 20 * std::log10(std::max(level, 1e-9f)); }

/// The largest step between neighbouring samples, as a fraction of full scale.
float LargestStep(const std::vector<int16_t>& samples) {
    int step = 0;
    // The subtraction is done in int, so a swing from -32768 to 32767 does not overflow.
    for (size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return static_cast<float>(step) / 32768;
}

TEST_F(ShippedSoundsTest, EverySoundIsClearOfClippingAndStartsAndEndsOrLoopsWithoutAClick) {
    const std::set<std::string> loops = {"sounds/TyreSqueal", "sounds/TyreRoll", "sounds/EngineIdle",
                                         "sounds/EngineLow", "sounds/EngineHigh"};
    int music = 0;
    for (const std::string& file : Resources::List("sounds/")) {
        if (!file.ends_with(".wav") && !file.ends_with(".ogg")) continue;
        const std::string path = file.substr(0, file.size() - 4);
        const Asset<AudioClip> clip = Resources::Load<AudioClip>(path);
        const std::vector<int16_t>& samples = clip->Samples();
        ASSERT_GT(samples.size(), 100u) << path;

        // The projection only guides the comparison: max returns the sample itself, which may be
        // negative, hence the abs below.
        const auto peak = static_cast<float>(std::ranges::max(samples, {}, [](int16_t s) { return std::abs(s); }));
        EXPECT_LT(Decibels(std::abs(peak) / 32768), -1) << path << " comes too close to full scale";
        EXPECT_GT(Decibels(std::abs(peak) / 32768), -12) << path << " is too quiet beside the rest";

        const bool isMusic = path.starts_with("sounds/music/");
        if (isMusic || loops.contains(path)) {
            // The seam may be as large as the largest step inside the sound, which is no more than
            // the ear meets there anyway.
            const float seam = std::abs(samples.front() - samples.back()) / 32768.f;
            EXPECT_LE(seam, LargestStep(samples)) << path << " jumps where it loops";
        } else {
            EXPECT_LT(std::abs(samples.front()) / 32768.f, 0.01f) << path << " starts with a click";
            EXPECT_LT(std::abs(samples.back()) / 32768.f, 0.01f) << path << " ends with a click";
        }
        if (isMusic) {
            ++music;
            EXPECT_GE(clip->Length(), 30) << path;
            EXPECT_LE(clip->Length(), 60) << path;
        }
    }
    // Also fails if the listing comes back empty and the loop has checked nothing.
    EXPECT_GE(music, 2);
}

}  // namespace
}  // namespace kerbside
