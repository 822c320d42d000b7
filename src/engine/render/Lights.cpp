/*
 * Registers lights and the scene's sky with the draw list, and draws the beams of spot lights. A
 * light is listed twice, as a drawable for its beam and as a light for what it shines on. All
 * beams share one unit cone and one fade texture, made on first use; each light scales the cone
 * and tints a material of its own.
 */
#include "engine/render/Lights.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

constexpr int BeamSides = 16;

/// A cone one metre long and one wide at its open end, from its tip at the origin along +Z; texture v runs from the
/// tip (0) to the open end (1).
const Mesh& BeamCone() {
    static const Asset<Mesh> cone = [] {
        MeshBuilder builder;
        // The turn applies first, then the move of 1 m that brings the tip to the origin. A radius
        // of 0.5 makes the cone 1 m wide, so scaling it by a width in metres gives that width.
        builder.Cone(0.5f, 1, BeamSides, glm::translate(Mat4(1), {0, 0, 1}) * glm::mat4_cast(FromEuler(-90, 0, 0)));
        return builder.Build();
    }();
    return *cone;
}

/// Bright at the lamp and fading to nothing at the far end.
const Asset<Texture>& BeamFade() {
    static const Asset<Texture> fade = [] {
        constexpr int Rows = 64;
        Picture picture = Picture::Filled(1, Rows, Colors::White);
        for (int y = 0; y < Rows; ++y) {
            const float along = y / float(Rows - 1);
            // Alpha rises from 0 over the first 8% and falls with the square of what is left: 0.25
            // at the middle, 0 at the end.
            picture.Set(0, y, Colors::White.WithAlpha(std::pow(1 - along, 2.f) * SmoothStep(0, 0.08f, along)));
        }
        return Asset<Texture>::Make(std::move(picture));
    }();
    return fade;
}

}  // namespace

void Light::Describe(Type<Light>& type) {
    type.Extends<Drawable>()
        .Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("beam", &Light::beam)
        .Field("shadows", &Light::shadows)
        .Method("SetIntensity", &Light::SetIntensity)
        .Method("SetBeam", &Light::SetBeam);
}

void Light::OnCreate() { beamMaterial.texture = BeamFade(); }

void Light::OnEnable() {
    Drawable::OnEnable();
    if (DrawList* list = DrawList::Find()) list->Add(*this);
}

void Light::OnDisable() {
    if (DrawList* list = DrawList::Find()) list->Remove(*this);
    Drawable::OnDisable();
}

Bounds Light::WorldBounds() const {
    // Empty bounds keep suns, unlit lamps and lamps without a beam from being seen or collected.
    if (kind != LightKind::Spot || beam <= 0 || intensity <= 0) return {};
    // A range of 25 m and an angle of 50 degrees give a beam 15 m long and 2 * 15 * tan 25, about
    // 14 m, wide.
    const float width = 2 * BeamLength() * std::tan(spotAngle * 0.5f * DegToRad);
    return BeamCone().LocalBounds().Transformed(Owner().Matrix() * glm::scale(Mat4(1), {width, width, BeamLength()}));
}

void Light::Collect(Vec3, std::vector<Surface>& into) const {
    if (WorldBounds().IsEmpty()) return;
    const float width = 2 * BeamLength() * std::tan(spotAngle * 0.5f * DegToRad);
    // The beam's strength goes into alpha. The surface points at this member, so the light must
    // outlive the list it is collected into.
    beamMaterial.color = Color::FromVector(Vec4(Vec3(color.ToVector()) * intensity, beam));
    const Mat4 place = Compose(Owner().Position(), Owner().Rotation(), {width, width, BeamLength()});
    into.push_back({&BeamCone(), 0, &beamMaterial, place, false});
}

void SceneLighting::Describe(Type<SceneLighting>& type) {
    type.Field("skyAmbient", &SceneLighting::skyAmbient)
        .Field("groundAmbient", &SceneLighting::groundAmbient)
        .Field("zenith", &SceneLighting::zenith)
        .Field("horizon", &SceneLighting::horizon)
        .Field("fogDensity", &SceneLighting::fogDensity)
        .Field("fog", &SceneLighting::fog)
        .Method("SetFog", &SceneLighting::SetFog)
        .Method("SetFogDensity", &SceneLighting::SetFogDensity);
}

void SceneLighting::ApplyTo(Lighting& lighting) const {
    lighting.skyAmbient = skyAmbient;
    lighting.groundAmbient = groundAmbient;
    lighting.zenith = zenith;
    lighting.horizon = horizon;
    // Fog turned off writes a density of 0 but keeps the stored one for when it comes back on.
    lighting.fogDensity = fog ? fogDensity : 0;
}

void SceneLighting::OnEnable() {
    if (DrawList* list = DrawList::Find()) list->Add(*this);
}

void SceneLighting::OnDisable() {
    if (DrawList* list = DrawList::Find()) list->Remove(*this);
}

}  // namespace kerbside
