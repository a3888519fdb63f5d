/*
 * Keeps one vertex array and one vertex buffer for each mesh, keyed by mesh id. Get creates them
 * on first use and uploads again when the mesh's revision has moved on, while Sweep frees those
 * whose mesh has expired. Entries hold weak pointers, so the cache never keeps a mesh alive.
 * Everything here, the destructor included, needs the GL context to be current.
 */
#include "engine/render/GlMeshCache.h"

#include <cstddef>

namespace gb::engine::render {

GlMeshCache::~GlMeshCache() {
    for (auto& [id, entry] : entries_) Free(entry);
}

void GlMeshCache::Free(Entry& entry) {
    glDeleteBuffers(1, &entry.vbo);
    glDeleteVertexArrays(1, &entry.vao);
}

// Leaves the buffer bound to GL_ARRAY_BUFFER: Get relies on that when it sets the attribute
// pointers of a new entry.
void GlMeshCache::Upload(Entry& entry, const Mesh& mesh) {
    entry.vertexCount = static_cast<GLsizei>(mesh.vertices().size());
    entry.revision = mesh.revision();
    glBindBuffer(GL_ARRAY_BUFFER, entry.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(Vertex)),
                 mesh.vertices().data(), GL_STATIC_DRAW);
}

// The returned reference holds until Sweep erases the entry. A call that creates an entry leaves
// no vertex array bound, so bind the result after calling.
const GlMeshCache::Entry& GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    auto it = entries_.find(mesh->id());
    if (it != entries_.end()) {
        // A mesh rebuilt in place (a blend shape's weight) goes up again into the same buffer.
        if (it->second.revision != mesh->revision()) {
            Upload(it->second, *mesh);
            glBindBuffer(GL_ARRAY_BUFFER, 0);
        }
        return it->second;
    }
    Entry entry;
    entry.mesh = mesh;
    glGenVertexArrays(1, &entry.vao);
    glGenBuffers(1, &entry.vbo);
    glBindVertexArray(entry.vao);
    Upload(entry, *mesh);
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    // Normalized, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glBindVertexArray(0);
    return entries_.emplace(mesh->id(), entry).first->second;
}

void GlMeshCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.mesh.expired()) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace gb::engine::render
