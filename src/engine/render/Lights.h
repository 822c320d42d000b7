#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace kerbside {

struct Lighting;

enum class LightKind {
    Sun,   ///< lights everything from the object's forward, and casts the shadows
    Spot,  ///< a cone from the object along its forward, as a headlight lights the road
};

/// A light in the world. The first enabled sun decides the light of the scene; spot lights add to it, the nearest few
/// to the camera first. A spot light with a beam also shows the soft cone of its light in the air.
class Light : public Drawable {
public:
    static void Describe(Type<Light>& type);

    LightKind Kind() const { return kind; }
    Color Tint() const { return color; }
    void SetTint(Color value) { color = value; }
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = std::max(value, 0.f); }
    float Range() const { return range; }
    float SpotAngle() const { return spotAngle; }
    float Beam() const { return beam; }
    void SetBeam(float strength) { beam = Clamp01(strength); }
    bool CastsShadows() const { return shadows; }

    Bounds WorldBounds() const override;
    void Collect(Vec3 eye, std::vector<Surface>& into) const override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    float BeamLength() const { return range * 0.6f; }

    LightKind kind = LightKind::Spot;
    Color color{1, 0.95f, 0.85f};
    float intensity = 1;
    float range = 25;      ///< metres, for a spot
    float spotAngle = 50;  ///< degrees across the cone
    float beam = 0;        ///< 0..1, how strongly the cone shows in the air
    bool shadows = true;   ///< for the sun
    mutable kerbside::Material beamMaterial{.lit = false, .additive = true};  ///< tinted as it is drawn
};

/// The light of the sky for the scene: the ambient light from above and below, the gradient of the sky and the fog.
/// One per scene; without one the engine's defaults hold.
class SceneLighting : public Component {
public:
    static void Describe(Type<SceneLighting>& type);

    /// The light from the sky above and from the ground below.
    void SetAmbient(Color sky, Color ground) {
        skyAmbient = sky;
        groundAmbient = ground;
    }
    /// The sky's colour overhead and at the horizon, which is also the colour of the fog.
    void SetSkyColors(Color top, Color low) {
        zenith = top;
        horizon = low;
    }
    void SetFogDensity(float perMetre) { fogDensity = std::max(perMetre, 0.f); }
    float FogDensity() const { return fogDensity; }
    void SetFog(bool on) { fog = on; }
    /// Writes this scene's settings over `lighting`.
    void ApplyTo(Lighting& lighting) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Color skyAmbient{0.4f, 0.46f, 0.58f};
    Color groundAmbient{0.32f, 0.29f, 0.26f};
    Color zenith{0.3f, 0.55f, 0.92f};
    Color horizon{0.78f, 0.87f, 0.96f};  ///< also the colour of the fog
    float fogDensity = 0.004f;           ///< per metre
    bool fog = true;
};

}  // namespace kerbside
