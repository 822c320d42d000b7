/*
 * Turns box, sphere, capsule and mesh settings into two forms: MakeShape builds the shape for
 * Bullet, scaled but not yet placed, and GetVolume a simple volume already placed in the world.
 * Both must treat scale alike, or contacts and overlap tests would disagree about a collider's
 * size. Setters that change a size end in Reshape. A mesh has no simple volume; it shares its
 * unchanging triangles with the shapes made from it.
 */
#include "engine/physics/Colliders.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

// Signs are dropped because a mirrored object has negative scales: (1, -3, 2) gives 3.
float Largest(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

// Serves as an index into a Vec3, so the enum has to stay in the order X, Y, Z.
int AxisIndex(CapsuleAxis axis) { return static_cast<int>(axis); }

}  // namespace

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Extends<Collider>().Property("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::SetSize(Vec3 edges) {
    if (size == edges) return;
    size = glm::abs(edges);
    Reshape();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
    // Bullet takes half edges: an edge of 2 at a scale of 3 gives 3.
    return std::make_unique<btBoxShape>(ToBullet(glm::abs(size * scale) * 0.5f));
}

bool BoxCollider::GetVolume(ShapeVolume& volume) const {
    volume =
        ShapeVolume::Box(Owner().PointToWorld(Center()), Owner().Rotation(), glm::abs(size * Owner().Scale()) * 0.5f);
    return true;
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
    type.Extends<Collider>().Property("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::SetRadius(float metres) {
    if (radius == metres) return;
    radius = std::abs(metres);
    Reshape();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(Vec3 scale) const {
    // A ball cannot stretch, so an uneven scale grows it evenly by its largest part.
    return std::make_unique<btSphereShape>(radius * Largest(scale));
}

bool SphereCollider::GetVolume(ShapeVolume& volume) const {
    volume = ShapeVolume::Sphere(Owner().PointToWorld(Center()), radius * Largest(Owner().Scale()));
    return true;
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Extends<Collider>()
        .Property("radius", &CapsuleCollider::Radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::Height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::Direction, &CapsuleCollider::SetDirection);
}

void CapsuleCollider::SetRadius(float metres) {
    if (radius == metres) return;
    radius = std::abs(metres);
    Reshape();
}

void CapsuleCollider::SetHeight(float metres) {
    if (height == metres) return;
    height = std::abs(metres);
    Reshape();
}

void CapsuleCollider::SetDirection(CapsuleAxis axis) {
    if (direction == axis) return;
    direction = axis;
    Reshape();
}

// Bullet wants the length between the centres of the round ends, not the whole height. With radius
// 0.5, height 2, direction Y and scale (1, 2, 3), the radius becomes 0.5 * 3 = 1.5 and the
// straight part 2 * 2 - 2 * 1.5 = 1. A height too small for its ends leaves 0, which is a ball.
std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const int along = AxisIndex(direction);
    const Vec3 size = glm::abs(scale);
    // The remainder wraps round to the other two axes: along Y (1) they are 2 and 0.
    const float across = std::max(size[(along + 1) % 3], size[(along + 2) % 3]);
    const float round = radius * across;
    const float straight = std::max(0.f, height * size[along] - 2 * round);
    switch (direction) {
        case CapsuleAxis::X: return std::make_unique<btCapsuleShapeX>(round, straight);
        case CapsuleAxis::Y: return std::make_unique<btCapsuleShape>(round, straight);
        case CapsuleAxis::Z: return std::make_unique<btCapsuleShapeZ>(round, straight);
    }
    return nullptr;
}

bool CapsuleCollider::GetVolume(ShapeVolume& volume) const {
    const int along = AxisIndex(direction);
    const Vec3 size = glm::abs(Owner().Scale());
    const float round = radius * std::max(size[(along + 1) % 3], size[(along + 2) % 3]);
    // Half of MakeShape's straight part: in the same example, 4 / 2 - 1.5 = 0.5 each way from the
    // middle.
    const float half = std::max(0.f, height * size[along] / 2 - round);
    Vec3 axis{0};
    axis[along] = 1;
    const Vec3 middle = Owner().PointToWorld(Center());
    // Only the rotation is applied to the axis, since the scale is already in `half`.
    const Vec3 reach = Owner().Rotation() * axis * half;
    volume = ShapeVolume::Capsule(middle - reach, middle + reach, round);
    return true;
}

namespace {

/// What one of Bullet's mesh shapes reads: the collider's triangles, with their corners scaled when the object is.
struct ShapeTriangles {
    // Held even when the corners are scaled, because the indices are still read from here.
    std::shared_ptr<const MeshTriangles> triangles;
    std::vector<Vec3> scaled;  ///< empty at a scale of 1, where the collider's own corners are read
    btTriangleIndexVertexArray array;
};

static_assert(sizeof(Vec3) == 3 * sizeof(float), "Bullet reads corners as three floats each");

/// Keeps the triangles alive as long as the shape that reads them.
struct SharedMeshShape : btBvhTriangleMeshShape {
    // The base is built before `keep`, so `data` is still whole when its array is handed over, and
    // is moved only afterwards. The flag asks Bullet for its compressed tree.
    explicit SharedMeshShape(std::shared_ptr<ShapeTriangles> data)
        : btBvhTriangleMeshShape(&data->array, true), keep(std::move(data)) {}
    std::shared_ptr<ShapeTriangles> keep;
};

}  // namespace

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Extends<Collider>()
        .Property("vertices", &MeshCollider::Vertices, &MeshCollider::SetVertices)
        .Property("indices", &MeshCollider::Indices, &MeshCollider::SetIndices)
        .AfterRead(&MeshCollider::CheckIndices);
}

