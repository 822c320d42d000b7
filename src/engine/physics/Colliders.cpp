#include "engine/physics/Colliders.h"

#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

float Largest(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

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

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const int along = AxisIndex(direction);
    const Vec3 size = glm::abs(scale);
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
    const float half = std::max(0.f, height * size[along] / 2 - round);
    Vec3 axis{0};
    axis[along] = 1;
    const Vec3 middle = Owner().PointToWorld(Center());
    const Vec3 reach = Owner().Rotation() * axis * half;
    volume = ShapeVolume::Capsule(middle - reach, middle + reach, round);
    return true;
}

/// The triangles as Bullet reads them, at one scale.
struct MeshCollider::Data {
    std::vector<float> positions;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
};

namespace {

/// Keeps the triangles alive as long as the shape that reads them.
struct SharedMeshShape : btBvhTriangleMeshShape {
    template <class Data>
    explicit SharedMeshShape(std::shared_ptr<Data> data) : btBvhTriangleMeshShape(&data->array, true), keep(data) {}
    std::shared_ptr<void> keep;
};

}  // namespace

void MeshCollider::Describe(Type<MeshCollider>& type) {
    type.Extends<Collider>()
        .Field("vertices", &MeshCollider::vertices)
        .Field("indices", &MeshCollider::indices)
        .AfterRead(&MeshCollider::CheckIndices);
}

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetTriangles(std::vector<Vec3> newVertices, std::vector<int> newIndices) {
    vertices = std::move(newVertices);
    indices = std::move(newIndices);
    CheckIndices();
    Reshape();
}

void MeshCollider::SetMesh(const Mesh& mesh) {
    std::vector<Vec3> points;
    points.reserve(mesh.Vertices().size());
    for (const Vertex& vertex : mesh.Vertices()) points.push_back(vertex.position);
    std::vector<int> all;
    for (const Mesh::Part& part : mesh.Parts()) {
        for (const uint32_t index : part) all.push_back(static_cast<int>(index));
    }
    SetTriangles(std::move(points), std::move(all));
}

void MeshCollider::CheckIndices() const {
    if (indices.size() % 3 != 0) throw ContentError("a mesh collider needs three indices a triangle");
    for (const int index : indices) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size())
            throw ContentError("a mesh collider's index " + std::to_string(index) + " has no vertex");
    }
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(Vec3 scale) const {
    if (indices.size() < 3) return nullptr;
    auto made = std::make_shared<Data>();
    made->positions.reserve(vertices.size() * 3);
    for (const Vec3& vertex : vertices) {
        const Vec3 scaled = vertex * scale;
        made->positions.insert(made->positions.end(), {scaled.x, scaled.y, scaled.z});
    }
    made->indices.assign(indices.begin(), indices.end());
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(indices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(made->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = static_cast<int>(vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(made->positions.data());
    part.m_vertexStride = 3 * sizeof(float);
    made->array.addIndexedMesh(part, PHY_INTEGER);
    return std::make_unique<SharedMeshShape>(made);
}

}  // namespace kerbside
