/*
 * Runs the engine with its audio output aimed at a device that does not exist, and checks that
 * sources still start, keep time and end.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/host/Devices.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class AudioDeviceTest : public SceneTest {};

TEST_F(AudioDeviceTest, WithoutASoundDeviceTheGameRunsSilentlyAndSoundsStillEnd) {
    // The test's engine mixes into memory; a second one asks for speakers that are not there.
    engine.reset();
    Engine speakerless(EngineOptions{.assets = ShippedAssets(), .data = dataFolder.Path(), .headless = false});
    // The made-up name gives the same result on machines with and without speakers.
    Audio& audio = speakerless.Add<Audio>(Audio::Output::Speakers, "Kerbside Test Speakers That Are Not There");
    EXPECT_FALSE(audio.HasDevice());

    Object& horn = Object::Create("Horn");
    auto& source = horn.Add<AudioSource>();
    // A tenth of a second of one channel: MemoryRate / 10 samples. Six frames of 1/30 s outlast
    // it.
    source.SetClip(Asset<AudioClip>::Make(Audio::MemoryRate, 1, std::vector<int16_t>(Audio::MemoryRate / 10, 1000)));
    source.Play();
    source.PlayOneShot(source.Clip());
    EXPECT_TRUE(source.IsPlaying());
    for (int frame = 0; frame < 6; ++frame) speakerless.RunFrame(1.f / 30);
    EXPECT_FALSE(source.IsPlaying()) << "a clip of 0.1 s has ended after 0.2 s";
}

}  // namespace
}  // namespace kerbside