// Starts with an empty set rather than null, so that Vertices and Indices can be read at once.
MeshCollider::MeshCollider() : triangles(std::make_shared<const MeshTriangles>()) {}
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetTriangles(std::vector<Vec3> newVertices, std::vector<int> newIndices) {
    // Makes a new set instead of editing the old one, which a living shape may still be reading.
    triangles = std::make_shared<const MeshTriangles>(MeshTriangles{std::move(newVertices), std::move(newIndices)});
    CheckIndices();
    Reshape();
}

// A scene file sets the two one after the other; they are checked together once both are read.
void MeshCollider::SetVertices(std::vector<Vec3> newVertices) {
    triangles = std::make_shared<const MeshTriangles>(MeshTriangles{std::move(newVertices), triangles->indices});
    Reshape();
}

void MeshCollider::SetIndices(std::vector<int> newIndices) {
    triangles = std::make_shared<const MeshTriangles>(MeshTriangles{triangles->vertices, std::move(newIndices)});
    Reshape();
}

// Joins the mesh's parts into one list. The indices go over unchanged, as they are taken to count
// from the start of the mesh's whole vertex list.
void MeshCollider::SetMesh(const Mesh& mesh) {
    std::vector<Vec3> points;
    points.reserve(mesh.Vertices().size());
    for (const Vertex& vertex : mesh.Vertices()) points.push_back(vertex.position);
    std::vector<int> all;
    all.reserve(mesh.TriangleCount() * 3);
    for (const Mesh::Part& part : mesh.Parts()) {
        for (const uint32_t index : part) all.push_back(static_cast<int>(index));
    }
    SetTriangles(std::move(points), std::move(all));
}

// With 4 vertices, the indices 0 to 3 pass. An empty list passes too.
void MeshCollider::CheckIndices() const {
    if (Indices().size() % 3 != 0) throw ContentError("a mesh collider needs three indices a triangle");
    for (const int index : Indices()) {
        if (index < 0 || static_cast<size_t>(index) >= Vertices().size())
            throw ContentError("a mesh collider's index " + std::to_string(index) + " has no vertex");
    }
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
    // Without one whole triangle there is nothing for Bullet to hold.
    if (Indices().size() < 3) return nullptr;
    auto made = std::make_shared<ShapeTriangles>();
    made->triangles = triangles;
    // Corners are copied only for a scale other than 1, and stay relative to the object's origin,
    // without the centre.
    if (scale != Vec3(1)) {
        made->scaled.reserve(Vertices().size());
        for (const Vec3& vertex : Vertices()) made->scaled.push_back(vertex * scale);
    }
    const std::vector<Vec3>& corners = made->scaled.empty() ? Vertices() : made->scaled;
    // Bullet stores these pointers and does not copy what they point to, so neither vector may
    // change or go away while the shape lives.
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(TriangleCount());
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(Indices().data());
    // Counted in bytes from one triangle to the next, not from one index to the next.
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(corners.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(corners.data());
    part.m_vertexStride = sizeof(Vec3);
    made->array.addIndexedMesh(part, PHY_INTEGER);
    return std::make_unique<SharedMeshShape>(std::move(made));
}

}  // namespace kerbside
