/*
 * Keeps a mesh's corners and triangles in memory until the first draw, then hands them to GL
 * buffers and empties its own lists. Asking for the lists afterwards copies them back out of GL,
 * and from then on both copies exist. The constructor checks the indices and works out counts,
 * bounds and index width once, so those answers stay available while the lists are empty. The flag
 * `onlyInGl` and the handle `layout` tell which state the mesh is in, and both change inside const
 * methods.
 */
#include "engine/render/Mesh.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <limits>

#include "engine/core/Errors.h"

namespace kerbside {
namespace {

// 65536 corners still fit short indices, because the highest index is then 65535.
constexpr size_t MostShortIndexed = size_t{std::numeric_limits<uint16_t>::max()} + 1;

// Leaves the buffer bound to `target`: Upload needs that both for its attribute pointers and for
// the layout's index buffer.
GlObject Buffer(GLenum target, const void* data, size_t bytes) {
    GlObject buffer(GlObject::Kind::Buffer);
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, GL_STATIC_DRAW);
    return buffer;
}

/// Every part's indices, one after the other.
template <class Index>
GlObject IndexBuffer(const std::vector<Mesh::Part>& parts) {
    std::vector<Index> all;
    for (const Mesh::Part& part : parts) all.insert(all.end(), part.begin(), part.end());
    return Buffer(GL_ELEMENT_ARRAY_BUFFER, all.data(), all.size() * sizeof(Index));
}

/// Copies `bytes` of a buffer, from `offset` on, out of GL.
void ReadBuffer(const GlObject& buffer, void* into, size_t bytes, size_t offset = 0) {
    // GL refuses to map a range of no bytes, and a part may be empty.
    if (bytes == 0) return;
    // The copy target is not part of a vertex array's state, so reading back disturbs no layout.
    glBindBuffer(GL_COPY_READ_BUFFER, buffer.Name());
    const void* mapped = glMapBufferRange(GL_COPY_READ_BUFFER, static_cast<GLintptr>(offset),
                                          static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT);
    if (!mapped) throw std::logic_error("a mesh cannot be read back from GL");
    std::memcpy(into, mapped, bytes);
    glUnmapBuffer(GL_COPY_READ_BUFFER);
    glBindBuffer(GL_COPY_READ_BUFFER, 0);
}

void Attribute(GLuint index, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    // Only bytes are normalised, so a colour channel of 255 reaches the shader as 1.0. The offset
    // counts from the start of whatever is bound to GL_ARRAY_BUFFER at this moment.
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> points, std::vector<Part> triangles, std::vector<std::string> slotNames)
    : vertices(std::move(points)), parts(std::move(triangles)), slots(std::move(slotNames)) {
    // Brings the names to one per part: surplus names are dropped and missing ones numbered. Three
    // parts with the single name "Body" become "Body", "1" and "2".
    slots.resize(parts.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].empty()) slots[i] = std::to_string(i);
    }
    // Only corners that some triangle uses widen the bounds; a stray vertex does not.
    for (const Part& part : parts) {
        for (const uint32_t index : part) {
            if (index >= vertices.size()) throw ContentError("a mesh's index has no vertex");
            bounds.Include(vertices[index].position);
        }
        indexCounts.push_back(part.size());
    }
    vertexCount = vertices.size();
    shortIndices = vertexCount <= MostShortIndexed;
}

const std::vector<Vertex>& Mesh::Vertices() const {
    if (onlyInGl) ReadBack();
    return vertices;
}

const std::vector<Mesh::Part>& Mesh::Parts() const {
    if (onlyInGl) ReadBack();
    return parts;
}

// A name that is not found gives the length of `slots`, which the constructor made equal to the
// part count. Of two equal names the first wins.
size_t Mesh::SlotNamed(std::string_view name) const { return std::ranges::find(slots, name) - slots.begin(); }

size_t Mesh::TriangleCount() const {
    size_t indices = 0;
    for (const size_t count : indexCounts) indices += count;
    return indices / 3;
}

void Mesh::Draw(size_t part) const { Draw(part, part + 1); }

void Mesh::Draw(size_t first, size_t end) const {
    if (first >= end || end > PartCount()) throw std::out_of_range("a mesh has no such parts");
    if (!layout) Upload();
    size_t start = 0, count = 0;
    // Parts before `first` add to the start, the rest to the count. With counts 6, 12 and 3,
    // Draw(1, 3) starts at index 6 and draws 15; with short indices the byte offset is 12.
    for (size_t part = 0; part < end; ++part) (part < first ? start : count) += indexCounts[part];
    glBindVertexArray(layout.Name());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(start * IndexBytes()));
    glBindVertexArray(0);
}

void Mesh::Upload() const {
    // Drawn in a new context, after the last one took the only copy with it.
    if (onlyInGl) throw std::logic_error("a mesh's corners went with the GL context that held them");
    layout = GlObject(GlObject::Kind::VertexArray);
    glBindVertexArray(layout.Name());
    // Must come before the Attribute calls, which record the buffer bound at the time.
    vertexBuffer = Buffer(GL_ARRAY_BUFFER, vertices.data(), vertices.size() * sizeof(Vertex));
    Attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    Attribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    Attribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    Attribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    // Bound while the layout is, so that the layout keeps it.
    indexBuffer = shortIndices ? IndexBuffer<uint16_t>(parts) : IndexBuffer<uint32_t>(parts);
    glBindVertexArray(0);
    vertices = {};
    parts = {};
    onlyInGl = true;
}

void Mesh::ReadBack() const {
    if (!layout) throw std::logic_error("a mesh's corners went with the GL context that held them");
    // Filled in locals and moved over at the end, so that a failed read leaves the members as they
    // were.
    std::vector<Vertex> corners(vertexCount);
    ReadBuffer(vertexBuffer, corners.data(), corners.size() * sizeof(Vertex));
    std::vector<Part> triangles;
    size_t start = 0;
    for (size_t part = 0; part < indexCounts.size(); start += indexCounts[part++]) {
        Part& indices = triangles.emplace_back(indexCounts[part]);
        if (!shortIndices) {
            ReadBuffer(indexBuffer, indices.data(), indices.size() * sizeof(uint32_t), start * sizeof(uint32_t));
            continue;
        }
        // Parts are 32-bit in memory whatever GL holds, so short indices are widened through a
        // second list.
        std::vector<uint16_t> narrow(indices.size());
        ReadBuffer(indexBuffer, narrow.data(), narrow.size() * sizeof(uint16_t), start * sizeof(uint16_t));
        std::ranges::copy(narrow, indices.begin());
    }
    vertices = std::move(corners);
    parts = std::move(triangles);
    // `layout` stays set, so the next draw uses the same buffers and does not upload again.
    onlyInGl = false;
}

}  // namespace kerbside
