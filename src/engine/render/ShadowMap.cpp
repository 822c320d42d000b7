#include "engine/render/ShadowMap.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Frustum.h"

namespace kerbside {
namespace {

constexpr float DepthReach = 200;  // metres towards the sun and away from it
constexpr float LiftInTexels = 2;  // keeps a surface from shadowing itself

constexpr std::string_view CasterVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 toClip;
void main() { gl_Position = toClip * vec4(position, 1); })";

}  // namespace

ShadowMap::ShadowMap(int side, float reach) : side(side), reach(reach), shader(CasterVertex, "void main() {}") {
    glBindTexture(GL_TEXTURE_2D, depth.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Name(), 0);
}

Frustum ShadowMap::Aim(Vec3 focus, Vec3 toSun) {
    const Quat toLight = Inverse(FromToRotation(Axis::Forward, -toSun));
    // Moving by whole texels keeps the shadows' edges from crawling.
    const Vec3 center = glm::round(toLight * focus / TexelMetres()) * TexelMetres();
    worldToClip =
        glm::ortho(-reach, reach, -reach, reach, -DepthReach, DepthReach) * Compose(-center, toLight, Vec3(1));
    return Frustum(worldToClip);
}

int ShadowMap::Cast(Vec3 focus, Vec3 toSun, std::span<const Surface> casters) {
    const Frustum covered = Aim(focus, toSun);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, side, side);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    shader.Use();
    int drawn = 0;
    const auto casts = [&](const Surface& caster) {
        return caster.castsShadow && !caster.material->IsSeeThrough() &&
               covered.Touches(caster.mesh->LocalBounds().Transformed(caster.toWorld));
    };
    for (size_t i = 0; i < casters.size(); ++i) {
        const Surface& first = casters[i];
        if (!casts(first)) continue;
        // Depth needs no material, so the parts of a mesh that follow one another in place draw at once.
        size_t end = first.part + 1;
        while (i + 1 < casters.size() && casters[i + 1].mesh == first.mesh && casters[i + 1].part == end &&
               casters[i + 1].toWorld == first.toWorld && casts(casters[i + 1])) {
            ++i;
            ++end;
        }
        shader.Set("toClip", worldToClip * first.toWorld);
        first.mesh->Draw(first.part, end);
        ++drawn;
    }
    return drawn;
}

bool ShadowMap::Reaches(const Bounds& box) const {
    // Grown by the lift, which moves the place where a surface reads the map.
    const Vec3 lift(TexelMetres() * LiftInTexels);
    const Bounds placed = Bounds{box.min - lift, box.max + lift}.Transformed(worldToClip);
    return placed.min.x < 1 && placed.max.x > -1 && placed.min.y < 1 && placed.max.y > -1;
}

void ShadowMap::Apply(const Shader& surfaceShader) const {
    glActiveTexture(GL_TEXTURE0 + TextureUnit);
    glBindTexture(GL_TEXTURE_2D, depth.Name());
    surfaceShader.Set("worldToShadow", worldToClip);
    surfaceShader.Set("shadowLift", TexelMetres() * LiftInTexels);
}

}  // namespace kerbside
