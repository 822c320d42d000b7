#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Collider.h"

namespace kerbside {

class Mesh;

/// A box about the collider's centre.
class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    /// Metres, whole edges in the object's own axes, before its scale.
    Vec3 Size() const { return size; }
    void SetSize(Vec3 edges);

    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    bool GetVolume(ShapeVolume& volume) const override;

private:
    Vec3 size{1};
};

/// A ball, scaled by the largest of its object's scales.
class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float metres);

    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    bool GetVolume(ShapeVolume& volume) const override;

private:
    float radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

/// A cylinder with round ends along one of the object's axes; `height` includes the ends.
class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float metres);
    float Height() const { return height; }
    void SetHeight(float metres);
    CapsuleAxis Direction() const { return direction; }
    void SetDirection(CapsuleAxis axis);

    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    bool GetVolume(ShapeVolume& volume) const override;

private:
    float radius = 0.5f;
    float height = 2;
    CapsuleAxis direction = CapsuleAxis::Y;
};

/// A mesh collider's corners and triangles. They are not changed once made: Bullet reads them where they are.
struct MeshTriangles {
    std::vector<Vec3> vertices;  ///< metres, local
    std::vector<int> indices;    ///< three per triangle
};

/// Triangles, for static ground and buildings. Two meshes never collide, and on a body a mesh meets no trigger. At
/// its object's own scale of 1, Bullet reads the collider's triangles themselves: a town's are large.
class MeshCollider : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    MeshCollider();
    ~MeshCollider() override;

    /// Three indices a triangle; throws ContentError for an index with no vertex.
    void SetTriangles(std::vector<Vec3> vertices, std::vector<int> indices);
    void SetMesh(const Mesh& mesh);
    const std::vector<Vec3>& Vertices() const { return triangles->vertices; }
    const std::vector<int>& Indices() const { return triangles->indices; }
    size_t TriangleCount() const { return triangles->indices.size() / 3; }

    std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const override;
    bool GetVolume(ShapeVolume&) const override { return false; }

private:
    void SetVertices(std::vector<Vec3> vertices);
    void SetIndices(std::vector<int> indices);
    void CheckIndices() const;

    /// Shared with the shapes made from it, which keep it for as long as Bullet may read them.
    std::shared_ptr<const MeshTriangles> triangles;
};

}  // namespace kerbside
