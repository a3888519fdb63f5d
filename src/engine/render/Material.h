#pragma once
#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"

namespace gb::engine::render {

enum class ShaderKind { Lit, Unlit };
GB_ENUM_NAMES(ShaderKind, Lit, Unlit)

// How a mesh is shaded: a shader kind, a tint multiplied with the vertex colours, and
// named parameters. The lit shader reads
//   "Dissolve"    (float, 0..1): the share of the surface cut away by a noise pattern,
//   "_Stripes"    (float): stripes across v (0: none); round shapes have v around their axis,
//                 so the stripes are treads,
//   "_TimeOffset" (vector, or a float for its y): how fast the stripes scroll along (u, v), per second.
// A tint with alpha below 1 draws the mesh blended, after the opaque ones.
class Material {
public:
    ShaderKind shader = ShaderKind::Lit;
    glm::vec4 color{1};

    void SetFloat(std::string_view name, float value) {
        floats_.insert_or_assign(std::string(name), value);
        Erase(vectors_, name);
    }
    void SetVector(std::string_view name, const glm::vec4& value) {
        vectors_.insert_or_assign(std::string(name), value);
        Erase(floats_, name);
    }
    // A float reads as the first component of a vector and a vector as its float; 0 when never set.
    float GetFloat(std::string_view name) const {
        if (auto it = floats_.find(name); it != floats_.end()) return it->second;
        return GetVector(name).x;
    }
    glm::vec4 GetVector(std::string_view name) const {
        if (auto it = vectors_.find(name); it != vectors_.end()) return it->second;
        if (auto it = floats_.find(name); it != floats_.end()) return glm::vec4(it->second, 0, 0, 0);
        return glm::vec4(0);
    }
    bool HasProperty(std::string_view name) const { return floats_.contains(name) || vectors_.contains(name); }
    bool HasFloat(std::string_view name) const { return floats_.contains(name); }

    // Template data: "material": { "color": [1, 0, 0, 1], "floats": { "Dissolve": 0.2 },
    //                              "vectors": { "_TimeOffset": [0, -0.3, 0, 0] } }
    template <class V>
    static void Reflect(V& v) {
        v("shader", &Material::shader);
        v("color", &Material::color);
        v("floats", &Material::floats_);
        v("vectors", &Material::vectors_);
    }

private:
    template <class M>
    static void Erase(M& map, std::string_view name) {
        if (auto it = map.find(name); it != map.end()) map.erase(it);
    }

    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, glm::vec4, std::less<>> vectors_;
};

}  // namespace gb::engine::render
