#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace gb::replay {

// A fingerprint of the game's data: one hash per file under the assets folder, and one over
// them all. Two runs with equal hashes read the same data, so the same inputs play the same game.
struct ContentHash {
    std::string overall;                       // 16 hex digits
    std::map<std::string, std::string> files;  // path under the assets folder -> 16 hex digits

    static ContentHash Of(const std::filesystem::path& assets);
    // What differs from `recorded`, file by file ("Configs/x.json differs", "... is missing",
    // "... is new"), at most `most` of them; empty when the data is the same.
    std::vector<std::string> DifferencesFrom(const ContentHash& recorded, std::size_t most = 5) const;

    static std::string Hex(std::uint64_t value);
    // 64-bit FNV-1a: small, stable across machines, enough to tell edited data apart.
    static std::uint64_t Fnv1a(std::string_view bytes, std::uint64_t seed = 14695981039346656037ull);
};

}  // namespace gb::replay
