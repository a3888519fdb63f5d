#pragma once
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace gb::engine::scene {

// Resolves "base" and nested "template" entries of template JSON into one object tree.
// Nested templates are marked as their own reference roots, so the paths inside them
// stay relative to them.
class TemplateExpander {
public:
    // Reads a template's raw JSON by resource path; nothing when it does not exist.
    using Source = std::function<std::optional<nlohmann::json>(const std::string& path)>;

    explicit TemplateExpander(Source source) : source_(std::move(source)) {}

    // Throws FormatError for a missing base or nested template and for a cycle.
    nlohmann::json Expand(const std::string& path);
    nlohmann::json ExpandNode(const nlohmann::json& node);

    // Merges `over` onto `base` by the rules above.
    static nlohmann::json Merge(nlohmann::json base, const nlohmann::json& over);

private:
    nlohmann::json Load(const std::string& path);
    Source source_;
    std::vector<std::string> stack_;
};

}  // namespace gb::engine::scene
