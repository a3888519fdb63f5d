/*
 * Turns template JSON into live scene objects without waking them halfway. Build creates the tree
 * under an inactive holder, reading each node's transform, components and children, and resolves
 * references once the whole tree exists. Instantiate then sets the pose and runs the caller's
 * callback, and Release moves the root to its real parent, where active behaviours wake up. One
 * TemplateBuildState per Build call carries the pending references and the current reference root.
 */
#include "engine/scene/Instantiate.h"

#include "engine/core/Error.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/serial/FindMember.h"

namespace gb::engine::scene {
using nlohmann::json;

namespace {

void ReadTransform(const json& node, Transform& t, serial::ReadContext& ctx) {
    const json* tr = serial::FindMember(node, "transform");
    if (!tr || tr->is_null()) return;
    serial::ReadContext::Scope scope(ctx, "transform");
    if (!tr->is_object()) ctx.Fail("expected an object");
    glm::vec3 v;
    if (auto* p = serial::FindMember(*tr, "position")) {
        serial::ReadContext::Scope s(ctx, "position");
        serial::JsonCodec<glm::vec3>::Read(*p, v, ctx);
        t.SetLocalPosition(v);
    }
    if (auto* r = serial::FindMember(*tr, "rotation")) {
        serial::ReadContext::Scope s(ctx, "rotation");
        // Four numbers are read as a quaternion; anything else goes to the vec3 reader as Euler
        // angles.
        if (r->is_array() && r->size() == 4) {
            glm::quat q;
            serial::JsonCodec<glm::quat>::Read(*r, q, ctx);
            t.SetLocalRotation(q);
        } else {
            serial::JsonCodec<glm::vec3>::Read(*r, v, ctx);
            t.SetLocalEulerAngles(v);
        }
    }
    if (auto* sc = serial::FindMember(*tr, "scale")) {
        serial::ReadContext::Scope s(ctx, "scale");
        serial::JsonCodec<glm::vec3>::Read(*sc, v, ctx);
        t.SetLocalScale(v);
    }
}

// Runs after the whole tree is built, as a reference may point at a node created later than the
// one holding it. For "Icon#Label" the object path is "Icon" and the type "Label"; without a '#'
// the whole text is the path and the type is empty.
void ResolveRefs(TemplateBuildState& state, const std::string& sourceName) {
    for (auto& ref : state.refs) {
        auto hash = ref.path.find('#');
        std::string objectPath = ref.path.substr(0, hash);
        std::string type = hash == std::string::npos ? std::string() : ref.path.substr(hash + 1);
        Transform* target = ref.root->transform().Find(objectPath);
        if (!target || !ref.assign(target->gameObject(), type))
            throw FormatError("Template " + sourceName + ": reference '" + ref.path + "' points at nothing");
    }
}

}  // namespace

TemplateBuilder::TemplateBuilder(Scene& scene) : scene_(scene) {
    holder_ = &scene.world().CreateGameObject("(building)", &scene);
    // While the holder is inactive, so is everything below it, and Attach activates nothing.
    holder_->SetActive(false);
}

TemplateBuilder::~TemplateBuilder() {
    // Also runs when an exception leaves Instantiate before Release, for example from
    // beforeActivate.
    if (holder_) scene_.world().DestroyImmediate(*holder_);
}

GameObject& TemplateBuilder::BuildNode(const json& node, Transform& parent, TemplateBuildState& state,
                                       const std::string& sourceName) {
    // Each node has its own context, so the scopes recorded for an error start at this node, not
    // at the template's root.
    serial::ReadContext ctx;
    ctx.user = &state;
    if (!node.is_object()) ctx.Fail("expected a template object");
    GameObject& go = scene_.world().CreateGameObject(node.value("name", "GameObject"), &scene_);
    // Done before any component is attached: from here on the object is inactive in the hierarchy,
    // so Attach does not wake its behaviours.
    go.transform().SetParent(&parent, false);
    GameObject* previousRoot = state.refRoot;
    // The first node becomes the reference root, and a nested node marked "$refRoot" takes over
    // for its own subtree.
    if (!state.refRoot || node.value("$refRoot", false)) state.refRoot = &go;

    // An "active" or "layer" of the wrong type is ignored and the default stays, unlike a
    // malformed transform, which fails.
    if (auto* active = serial::FindMember(node, "active"); active && active->is_boolean()) go.SetActive(active->get<bool>());
    if (auto* layer = serial::FindMember(node, "layer"); layer && layer->is_number_integer()) go.SetLayer(layer->get<int>());
    ReadTransform(node, go.transform(), ctx);

    if (auto* components = serial::FindMember(node, "components")) {
        serial::ReadContext::Scope scope(ctx, "components");
        if (!components->is_array()) ctx.Fail("expected an array");
        for (std::size_t i = 0; i < components->size(); ++i) {
            serial::ReadContext::Scope item(ctx, i);
            const json& c = (*components)[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) ctx.Fail("expected {\"type\": ...}");
            const auto* entry = ComponentRegistry::Find(c["type"].get<std::string>());
            if (!entry) ctx.Fail("unknown component type " + c["type"].get<std::string>());
            auto component = entry->create();
            // Fields sit next to "type", or inside "fields" for a component with a field named type.
            const json* fields = serial::FindMember(c, "fields");
            // Fields are read before Attach, so the component has its data when it joins the
            // object, but a reader cannot use gameObject() yet.
            entry->read(*component, fields ? *fields : c, ctx);
            go.Attach(std::move(component), entry->hooks);
        }
    }
    if (auto* children = serial::FindMember(node, "children")) {
        if (!children->is_array()) ctx.Fail("children: expected an array");
        for (const json& child : *children) BuildNode(child, go.transform(), state, sourceName);
    }
    // Gives later siblings the outer root again. A throw skips this, which does no harm because
    // Build starts each tree with a new state.
    state.refRoot = previousRoot;
    return go;
}

GameObject& TemplateBuilder::Build(const json& node, const std::string& sourceName) {
    TemplateBuildState state;
    GameObject* built = nullptr;
    try {
        built = &BuildNode(node, holder_->transform(), state, sourceName);
        ResolveRefs(state, sourceName);
    } catch (const std::exception& e) {
        // Set only if BuildNode returned, so this covers a failure in ResolveRefs; a tree left
        // half built is found by the loop below.
        if (built) scene_.world().DestroyImmediate(*built);
        // Whatever a failed node left under the holder goes with it.
        for (Transform* child : std::vector<Transform*>(holder_->transform().children())) {
            GameObject& go = child->gameObject();
            // Trees from earlier Build calls share the holder and are kept.
            if (std::find(roots_.begin(), roots_.end(), &go) == roots_.end()) scene_.world().DestroyImmediate(go);
        }
        // Rethrows a FormatError unchanged; other exceptions are wrapped in one that names the
        // template.
        if (dynamic_cast<const FormatError*>(&e)) throw;
        throw FormatError("Template " + sourceName + ": " + e.what());
    }
    roots_.push_back(built);
    return *built;
}

void TemplateBuilder::Release(Transform* parent) {
    for (GameObject* root : roots_) {
        // Waking an earlier root runs its hooks, which may have destroyed this one.
        if (root->IsDestroyed()) continue;
        if (parent)
            root->transform().SetParent(parent, false);
        else
            root->transform().SetParent(nullptr, false);
    }
    roots_.clear();
}

GameObject& Instantiate(const Template& source, Scene& scene) {
    InstantiateOptions options;
    options.scene = &scene;
    return Instantiate(source, options);
}

GameObject& Instantiate(const Template& source, const InstantiateOptions& options) {
    Scene* scene = options.scene;
    // An explicit scene wins over the parent's.
    if (!scene && options.parent) scene = &options.parent->gameObject().scene();
    if (!scene) throw InvalidOperationError("No scene to instantiate " + source.path + " into");
    TemplateBuilder builder(*scene);
    GameObject& root = builder.Build(source.root, source.path);
    // The requested pose is in place before anything wakes up.
    Transform& t = root.transform();
    // The option is a world position, but the root will end up under the parent. With an
    // unrotated, unscaled parent at (10, 0, 0), a requested (12, 0, 0) becomes the local (2, 0,
    // 0).
    if (options.position)
        t.SetLocalPosition(options.parent ? options.parent->InverseTransformPoint(*options.position) : *options.position);
    // Parent rotation times local rotation must give the requested one, hence the inverse on the
    // left; asking for the parent's own rotation yields identity.
    if (options.rotation)
        t.SetLocalRotation(options.parent ? glm::inverse(options.parent->rotation()) * *options.rotation : *options.rotation);
    if (options.beforeActivate) options.beforeActivate(root);
    builder.Release(options.parent);
    return root;
}

}  // namespace gb::engine::scene
