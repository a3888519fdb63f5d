/*
 * Flattens template JSON into a single object tree. Load fetches a template by path and passes it
 * to ExpandNode, which calls Load again for each "template" or "base" it meets, so the two recurse
 * until only plain nodes remain. Merge then lays the referring node over the loaded tree, and
 * ApplyOverride sets single fields in the merged result. The stack of paths being loaded is the
 * only state that changes, and it exists to detect cycles.
 */
#include "engine/scene/TemplateExpander.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace gb::engine::scene {
namespace {
using nlohmann::json;

// The component of `list` that `over` refers to: same type, same occurrence.
json* MatchComponent(json& list, const std::string& type, int occurrence) {
    for (auto& c : list) {
        // The count drops only on a type match, since && skips the decrement otherwise. With
        // occurrence 1, the first match is passed over and the second returned.
        if (c.value("type", "") == type && occurrence-- == 0) return &c;
    }
    return nullptr;
}

json* MatchChild(json& list, const std::string& name) {
    for (auto& c : list)
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

// Merges objects key by key at every depth; arrays, scalars and nulls replace the base value
// whole.
void MergeFields(json& base, const json& over) {
    for (auto& [key, value] : over.items()) {
        if (value.is_object() && base.contains(key) && base[key].is_object())
            MergeFields(base[key], value);
        else
            base[key] = value;
    }
}

// Applies "Child/Grandchild#Component.field.sub": value to an expanded tree.
void ApplyOverride(json& root, const std::string& path, const json& value) {
    // For "Model/Body#MeshRenderer.color" this gives the object path "Model/Body", the type
    // "MeshRenderer" and the field path "color".
    auto hash = path.find('#');
    std::string objectPath = path.substr(0, hash);
    std::string rest = hash == std::string::npos ? std::string() : path.substr(hash + 1);
    json* node = &root;
    std::size_t start = 0;
    while (start < objectPath.size()) {
        auto slash = objectPath.find('/', start);
        std::string part = objectPath.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        start = slash == std::string::npos ? objectPath.size() : slash + 1;
        // Empty segments are skipped, and an empty object path never enters the loop, so
        // "#Rigidbody.mass" applies to the root.
        if (part.empty()) continue;
        if (!node->contains("children")) throw FormatError("Override path not found: " + path);
        node = MatchChild((*node)["children"], part);
        if (!node) throw FormatError("Override path not found: " + path);
    }
    auto dot = rest.find('.');
    std::string type = rest.substr(0, dot);
    if (type.empty() || dot == std::string::npos) throw FormatError("Override path needs #Component.field: " + path);
    if (!node->contains("components")) throw FormatError("Override path not found: " + path);
    // Occurrence 0: an override reaches only the first component of its type.
    json* component = MatchComponent((*node)["components"], type, 0);
    if (!component) throw FormatError("Override path not found: " + path);
    json* field = component;
    std::string fields = rest.substr(dot + 1);
    std::size_t s = 0;
    while (true) {
        auto d = fields.find('.', s);
        std::string name = fields.substr(s, d == std::string::npos ? std::string::npos : d - s);
        if (d == std::string::npos) {
            (*field)[name] = value;
            break;
        }
        // Indexing creates a missing field, so unlike objects and components, an unknown field
        // name is added and raises no error.
        field = &(*field)[name];
        s = d + 1;
    }
}
}  // namespace

json TemplateExpander::Merge(json base, const json& over) {
    for (auto& [key, value] : over.items()) {
        if (key == "components" && value.is_array()) {
            json& list = base["components"];
            if (!list.is_array()) list = json::array();
            // Counts the entries of each type in `over`, pairing the nth with the nth in the list.
            // If the base has one BoxCollider and `over` has two, the first merges and the second
            // is appended.
            std::map<std::string, int> seen;
            for (auto& c : value) {
                std::string type = c.value("type", "");
                json* match = MatchComponent(list, type, seen[type]++);
                if (match)
                    MergeFields(*match, c);
                else
                    list.push_back(c);
            }
        } else if (key == "children" && value.is_array()) {
            json& list = base["children"];
            if (!list.is_array()) list = json::array();
            for (auto& c : value) {
                // A child without a name can't be matched, so it is appended.
                json* match = c.contains("name") ? MatchChild(list, c["name"].get<std::string>()) : nullptr;
                if (match)
                    *match = Merge(*match, c);
                else
                    list.push_back(c);
            }
        } else if (key == "transform" && value.is_object() && base.contains("transform")) {
            MergeFields(base["transform"], value);
        } else if (key != "overrides" && key != "base") {
            // Replaces the value whole. A "transform" also lands here when the base has none.
            base[key] = value;
        }
    }
    // Runs after the loop, so override paths can name children and components that `over` has just
    // added.
    if (over.contains("overrides")) {
        if (!over["overrides"].is_object()) throw FormatError("\"overrides\" must be an object");
        for (auto& [path, value] : over["overrides"].items()) ApplyOverride(base, path, value);
    }
    return base;
}

json TemplateExpander::Load(const std::string& path) {
    // Only templates still being expanded are on the stack, so using one twice side by side is
    // fine; meeting it inside itself is a cycle.
    if (std::find(stack_.begin(), stack_.end(), path) != stack_.end())
        throw FormatError("Template " + path + " includes itself");
    auto raw = source_(path);
    if (!raw) throw FormatError("Template " + path + " wasn't found");
    if (!raw->is_object()) throw FormatError("Template " + path + " is not an object");
    stack_.push_back(path);
    json result;
    try {
        result = ExpandNode(*raw);
    } catch (...) {
        // Popped on failure too, or a later use of this expander would report a false cycle.
        stack_.pop_back();
        throw;
    }
    stack_.pop_back();
    return result;
}

json TemplateExpander::Expand(const std::string& path) { return Load(path); }

json TemplateExpander::ExpandNode(const json& node) {
    if (!node.is_object()) throw FormatError("A template node must be an object");
    json expanded;
    if (node.contains("template")) {
        // A nested template: its own tree, merged with what this node says, and a
        // reference root of its own.
        expanded = Load(node["template"].get<std::string>());
        json over = node;
        over.erase("template");
        // Held back because they are still unexpanded; they are merged separately below, after
        // this node's overrides have been applied.
        over.erase("children");
        expanded = Merge(std::move(expanded), over);
        expanded["$refRoot"] = true;
        if (node.contains("children")) {
            json extra = json::object();
            extra["children"] = json::array();
            for (auto& child : node["children"]) extra["children"].push_back(ExpandNode(child));
            expanded = Merge(std::move(expanded), extra);
        }
        return expanded;
    }
    if (node.contains("base")) {
        expanded = Load(node["base"].get<std::string>());
        // A base becomes part of this node, so a root mark it got from being a nested template
        // must not carry over. Marks deeper in the tree stay.
        expanded.erase("$refRoot");
        json over = node;
        over.erase("base");
        if (over.contains("children")) {
            // Children are expanded before merging, because Merge copies "template" entries as
            // plain fields without resolving them.
            json children = json::array();
            for (auto& child : over["children"]) children.push_back(ExpandNode(child));
            over["children"] = children;
        }
        return Merge(std::move(expanded), over);
    }
    expanded = node;
    if (expanded.contains("children")) {
        json children = json::array();
        for (auto& child : expanded["children"]) children.push_back(ExpandNode(child));
        expanded["children"] = children;
    }
    return expanded;
}

}  // namespace gb::engine::scene
