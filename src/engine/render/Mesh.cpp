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

void Attribute(GLuint index, int floats, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> points, std::vector<Part> triangles)
    : vertices(std::move(points)), parts(std::move(triangles)) {
    for (const Part& part : parts) {
        for (const uint32_t index : part) {
            if (index >= vertices.size()) throw ContentError("a mesh's index has no vertex");
            bounds.Include(vertices[index].position);
        }
    }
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
    Attribute(0, 3, offsetof(Vertex, position));
    Attribute(1, 3, offsetof(Vertex, normal));
    Attribute(2, 2, offsetof(Vertex, uv));
    indexBuffers.clear();
    for (const Part& part : parts) indexBuffers.push_back(Buffer(GL_ELEMENT_ARRAY_BUFFER, part));
}

}  // namespace kerbside
