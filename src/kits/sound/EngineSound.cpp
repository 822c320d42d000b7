/*
 * Turns the values a car sets on the component into engine sound: OnStart builds the tone and
 * hands it to the object's AudioSource, and OnFrame then passes it a fresh target.
 */
#include "kits/sound/EngineSound.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Type.h"
#include "kits/sound/EngineTone.h"

namespace kerbside {

void EngineSound::Describe(Type<EngineSound>& type) {
    type.Field("cylinders", &EngineSound::cylinders)
        .Field("idleRpm", &EngineSound::idleRpm)
        .Field("maxEngineRpm", &EngineSound::maxEngineRpm)
        .Field("maxCarSpeed", &EngineSound::maxCarSpeed)
        .Field("useReverseGear", &EngineSound::useReverseGear);
}

EngineSound::EngineSound() = default;
EngineSound::~EngineSound() = default;

void EngineSound::SetShifting(bool changing) {
    // Only the step from false to true knocks, so setting it every frame of one change sounds
    // once.
    if (changing && !shifting && tone) tone->Shift();
    shifting = changing;
}

void EngineSound::OnStart() {
    tone = std::make_shared<EngineTone>(cylinders);
    OnFrame();
    Ref<AudioSource> source = Get<AudioSource>();
    if (!source) source = Owner().Add<AudioSource>();
    source->SetGenerator(tone);
    source->Play();
}

void EngineSound::OnEnable() {
    // Back on after the object was switched off, the engine runs again whether or not its source plays on awake.
    if (const Ref<AudioSource> source = Get<AudioSource>(); tone && source && !source->IsPlaying()) source->Play();
}

void EngineSound::OnFrame() {
    if (!tone) return;
    const bool whining = reversing && useReverseGear;
    // Raising the upper bound to idleRpm keeps std::clamp's bounds in order. The whine is at full
    // strength from a quarter of maxCarSpeed, 12.5 of 50, while its pitch keeps rising.
    tone->Follow({.rpm = std::clamp(engineRpm, idleRpm, std::max(maxEngineRpm, idleRpm)),
                  .load = gasPedalPressed && !shifting ? 1.f : 0.f,
                  .redline = maxEngineRpm,
                  .whine = whining ? Clamp01(std::abs(carSpeed) / std::max(maxCarSpeed, 1.f) * 4) : 0.f,
                  .whineRpm = std::abs(carSpeed) * 200});
}

}  // namespace kerbside
