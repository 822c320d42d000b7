#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include "engine/core/Errors.h"

namespace kerbside {
namespace {

template <class T>
GlObject Buffer(GLenum target, const std::vector<T>& data) {
    GlObject buffer(GlObject::Kind::Buffer);
    glBindBuffer(target, buffer.Name());
    glBufferData(target, data.size() * sizeof(T), data.data(), GL_STATIC_DRAW);
    return buffer;
}

void Attribute(GLuint index, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> points, std::vector<Part> triangles, std::vector<std::string> slotNames)
    : vertices(std::move(points)), parts(std::move(triangles)), slots(std::move(slotNames)) {
    slots.resize(parts.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].empty()) slots[i] = std::to_string(i);
    }
    for (const Part& part : parts) {
        for (const uint32_t index : part) {
            if (index >= vertices.size()) throw ContentError("a mesh's index has no vertex");
            bounds.Include(vertices[index].position);
        }
    }
}

size_t Mesh::SlotNamed(std::string_view name) const { return std::ranges::find(slots, name) - slots.begin(); }

size_t Mesh::TriangleCount() const {
    size_t indices = 0;
    for (const Part& part : parts) indices += part.size();
    return indices / 3;
}

void Mesh::Draw(size_t part) const {
    if (!layout) Upload();
    glBindVertexArray(layout.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffers.at(part).Name());
    glDrawElements(GL_TRIANGLES, parts[part].size(), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

void Mesh::Upload() const {
    layout = GlObject(GlObject::Kind::VertexArray);
    glBindVertexArray(layout.Name());
    vertexBuffer = Buffer(GL_ARRAY_BUFFER, vertices);
    Attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    Attribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    Attribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    Attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    indexBuffers.clear();
    for (const Part& part : parts) indexBuffers.push_back(Buffer(GL_ELEMENT_ARRAY_BUFFER, part));
}

}  // namespace kerbside
