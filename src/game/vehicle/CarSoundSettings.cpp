/*
 * Hands one engine's sounds and figures to the VehicleControl found among the parents, in two
 * steps: the sources on creation, the numbers on start. Without a controller both steps do
 * nothing. LampFlasher stands apart and blinks the renderers below its own object.
 */
#include "game/vehicle/CarSoundSettings.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {

void CarSoundSettings::Describe(Type<CarSoundSettings>& type) {
    type.Field("Idle", &CarSoundSettings::Idle)
        .Field("Low", &CarSoundSettings::Low)
        .Field("High", &CarSoundSettings::High)
        .Field("Gear", &CarSoundSettings::Gear)
        .Field("Crash", &CarSoundSettings::Crash)
        .Field("shiftDownRPM", &CarSoundSettings::shiftDownRPM)
        .Field("shiftUpRPM", &CarSoundSettings::shiftUpRPM)
        .Field("idleRPM", &CarSoundSettings::idleRPM)
        .Field("Gears", &CarSoundSettings::Gears)
        .Field("initialPitch", &CarSoundSettings::initialPitch)
        .Field("ShiftTimeValue", &CarSoundSettings::ShiftTimeValue)
        .Method("SetUpAudioSources", &CarSoundSettings::SetUpAudioSources)
        .Method("SetupParameters", &CarSoundSettings::SetupParameters);
}

void CarSoundSettings::OnCreate() {
    myCarControl = Owner().GetInParents<VehicleControl>();
    SetUpAudioSources();
}

void CarSoundSettings::OnStart() { SetupParameters(); }

void CarSoundSettings::SetUpAudioSources() {
    if (!myCarControl) return;
    const MixerGroup engine = FindMixerGroup("sounds/Mixer", "Engine");
    for (const Ref<AudioSource>& source : {Idle, Low, High, Gear, Crash})
        if (source) source->SetOutput(engine);
    // Copied even when null, so a source left unset here also clears the controller's; EngineSound
    // then stops before touching any volume.
    CarSounds& sounds = myCarControl->carSounds;
    sounds.IdleEngine = Idle;
    sounds.LowEngine = Low;
    sounds.HighEngine = High;
    sounds.CrashSound = Crash;
}

void CarSoundSettings::SetupParameters() {
    if (!myCarControl) return;
    // Overwrites the car's own tuning, so later changes to these fields reach the controller only
    // when this is called again.
    CarSetting& setting = myCarControl->carSetting;
    setting.idleRPM = idleRPM;
    setting.shiftUpRPM = shiftUpRPM;
    setting.shiftDownRPM = shiftDownRPM;
    // The controller relies on a reverse ratio and at least one forward gear.
    if (Gears.size() >= 2) setting.gears = Gears;
    myCarControl->initialPitch = initialPitch;
    myCarControl->ShiftTimeValue = ShiftTimeValue;
}

void LampFlasher::Describe(Type<LampFlasher>& type) { type.Field("period", &LampFlasher::period); }

// Restarting the clock makes a lamp begin with its lit phase whenever it is switched on.
void LampFlasher::OnEnable() { since = 0; }

void LampFlasher::OnFrame() {
    since += Time::Delta();
    // Even periods are lit and odd ones dark: with 0.5, 0.7 seconds falls in period 1 and is dark,
    // 1.2 in period 2 and is lit. A period of zero or less stays lit and never reaches the
    // division.
    const bool lit = period <= 0 || static_cast<int>(since / period) % 2 == 0;
    for (const Ref<MeshRenderer>& glow : Owner().GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        glow->SetEnabled(lit);
}

}  // namespace kerbside
