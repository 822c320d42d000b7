#include "engine/render/WorldPainter.h"

#include <algorithm>
#include <map>

#include <GLES3/gl3.h>

#include "engine/render/Frustum.h"
#include "engine/render/ShadowMap.h"

namespace kerbside {
namespace {

const std::string Atmosphere = R"(
uniform vec3 eye, toSun, sun, skyAmbient, groundAmbient, zenith, horizon;
uniform float fogDensity;
out vec4 pixel;
vec3 Sky(vec3 direction) { return mix(horizon, zenith, sqrt(max(direction.y, 0.0))); }
)";

constexpr std::string_view SkyVertex = R"(
uniform mat4 clipToWorld;
out vec4 far;
void main() {
    gl_Position = vec4(gl_VertexID / 2 * 4 - 1, gl_VertexID % 2 * 4 - 1, 1, 1);
    far = clipToWorld * gl_Position;
})";

constexpr const char* SkyFragment = R"(
in vec4 far;
void main() { pixel = vec4(Sky(normalize(far.xyz / far.w - eye)), 1); })";

constexpr std::string_view SurfaceVertex = R"(
layout(location = 0) in vec3 localPosition;
layout(location = 1) in vec3 localNormal;
layout(location = 2) in vec2 localUv;
layout(location = 3) in vec4 localColor;
uniform mat4 toWorld, normalToWorld, worldToClip, worldToShadow;
uniform vec4 uvPlacement;
uniform float shadowLift;
out vec3 position, normal, shadowPlace;
out vec2 uv;
out vec4 tint;
void main() {
    position = (toWorld * vec4(localPosition, 1)).xyz;
    normal = mat3(normalToWorld) * localNormal;
    // Lifted off the surface along its normal, so that it does not shadow itself.
    shadowPlace = (worldToShadow * vec4(position + normalize(normal) * shadowLift, 1)).xyz;
    uv = localUv * uvPlacement.xy + uvPlacement.zw;
    tint = localColor;
    gl_Position = worldToClip * vec4(position, 1);
})";

constexpr const char* SurfaceFragment = R"(
in vec3 position, normal, shadowPlace;
in vec2 uv;
in vec4 tint;
uniform sampler2D image;
uniform vec4 color;
uniform vec3 emission;
uniform float gloss, shadowLift;
uniform bool unlit, additive;
uniform int spotCount;
uniform vec3 spotPosition[4], spotDirection[4], spotColor[4];
uniform float spotRange[4], spotCos[4];
uniform highp sampler2DShadow shadowMap;
// The map is read only where it can matter: within its square, on surfaces that face the sun.
float Sunlit(float facing) {
    float fromMiddle = max(abs(shadowPlace.x), abs(shadowPlace.y));
    if (shadowLift == 0.0 || facing <= 0.0 || fromMiddle >= 1.0) return 1.0;
    return max(texture(shadowMap, shadowPlace * 0.5 + 0.5), smoothstep(0.85, 1.0, fromMiddle));
}
vec3 Spots(vec3 n) {
    vec3 sum = vec3(0);
    for (int i = 0; i < spotCount; ++i) {
        vec3 towards = spotPosition[i] - position;
        float reach = length(towards);
        towards /= max(reach, 0.001);
        float cone = smoothstep(spotCos[i], mix(spotCos[i], 1.0, 0.5), dot(-towards, spotDirection[i]));
        float fade = clamp(1.0 - reach / spotRange[i], 0.0, 1.0);
        // Wrapped, so that a beam skimming the road still lights it as headlights do.
        sum += spotColor[i] * cone * fade * fade * clamp(dot(n, towards) * 2.0 + 0.3, 0.0, 1.0);
    }
    return sum;
}
void main() {
    vec4 base = color * tint * texture(image, uv);
    vec3 n = normalize(normal), ray = position - eye;
    if (unlit) {
        if (additive) base.a *= abs(dot(n, normalize(ray)));
        float clearAir = exp(-fogDensity * length(ray));
        pixel = additive ? vec4(base.rgb * base.a * clearAir, 1) : vec4(mix(horizon, base.rgb + emission, clearAir), base.a);
        return;
    }
    float facing = dot(n, toSun);
    vec3 light = sun * Sunlit(facing);
    vec3 lit = base.rgb * (mix(groundAmbient, skyAmbient, n.y * 0.5 + 0.5) + light * max(facing, 0.0) + Spots(n));
    if (gloss > 0.0) {
        vec3 mirrored = reflect(normalize(ray), n);
        float grazing = pow(clamp(1.0 - dot(mirrored, n), 0.0, 1.0), 4.0);
        lit = mix(lit, Sky(mirrored), gloss * mix(0.08, 0.7, grazing));
        lit += light * gloss * pow(max(dot(mirrored, toSun), 0.0), 80.0);
    }
    pixel = vec4(mix(horizon, lit + emission, exp(-fogDensity * length(ray))), base.a);
})";

