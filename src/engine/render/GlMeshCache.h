#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/GlApi.h"
#include "engine/render/Mesh.h"

namespace gb::engine::render {

// GPU copies of meshes, made when a mesh is first drawn and dropped once the mesh itself
// is gone; matched by mesh id, never by address.
class GlMeshCache {
public:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        GLuint vao = 0;
        GLuint vbo = 0;
        GLsizei vertexCount = 0;
        std::uint64_t revision = 0;  // of the mesh when uploaded
    };

    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    const Entry& Get(const std::shared_ptr<const Mesh>& mesh);
    // Frees the copies of meshes that no longer exist.
    void Sweep();
    std::size_t size() const { return entries_.size(); }

private:
    static void Free(Entry& entry);
    static void Upload(Entry& entry, const Mesh& mesh);
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace gb::engine::render
