// The car's lamps: tail, reverse, head and dipped lights, blinkers and the steady hazard lights.
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicle/CarLevel.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {
namespace {

// Switches lamp objects on and off as a whole, passing over empty slots so that a car may lack
// some lamps. The headlight switch steps through three states held in isUpperHeadlight and tells
// the HUD through the current CarLevel, if there is one. StepLights works from the level as well:
// it drives the tail lights during play and shows steady hazards when the level is over or absent.
void SetAll(std::vector<Ref<Object>>& lamps, bool on) {
    for (Ref<Object>& lamp : lamps)
        if (lamp) lamp->SetActive(on);
}

}  // namespace

void VehicleControl::SetTailLights(bool on) { SetAll(brakeLightsObj, on); }
void VehicleControl::SetReverseLights(bool on) { SetAll(reverseLights, on); }

void VehicleControl::HeadlightsOn(bool on) {
    for (Ref<Object>& lamp : headLights) {
        if (!lamp) continue;
        // Attaches the lamp to the car's root before it is lit; switching off leaves the parent as
        // it is.
        if (on) lamp->SetParent(&Owner());
        lamp->SetActive(on);
    }
}

// Each call moves one step: off (0) to dipped (1) to high beam (2) and back to off. The HUD button
// numbers the same states differently, as 1 for dipped, 0 for high beam and 2 for off, so
// isUpperHeadlight must not be passed on directly.
void VehicleControl::ToggleUpperDipper() {
    CarLevel* level = CarLevel::Current();
    const auto dipped = [&](bool on) {
        if (dipperLights) dipperLights->SetActive(on);
    };
    switch (isUpperHeadlight) {
        case 0:
            isUpperHeadlight = 1;
            HeadlightsOn(false);
            dipped(true);
            SetTailLights(true);
            if (level) level->UpdateHeadlightButton(1);
            break;
        case 1:
            isUpperHeadlight = 2;
            HeadlightsOn(true);
            SetTailLights(true);
            dipped(false);
            if (level) level->UpdateHeadlightButton(0);
            break;
        case 2:
            isUpperHeadlight = 0;
            HeadlightsOn(false);
            dipped(false);
            SetTailLights(false);
            if (level) level->UpdateHeadlightButton(2);
            break;
        default: break;
    }
}

void VehicleControl::SetBlinkerObjects(std::vector<Ref<Object>>& lamps, size_t count, bool on) {
    // The two sides may hold different numbers of lamps; a side lacking an index is skipped.
    for (size_t i = 0; i < count && i < lamps.size(); ++i)
        if (lamps[i]) lamps[i]->SetActive(on);
}

void VehicleControl::StartRightBlinker(bool start) {
    if (rightBlinker.empty()) return;
    const size_t count = rightBlinker.size();
    SetBlinkerObjects(rightBlinker, count, start);
    // Starting one side darkens the other, so the two never signal together; stopping leaves the
    // other side alone.
    if (start) SetBlinkerObjects(leftBlinker, count, false);
    isRightBlinkerOn = start;
}

void VehicleControl::StartLeftBlinker(bool start) {
    if (leftBlinker.empty()) return;
    const size_t count = rightBlinker.size();
    if (start) SetBlinkerObjects(rightBlinker, count, false);
    SetBlinkerObjects(leftBlinker, count, start);
    isLeftBlinkerOn = start;
}

void VehicleControl::OnEnable() {
    const size_t count = rightBlinker.size();
    SetBlinkerObjects(rightBlinker, count, false);
    SetBlinkerObjects(leftBlinker, count, false);
}

void VehicleControl::UpdateLights() {
    // Emptied first so that a repeated call rebuilds the list instead of adding the same renderers
    // twice.
    brakeLightRenderers.clear();
    for (Ref<Object>& lamp : brakeLightsObj)
        if (lamp)
            if (Ref<MeshRenderer> renderer = lamp->Get<MeshRenderer>()) brakeLightRenderers.push_back(renderer);
}

void VehicleControl::UpdateNightBrakeLights() {
    if (!brakeLightMat || !brakeLightMaterial) return;
    const Asset<Mesh>& mesh = brakeLightMat->GetMesh();
    // Swaps the material of the mesh's first slot only, addressed by its name; the part count is
    // checked first because an empty mesh has no slot 0.
    if (mesh && mesh->PartCount() > 0) brakeLightMat->SetSharedMaterial(mesh->SlotName(0), brakeLightMaterial);
}

void VehicleControl::StepLights() {
    CarLevel* level = CarLevel::Current();
    if (level) SetTailLights(accelBack != 0);
    // Past this point the level has ended or there is none, and the tail lights set just above are
    // overridden to stay on with both blinker rows.
    if (level && !level->GameOver()) return;
    SetTailLights(true);
    const size_t count = rightBlinker.size();
    SetBlinkerObjects(rightBlinker, count, true);
    SetBlinkerObjects(leftBlinker, count, true);
}

void VehicleControl::CarCrashed() {
    Log::Info("CRASHHHHHHHED!!!!!");
    // Both sources must exist for either to be muted; the idle sound is not touched.
    if (carSounds.LowEngine && carSounds.HighEngine) {
        carSounds.LowEngine->SetVolume(0);
        carSounds.HighEngine->SetVolume(0);
    }
    if (carSounds.CrashSound) carSounds.CrashSound->Play();
}

}  // namespace kerbside
