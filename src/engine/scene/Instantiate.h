#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"

namespace gb::engine::scene {

struct InstantiateOptions {
    Transform* parent = nullptr;  // nullptr: a root of `scene`
    Scene* scene = nullptr;       // nullptr: the parent's scene (one of the two is needed)
    std::optional<glm::vec3> position;  // world pose of the new root
    std::optional<glm::quat> rotation;
    // Runs on the built tree while it is still inactive, before any Awake: the
    // container injects the behaviours here.
    std::function<void(GameObject& root)> beforeActivate;
};

// Builds a copy of the template, inactive, resolves its references, lets
// `beforeActivate` see it, then puts it in place, which wakes it. Throws FormatError
// (and builds nothing) when the template data is invalid.
GameObject& Instantiate(const Template& source, const InstantiateOptions& options);
// The same, as a root of `scene`.
GameObject& Instantiate(const Template& source, Scene& scene);

// Builds template trees under a hidden, inactive holder; the caller releases them.
class TemplateBuilder {
public:
    explicit TemplateBuilder(Scene& scene);
    ~TemplateBuilder();
    TemplateBuilder(const TemplateBuilder&) = delete;
    TemplateBuilder& operator=(const TemplateBuilder&) = delete;

    // Builds one tree; throws FormatError (leaving nothing behind) for invalid data.
    GameObject& Build(const nlohmann::json& node, const std::string& sourceName);
    const std::vector<GameObject*>& roots() const { return roots_; }
    // Moves every built root to `parent` (or the scene root); active ones wake up.
    void Release(Transform* parent);

private:
    GameObject& BuildNode(const nlohmann::json& node, Transform& parent, struct TemplateBuildState& state,
                          const std::string& sourceName);
    Scene& scene_;
    GameObject* holder_;
    std::vector<GameObject*> roots_;
};

}  // namespace gb::engine::scene
