/*
 * Keeps the GLSL of the world's surfaces and its sky as text, and builds programs from it on
 * demand. A set of feature bits picks a slot; when the slot is empty, the bits become #define
 * lines put before both stages, and the built program stays there for later calls. Atmosphere is
 * shared by the sky and the surfaces, so that haze and mirrored sky match the sky drawn behind
 * them.
 */
#include "engine/render/SurfaceShaders.h"

#include <string>

namespace kerbside {
namespace {

// Sky clamps the height at 0, so that directions below the horizon take its plain colour and sqrt
// gets no negative; a height of 0.25 is already half way to the zenith colour.
const std::string Atmosphere = R"(
uniform vec3 eye, toSun, sun, skyAmbient, groundAmbient, zenith, horizon;
uniform float fogDensity;
out vec4 pixel;
vec3 Sky(vec3 direction) { return mix(horizon, zenith, sqrt(max(direction.y, 0.0))); }
)";

// One triangle covers the screen without vertex data: vertices 0, 1 and 2 land at (-1, -1), (-1,
// 3) and (3, -1), which is clockwise. Depth 1 puts it on the far plane.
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
uniform mat4 toWorld, normalToWorld, worldToClip;
uniform vec4 uvPlacement;
out vec3 position, normal;
out vec2 uv;
out vec4 tint;
#ifdef SHADOWED
uniform mat4 worldToShadow;
uniform float shadowLift;
out vec3 shadowPlace;
#endif
void main() {
    position = (toWorld * vec4(localPosition, 1)).xyz;
    normal = mat3(normalToWorld) * localNormal;
#ifdef SHADOWED
    // Lifted off the surface along its normal, so that it does not shadow itself.
    shadowPlace = (worldToShadow * vec4(position + normalize(normal) * shadowLift, 1)).xyz;
#endif
    uv = localUv * uvPlacement.xy + uvPlacement.zw;
    tint = localColor;
    gl_Position = worldToClip * vec4(position, 1);
})";

// With a reach of 100, ClearAir starts to fade at 80, is down by half at 90 and lets nothing
// through at 100, before fog is counted. A spot with spotCos 0.9 gives nothing at that cosine and
// its full strength from 0.95 inwards. Additive colour is multiplied by its alpha and the clear
// air here, because its blending only adds.
constexpr const char* SurfaceFragment = R"(
in vec3 position, normal;
in vec2 uv;
in vec4 tint;
uniform sampler2D image;
uniform vec4 color;
uniform vec3 emission;
uniform float gloss, reach;
uniform bool additive;
// What of a surface shows through the haze: the fog's, and towards its layer's cull distance, where it is left out,
// none at all, so that nothing vanishes at once.
float ClearAir(float distance) {
    float fading = reach > 0.0 ? 1.0 - smoothstep(reach * 0.8, reach, distance) : 1.0;
    return exp(-fogDensity * distance) * fading;
}
#ifdef SHADOWED
in vec3 shadowPlace;
uniform highp sampler2DShadow shadowMap;
// The map is read only where it can matter: within its square, on surfaces that face the sun.
float Sunlit(float facing) {
    float fromMiddle = max(abs(shadowPlace.x), abs(shadowPlace.y));
    if (facing <= 0.0 || fromMiddle >= 1.0) return 1.0;
    return max(texture(shadowMap, shadowPlace * 0.5 + 0.5), smoothstep(0.85, 1.0, fromMiddle));
}
#else
float Sunlit(float facing) { return 1.0; }
#endif
#ifdef SPOTLIT
uniform int spotCount;
uniform vec3 spotPosition[4], spotDirection[4], spotColor[4];
uniform float spotRange[4], spotCos[4];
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
#else
vec3 Spots(vec3 n) { return vec3(0); }
#endif
void main() {
#ifdef TEXTURED
    vec4 base = color * tint * texture(image, uv);
#else
    vec4 base = color * tint;
#endif
    vec3 n = normalize(normal), ray = position - eye;
    float clearAir = ClearAir(length(ray));
#ifndef LIT
    if (additive) base.a *= abs(dot(n, normalize(ray)));
    pixel = additive ? vec4(base.rgb * base.a * clearAir, 1) : vec4(mix(horizon, base.rgb + emission, clearAir), base.a);
#else
    float facing = dot(n, toSun);
    vec3 light = sun * Sunlit(facing);
    vec3 lit = base.rgb * (mix(groundAmbient, skyAmbient, n.y * 0.5 + 0.5) + light * max(facing, 0.0) + Spots(n));
#ifdef GLOSSY
    vec3 mirrored = reflect(normalize(ray), n);
    float grazing = pow(clamp(1.0 - dot(mirrored, n), 0.0, 1.0), 4.0);
    lit = mix(lit, Sky(mirrored), gloss * mix(0.08, 0.7, grazing));
    lit += light * gloss * pow(max(dot(mirrored, toSun), 0.0), 80.0);
#endif
    pixel = vec4(mix(horizon, lit + emission, clearAir), base.a);
#endif
})";

// Both stages must get the same lines, since the shadowPlace that one writes and the other reads
// exists only under SHADOWED.
std::string Defines(unsigned features) {
    std::string defines;
    if (features & SurfaceShaders::Lit) defines += "#define LIT\n";
    if (features & SurfaceShaders::Glossy) defines += "#define GLOSSY\n";
    if (features & SurfaceShaders::Shadowed) defines += "#define SHADOWED\n";
    if (features & SurfaceShaders::Spotlit) defines += "#define SPOTLIT\n";
    if (features & SurfaceShaders::Textured) defines += "#define TEXTURED\n";
    return defines;
}

}  // namespace

const Shader& SurfaceShaders::For(unsigned features) {
    // Unlit mixes thus share two programs: Glossy with Textured, 18, becomes 16, the slot of
    // Textured alone.
    if (!(features & Lit)) features &= Textured;
    // A reference to the slot itself, so that a new program stays in the set; at() throws for bits
    // beyond the 32 slots.
    std::unique_ptr<Shader>& shader = surfaces.at(features);
    if (!shader) {
        const std::string defines = Defines(features);
        shader = std::make_unique<Shader>(defines + std::string(SurfaceVertex), defines + Atmosphere + SurfaceFragment);
    }
    return *shader;
}

// Kept apart from the feature slots, as it has its own vertex stage and takes no defines.
const Shader& SurfaceShaders::Sky() {
    if (!sky) sky = std::make_unique<Shader>(SkyVertex, Atmosphere + SkyFragment);
    return *sky;
}

}  // namespace kerbside
