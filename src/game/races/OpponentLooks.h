#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace kerbside {

class MeshRenderer;
class SpriteRenderer;
struct Material;

/// The opponent car's paint for one race. Matchmaking draws the colour (SetRandomColor) among the car's own palette,
/// the one its garage offers, so that the car in the race wears the colour shown on the race screens. The number lives
/// for the run only: nothing is stored, and the player's own look for that car is left alone.
class MultiplayerAiColorSwitch : public Component {
public:
    static void Describe(Type<MultiplayerAiColorSwitch>& type);

    /// The colour drawn for the coming race: an index into the car's paints.
    static inline int OpponentCarColorNo = 0;

    /// Draws the colour among the paints but the last.
    void SetRandomColor();
    /// Paints every paint slot under the car (and the decal band that wears the body's colour) with paint `num`;
    /// paint 0 is the car's own.
    void SwitchColor(int num);
    /// How many paints the car offers: `myMaterials` when set, else its catalogue palette.
    int PaintCount() const;

    std::vector<Asset<Material>> myMaterials;

private:
    void OnEnable() override { SwitchColor(OpponentCarColorNo); }
    Asset<Material> Paint(int num, const Asset<Material>& own) const;
};

/// Makes the opponent see-through while the player's car overlaps it (its trigger zone) and after it has finished, so
/// that neither blocks the other's view. Each frame it is ghosting, every renderer of the car is asked to be
/// transparent for that frame: it fades to `TargetTransparency` within `FadeOutTimeout`, and back within
/// `FadeInTimeout` once no longer asked.
class GhostCarEffect : public Component {
public:
    static void Describe(Type<GhostCarEffect>& type);

    void StartGhosting();

    Asset<Material> TransparentMaterial;
    float FadeInTimeout = 0.6f;       ///< seconds
    float FadeOutTimeout = 0.2f;      ///< seconds
    float TargetTransparency = 0.3f;  ///< alpha while ghosted
    float MaxTransparency = 1;        ///< alpha when solid
    bool isGhosting = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::vector<Ref<MeshRenderer>> meshes;
};

/// Keeps a name tag readable from afar: beyond `near` metres from the main camera it grows with the distance, up to
/// `largest` times its size, so that it stays about as big on screen as it is at `near`.
class KeepTagReadable : public Component {
public:
    static void Describe(Type<KeepTagReadable>& type);

    float near = 10;    ///< metres
    float largest = 4;  ///< times its own size

private:
    void OnLateFrame() override;
};

/// The opponent's flag on its name tag, from the drawn opponent.
class SetAiFlag : public Component {
public:
    static void Describe(Type<SetAiFlag>& type);
    Ref<SpriteRenderer> s;

private:
    void OnStart() override;
};

}  // namespace kerbside
