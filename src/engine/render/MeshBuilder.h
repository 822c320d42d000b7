#pragma once

#include "engine/render/Mesh.h"

namespace kerbside {

/// Puts a mesh together at run time from simple solids, one material slot at a time:
///
///     MeshBuilder builder;
///     builder.Slot("Paint").Box({2, 1, 4}, Compose({0, 0.5f, 0}, {}, Vec3(1)));
///     Asset<Mesh> car = builder.Build();
///
/// Texture coordinates run one unit per `uvMetres`, so that a texture tiles evenly across solids of any size.
class MeshBuilder {
public:
    /// Later solids go into this slot; a slot named again is continued.
    MeshBuilder& Slot(std::string name);
    MeshBuilder& SetUvMetres(float metres);

    /// Centred on the origin of `place`.
    MeshBuilder& Box(Vec3 size, const Mat4& place = Mat4(1));
    /// Upright, standing on the origin of `place`; `sides` flat faces with shared, smooth normals.
    MeshBuilder& Cylinder(float radius, float height, int sides, const Mat4& place = Mat4(1));
    MeshBuilder& Cone(float radius, float height, int sides, const Mat4& place = Mat4(1));
    /// Facing up, centred on the origin of `place`.
    MeshBuilder& Plane(Vec2 size, const Mat4& place = Mat4(1));
    /// A flat four-sided face, its corners clockwise seen from the front.
    MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvSize = Vec2(1));

    bool IsEmpty() const { return vertices.empty(); }
    Asset<Mesh> Build() const;

private:
    Mesh::Part& Current();
    uint32_t Add(Vec3 position, Vec3 normal, Vec2 uv);
    void Ring(float radius, float topRadius, float height, int sides, const Mat4& place);

    std::vector<Vertex> vertices;
    std::vector<Mesh::Part> parts;
    std::vector<std::string> slots;
    size_t current = 0;
    float uvMetres = 1;
};

}  // namespace kerbside
