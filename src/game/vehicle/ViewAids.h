#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "game/framework/loop/CoreMonoBeh.h"

namespace kerbside {

class MeshRenderer;
class Text;
struct Material;

/// Fades one renderer towards see-through while an aid asks for it every frame, and back, then removes itself and
/// gives the renderer its own materials again.
class AutoTransparent : public CoreMonoBeh {
public:
    static void Describe(Type<AutoTransparent>& type);

    void BeTransparent() { shouldBeTransparent = true; }

    float m_Transparency = 1;     ///< alpha now
    float m_MaxTransparency = 1;  ///< alpha when opaque
    float TargetTransparency = 0.3f;
    float FadeInTimeout = 0.6f;   ///< seconds from faded to opaque
    float FadeOutTimeout = 0.2f;  ///< seconds from opaque to faded
    Asset<Material> TransparentMaterial;
    bool shouldBeTransparent = true;

private:
    void CoreInitSetup() override;
    void CoreStart() override;
    void CoreUpdate() override;
    void CoreOnDestroy() override;

    std::map<std::string, Asset<Material>, std::less<>> oldMaterials;
    std::map<std::string, Asset<Material>, std::less<>> faded;
};

/// On the chase camera: fades the buildings (or, `ClearSightCars`, the cars) between the camera and the player's car
/// while the camera is in its outside view.
class ClearSight : public Component {
public:
    static void Describe(Type<ClearSight>& type);

    void XrayOn() { isXRayOn = true; }

    float DistanceToPlayer = 5;  ///< metres of the cast
    float sightArea = 5;         ///< metres of the cast's radius
    Asset<Material> TransparentMaterial;
    float FadeInTimeout = 0.6f;
    float FadeOutTimeout = 0.2f;
    float TargetTransparency = 0.3f;
    LayerMask layers;
    bool isXRayOn = false;
    bool isNormalCamMode = false;
    float XrayActivateDelay = 3;  ///< seconds after returning to the outside view

protected:
    /// Cars: every renderer under a hit collider fades, and the view counter does not matter.
    bool wholeObjects = false;

private:
    void OnFrame() override;
    void Fade(MeshRenderer& renderer);
};

class ClearSightCars : public ClearSight {
public:
    static void Describe(Type<ClearSightCars>& type);
    ClearSightCars() {
        isXRayOn = true;
        wholeObjects = true;
    }
};

/// Marks an object that fades when the camera cannot see it.
class GhostEffect : public Component {
public:
    static void Describe(Type<GhostEffect>& type);
};

/// Fades every marked object that is out of sight.
class OcclusionGhosting : public CoreMonoBeh {
public:
    static void Describe(Type<OcclusionGhosting>& type);

    Asset<Material> TransparentMaterial;
    float FadeInTimeout = 0.6f;
    float FadeOutTimeout = 0.2f;
    float TargetTransparency = 0.3f;
    float MaxTransparency = 1;
    std::vector<Ref<GhostEffect>> GhostingObjects;

private:
    void CoreInitSetup() override;
    void CoreAwake() override;
    void CoreUpdate() override;
};

/// Puts a rear-view camera at the player car's bonnet view point.
class RearViewMirror : public Component {
public:
    static void Describe(Type<RearViewMirror>& type);

    void SetRearCam();

    Ref<Object> RearviewCam;
    Vec3 RearCamOffset{0};

private:
    void OnStart() override { SetRearCam(); }
};

/// Keeps an overhead map camera over the player's car.
class Map : public Component {
public:
    static void Describe(Type<Map>& type);

    Ref<Object> playerMark;
    Ref<Object> playerCam;
    Ref<Object> player;

private:
    void OnStart() override;
    void OnFrame() override;
};

/// A 3D arrow in front of the camera that points towards the current parking spot.
class Compass : public Component {
public:
    static void Describe(Type<Compass>& type);

    float arrowY = 0.47f;  ///< metres
    Ref<Text> distance;
    float _distance = 0;  ///< metres from the car to the spot

private:
    void OnStart() override;
    void OnFrame() override;
};

/// Points arrows at a target for 5 s.
class DisplayPointer : public Component {
public:
    static void Describe(Type<DisplayPointer>& type);

    void EnablePointer(Ref<Object> target);

    Ref<Object> pointingArrows;
    Ref<Object> target;
    bool lookat = false;

private:
    void OnStart() override;
    void OnFrame() override;
    Task Point();
};

/// A sign that turns to the camera, and hides while a car stands in its zone.
class TowardsCam : public Component {
public:
    static void Describe(Type<TowardsCam>& type);

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// An editor aid; nothing in play.
class minimap : public Component {
public:
    static void Describe(Type<minimap>& type);
};

}  // namespace kerbside