constexpr GLenum MaxAnisotropy = 0x84FE;  // of the anisotropic filtering extension

Vec3 Rgb(Color color) { return color.ToVector(); }

void UseWith(const Shader& shader, const Viewpoint& view, const Lighting& lighting) {
    shader.Use();
    shader.Set("eye", view.position);
    shader.Set("worldToClip", view.worldToClip);
    shader.Set("clipToWorld", glm::inverse(view.worldToClip));
    shader.Set("toSun", lighting.toSun);
    shader.Set("sun", Rgb(lighting.sun));
    shader.Set("skyAmbient", Rgb(lighting.skyAmbient));
    shader.Set("groundAmbient", Rgb(lighting.groundAmbient));
    shader.Set("zenith", Rgb(lighting.zenith));
    shader.Set("horizon", Rgb(lighting.horizon));
    shader.Set("fogDensity", lighting.fogDensity);
    shader.Set("shadowMap", ShadowMap::TextureUnit);
    shader.Set("shadowLift", 0.f);
    if (view.shadows) view.shadows->Apply(shader);
    const int spots = std::min<int>(lighting.spots.size(), Lighting::MostSpots);
    shader.Set("spotCount", spots);
    for (int i = 0; i < spots; ++i) {
        const SpotLight& spot = lighting.spots[i];
        const std::string index = "[" + std::to_string(i) + "]";
        shader.Set(("spotPosition" + index).c_str(), spot.position);
        shader.Set(("spotDirection" + index).c_str(), spot.direction);
        shader.Set(("spotColor" + index).c_str(), Rgb(spot.color));
        shader.Set(("spotRange" + index).c_str(), spot.range);
        shader.Set(("spotCos" + index).c_str(), spot.cosHalfAngle);
    }
}

}  // namespace

WorldPainter::WorldPainter()
    : surfaceShader(SurfaceVertex, Atmosphere + SurfaceFragment), skyShader(SkyVertex, Atmosphere + SkyFragment) {}

void WorldPainter::Paint(const Viewpoint& view, const Lighting& lighting, std::span<const Surface> surfaces) const {
    std::multimap<float, const Surface*> opaque;
    struct SeeThrough {
        float distance;
        const Surface* surface;
    };
    std::vector<SeeThrough> seeThrough;
    const Frustum seen(view.worldToClip);
    for (const Surface& surface : surfaces) {
        const Bounds box = surface.mesh->LocalBounds().Transformed(surface.toWorld);
        if (!seen.Touches(box)) continue;
        const float distance = Distance(view.position, box.Center());
        if (surface.blended || surface.material->IsSeeThrough()) {
            seeThrough.push_back({distance, &surface});
        } else {
            opaque.emplace(distance, &surface);
        }
    }

    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    UseWith(surfaceShader, view, lighting);
    for (const auto& [distance, surface] : opaque) PaintSurface(*surface);

    // The sky comes after, so that only the pixels left bare are shaded.
    if (view.sky) {
        UseWith(skyShader, view, lighting);
        glFrontFace(GL_CW);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        surfaceShader.Use();
    }

    // By sorting layer and order, then back to front; ties keep the order of collecting.
    std::ranges::stable_sort(seeThrough, [](const SeeThrough& a, const SeeThrough& b) {
        const Surface &x = *a.surface, &y = *b.surface;
        if (x.sortingLayer != y.sortingLayer) return x.sortingLayer < y.sortingLayer;
        if (x.sortingOrder != y.sortingOrder) return x.sortingOrder < y.sortingOrder;
        return a.distance > b.distance;
    });
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (const auto& [distance, surface] : seeThrough) {
        Blend(*surface->material);
        PaintSurface(*surface);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void WorldPainter::Blend(const Material& material) const {
    if (material.additive) {
        // Light in the air shows from inside and out.
        glDisable(GL_CULL_FACE);
        glBlendFunc(GL_ONE, GL_ONE);
    } else {
        glEnable(GL_CULL_FACE);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    }
}

void WorldPainter::PaintSurface(const Surface& surface) const {
    const Material& material = *surface.material;
    (material.texture ? *material.texture : white).Bind(0, Texture::Edges::Repeat);
    if (anisotropy > 1) glTexParameterf(GL_TEXTURE_2D, MaxAnisotropy, anisotropy);
    surfaceShader.Set("toWorld", surface.toWorld);
    surfaceShader.Set("normalToWorld", glm::transpose(glm::inverse(surface.toWorld)));
    surfaceShader.Set("color", material.color.ToVector());
    surfaceShader.Set("emission", Rgb(material.emission));
    surfaceShader.Set("gloss", material.gloss);
    surfaceShader.Set("unlit", material.lit ? 0 : 1);
    surfaceShader.Set("additive", material.additive ? 1 : 0);
    surfaceShader.Set("uvPlacement", Vec4(material.tiling, material.offset));
    const bool mirrored = glm::determinant(surface.toWorld) < 0;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    surface.mesh->Draw(surface.part);
}

}  // namespace kerbside
