/*
 * Turns resource paths into files under one root folder and hands back their text, parsed JSON or
 * expanded templates. Locate maps a path to a file, LoadText reads it, LoadJson parses that text,
 * and LoadTemplate feeds LoadJson to a TemplateExpander and caches the result. The root and both
 * caches are function-local statics shared by all callers, so changing the root also has to drop
 * what was read under the old one. Content that can't be parsed or expanded is logged and comes
 * back as an empty result.
 */
#include "engine/scene/Resources.h"

#include <algorithm>
#include <fstream>

#include "engine/scene/TemplateExpander.h"

namespace gb::engine::scene {
namespace fs = std::filesystem;
namespace {

fs::path& RootPath() {
    static fs::path root = GB_DEFAULT_ASSETS_DIR;
    return root;
}

std::map<std::string, std::shared_ptr<const Template>>& Templates() {
    static std::map<std::string, std::shared_ptr<const Template>> cache;
    return cache;
}

// Checks segment by segment, so "a/../b" is refused while "a..b" passes. A trailing slash just
// yields an empty last segment, which is allowed.
bool IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        auto slash = path.find('/', start);
        auto part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    // Binary mode keeps the bytes as stored, without newline translation. An empty file gives an
    // empty string, not nullopt.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

void Resources::SetRoot(fs::path root) {
    // Expanded templates never change, so they are kept while the root stays (an engine started
    // again in one process, a simulator's battles forked from a warmed process). Settings assets
    // are filled objects a run may change: each start gets fresh ones.
    if (root != RootPath()) Templates().clear();
    // Assigned only after the comparison above, which needs the old root.
    RootPath() = std::move(root);
    Assets().clear();
}

const fs::path& Resources::Root() { return RootPath(); }

void Resources::ClearCache() {
    Assets().clear();
    Templates().clear();
}

// The type is part of the key, so one path loaded as two types gives two separate objects, and
// Load can cast the void pointer back to the type it was stored with.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>& Resources::Assets() {
    static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
    return cache;
}

bool Resources::IsSafeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

std::optional<fs::path> Resources::Locate(std::string_view path) {
    if (!IsSafePath(path)) return std::nullopt;
    fs::path base = Root() / fs::path(std::string(path));
    std::error_code ec;
    fs::path json = base;
    // Appends to the whole name instead of replacing an extension: "v1.2" becomes "v1.2.json".
    json += ".json";
    if (fs::is_regular_file(json, ec)) return json;
    fs::path dir = base.parent_path();
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    std::vector<fs::path> matches;
    for (auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().stem() == base.filename()) matches.push_back(entry.path());
    if (matches.empty()) return std::nullopt;
    // Directory iteration has no defined order; sorting makes the choice repeatable when "a.csv"
    // and "a.txt" both match "a".
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = Locate(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::pair<std::string, std::string>> Resources::LoadAllText(std::string_view folder) {
    std::vector<std::pair<std::string, std::string>> out;
    std::string trimmed(folder);
    while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
    // An empty folder name, or one made only of slashes, means the root itself.
    if (!trimmed.empty() && !IsSafePath(trimmed)) return out;
    std::error_code ec;
    fs::path dir = Root() / trimmed;
    if (!fs::is_directory(dir, ec)) return out;
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) continue;
        if (auto text = ReadFile(entry.path())) out.emplace_back(entry.path().stem().string(), std::move(*text));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    try {
        return serial::ParseJson(*text);
    } catch (const std::exception& e) {
        core::Log::Error("Asset " + std::string(path) + " is invalid: " + e.what());
        return std::nullopt;
    }
}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
    std::string key(path);
    auto& cache = Templates();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    TemplateExpander expander([](const std::string& p) { return LoadJson(p); });
    try {
        auto result = std::make_shared<Template>(Template{key, expander.Expand(key)});
        // Only successes are cached, so a failed template is read again on the next call.
        cache.emplace(key, result);
        return result;
    } catch (const std::exception& e) {
        // Malformed JSON leaves two lines: LoadJson logs the parse error, then the expander's
        // "wasn't found" arrives here.
        core::Log::Error(e.what());
        return nullptr;
    }
}

}  // namespace gb::engine::scene
