#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/serial/JsonCodec.h"

namespace gb::engine::scene {

// A reference written in template data as a path from the template root:
// "Model/Body" names an object, "Model/Body#MeshRenderer" a component on it and
// "#Rigidbody" one on the root. Resolved once, after the whole template is built.
struct PendingRef {
    std::string path;
    GameObject* root;
    std::function<bool(GameObject& target, std::string_view componentType)> assign;
};

// What the template builder keeps in ReadContext::user while it reads components.
struct TemplateBuildState {
    GameObject* refRoot = nullptr;
    std::vector<PendingRef> refs;
};

}  // namespace gb::engine::scene

namespace gb::engine::serial {

template <class T>
struct JsonCodec<scene::Ref<T>> {
    static void Read(const nlohmann::json& json, scene::Ref<T>& out, ReadContext& ctx) {
        if (!json.is_string()) ctx.Fail("expected a reference path");
        auto* state = static_cast<scene::TemplateBuildState*>(ctx.user);
        if (!state) ctx.Fail("references can only be read from templates");
        state->refs.push_back({json.get<std::string>(), state->refRoot,
                               [&out](scene::GameObject& target, std::string_view type) { return Assign(out, target, type); }});
    }
    static nlohmann::json Write(const scene::Ref<T>&) { return nullptr; }

private:
    static bool Assign(scene::Ref<T>& out, scene::GameObject& target, std::string_view type);
};

}  // namespace gb::engine::serial

#include "engine/scene/ComponentLookup.h"

template <class T>
bool gb::engine::serial::JsonCodec<gb::engine::scene::Ref<T>>::Assign(scene::Ref<T>& out, scene::GameObject& target,
                                                                      std::string_view type) {
    if constexpr (std::is_same_v<T, scene::GameObject>) {
        if (!type.empty()) return false;
        out = scene::Ref<T>(&target);
        return true;
    } else {
        T* found = nullptr;
        if (type.empty()) {
            found = target.GetComponent<T>();
        } else {
            found = dynamic_cast<T*>(scene::FindComponentByTypeName(target, type));
        }
        out = scene::Ref<T>(found);
        return found != nullptr;
    }
}
