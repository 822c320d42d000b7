#include "game/framework/display/MeshUvs.h"

#include <functional>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

/// Which way is right and which up on a face, seen from outside it.
struct FaceAxes {
    Vec3 right, up;
};

/// Gives each vertex a texture point: `place(vertex, right, up)` with right and up 0 or 1 across its face.
void Rewrite(MeshRenderer& renderer, const std::function<Vec2(const Vertex&, float right, float up)>& place,
             const std::function<FaceAxes(const Vertex&)>& axes) {
    const Asset<Mesh>& mesh = renderer.GetMesh();
    if (!mesh) return;
    std::vector<Vertex> vertices = mesh->Vertices();
    const Bounds box = mesh->LocalBounds();
    const Vec3 centre = box.Center();
    for (Vertex& vertex : vertices) {
        const FaceAxes face = axes(vertex);
        const Vec3 offset = vertex.position - centre;
        const float right = Dot(offset, face.right) > 0 ? 1.f : 0.f;
        const float up = Dot(offset, face.up) > 0 ? 1.f : 0.f;
        const Vec2 point = place(vertex, right, up);
        // Rectangles count up from the bottom; a mesh's texture points count down from the top.
        vertex.uv = {point.x, 1 - point.y};
    }
    std::vector<std::string> slots;
    for (size_t part = 0; part < mesh->PartCount(); ++part) slots.push_back(mesh->SlotName(part));
    renderer.SetMesh(std::make_shared<Mesh>(std::move(vertices), mesh->Parts(), std::move(slots)));
}

FaceAxes CubeFace(const Vertex& vertex) {
    const Vec3 n = vertex.normal;
    const Vec3 a = glm::abs(n);
    if (a.y >= a.x && a.y >= a.z) return {Axis::Right, n.y > 0 ? Axis::Forward : -Axis::Forward};
    if (a.x >= a.z) return {n.x > 0 ? Axis::Forward : -Axis::Forward, Axis::Up};
    return {n.z > 0 ? -Axis::Right : Axis::Right, Axis::Up};
}

const UvRect& CubeRect(const Vertex& vertex, const UvRect* const (&faces)[6]) {
    // Front, back, left, right, top, bottom.
    const Vec3 n = vertex.normal, a = glm::abs(n);
    if (a.y >= a.x && a.y >= a.z) return *faces[n.y > 0 ? 4 : 5];
    if (a.x >= a.z) return *faces[n.x > 0 ? 3 : 2];
    return *faces[n.z > 0 ? 1 : 0];
}

}  // namespace

void UvRect::Describe(Type<UvRect>& type) {
    type.Field("x", &UvRect::x).Field("y", &UvRect::y).Field("width", &UvRect::width).Field("height", &UvRect::height);
}

void SetCubeUvs::Describe(Type<SetCubeUvs>& type) {
    type.Field("AllSameAsFront", &SetCubeUvs::AllSameAsFront)
        .Field("UvsFront", &SetCubeUvs::UvsFront)
        .Field("UvsBack", &SetCubeUvs::UvsBack)
        .Field("UvsLeft", &SetCubeUvs::UvsLeft)
        .Field("UvsRight", &SetCubeUvs::UvsRight)
        .Field("UvsTop", &SetCubeUvs::UvsTop)
        .Field("UvsBottom", &SetCubeUvs::UvsBottom);
}

void SetCubeUvs::OnCreate() {
    if (AllSameAsFront) UvsBack = UvsLeft = UvsRight = UvsTop = UvsBottom = UvsFront;
    const Ref<MeshRenderer> renderer = Get<MeshRenderer>();
    if (!renderer) return;
    const UvRect* const faces[6] = {&UvsFront, &UvsBack, &UvsLeft, &UvsRight, &UvsTop, &UvsBottom};
    Rewrite(
        *renderer,
        [&](const Vertex& vertex, float right, float up) {
            const UvRect& rect = CubeRect(vertex, faces);
            return Vec2(rect.x + right * rect.width, rect.y - (1 - up) * rect.height);
        },
        CubeFace);
}

void SetQuadUvs::Describe(Type<SetQuadUvs>& type) {
    type.Field("Uvs", &SetQuadUvs::Uvs).Method("SetUVs", &SetQuadUvs::SetUVs);
}

void SetQuadUvs::SetUVs(UvRect rect) {
    Uvs = rect;
    const Ref<MeshRenderer> renderer = Get<MeshRenderer>();
    if (!renderer) return;
    Rewrite(
        *renderer,
        [&](const Vertex&, float right, float up) {
            return Vec2(rect.x + right * rect.width, rect.y + up * rect.height);
        },
        [](const Vertex& vertex) {
            // A quad faces along its normal; seen from that side, right is across and up is along the rest.
            const Vec3 n = Normalized(vertex.normal);
            const Vec3 up = std::abs(n.y) > 0.9f ? Axis::Forward : Axis::Up;
            return FaceAxes{Normalized(Cross(n, up)), up};
        });
}

}  // namespace kerbside
