/*
 * Streams city scenes in and out as an object tagged "Car" enters trigger zones. A CityGate swaps
 * one named scene for another on timers, with the overlay covering the moment of the swap.
 * SeamlessLevelManager works with fixed scene names instead, and decides whether to add one by
 * looking for an object that stands for its content.
 */
#include "game/play/StreamingGates.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"

namespace kerbside {

namespace {
// The test inputs move the city about wherever the car is, so they belong to development runs only.
bool DevelopmentRun() { return Engine::Current().Options().dev; }
}  // namespace

void CityGate::Describe(Type<CityGate>& type) {
    type.Field("levelToLoad", &CityGate::levelToLoad)
        .Field("levelToUnload", &CityGate::levelToUnload)
        .Method("SwitchCity", &CityGate::SwitchCity);
}

void CityGate::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car")) return;
    // The timers overlap on purpose of cover: the overlay is asked for at 0.3 s, the swap runs at
    // 1 s and the overlay goes at 1.8 s. When the part ahead is already loaded there is nothing to
    // wait for, so no overlay is shown.
    Delay("SwitchCity", 1, [this] { SwitchCity(); });
    if (!levelToLoad.empty() && !Scenes::IsLoaded(levelToLoad)) Delay("ShowOverlay", 0.3f, [this] { ShowOverlay(); });
}

void CityGate::SwitchCity() {
    // An empty name means that side of the gate does nothing. The loaded checks let the gate be
    // entered again without adding the same part twice or unloading an absent one.
    if (!levelToUnload.empty() && Scenes::IsLoaded(levelToUnload)) Scenes::Unload(levelToUnload);
    if (!levelToLoad.empty() && !Scenes::IsLoaded(levelToLoad)) Scenes::Load(levelToLoad, LoadMode::Additive);
}

void CityGate::ShowOverlay() {
    if (!Scenes::IsLoaded(Overlay)) Scenes::Load(std::string(Overlay), LoadMode::Additive);
    Delay("HideOverlay", 1.5f, [] {
        if (Scenes::IsLoaded(Overlay)) Scenes::Unload(std::string(Overlay));
    });
}

void CityGate::OnFrame() {
    if (!DevelopmentRun()) return;
    if (Input::KeyDown(Key::H)) {
        Scenes::Unload("roadsignsnight");
        // Only a scene that is there can be made the active one.
        if (Scenes::IsLoaded(levelToLoad)) Scenes::SetActive(levelToLoad);
    }
    // The flag is set before the switch and isn't cleared here, so a held four-finger touch
    // switches once instead of on every frame.
    if (Input::PointerCount() == 4 && !tunnelLoaded) {
        tunnelLoaded = true;
        SwitchCity();
    }
}

void SeamlessLevelManager::Describe(Type<SeamlessLevelManager>& type) {
    type.Field("createCity", &SeamlessLevelManager::createCity)
        .Field("createRoadSigns", &SeamlessLevelManager::createRoadSigns)
        .Field("destroyCity", &SeamlessLevelManager::destroyCity)
        .Field("destroyRoadSigns", &SeamlessLevelManager::destroyRoadSigns)
        .Field("isFade", &SeamlessLevelManager::isFade);
}

void SeamlessLevelManager::OnStart() {
    if (!Object::Find("HS_Tunnel_Part") && Scenes::Exists("HS_TunnelPart"))
        Scenes::Load("HS_TunnelPart", LoadMode::Additive);
}

// The names are taken by value because a coroutine keeps its own copies of such parameters, while
// references to the caller's temporaries would dangle after the first suspension.
Task SeamlessLevelManager::AddUnlessPresent(std::string object, std::string scene) {
    if (!Object::Find(object)) Scenes::Load(scene, LoadMode::Additive);
    co_await Seconds(0.01f);
}

void SeamlessLevelManager::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car")) return;
    // The fade form returns early, so the four create and destroy flags have no effect when it is
    // set.
    if (isFade) {
        Scenes::Load("cityday");
        return;
    }
    if (createCity) Start(AddUnlessPresent("City", "cityday"));
    if (createRoadSigns) Start(AddUnlessPresent("RoadSigns", "roadsigns"));
    if (destroyCity) Delay("DestroyCity", 2, [] { Scenes::Unload("cityday"); });
    if (destroyRoadSigns) Delay("DestroyRoadSigns", 2, [] { Scenes::Unload("Roadsign_City"); });
}

}  // namespace kerbside
