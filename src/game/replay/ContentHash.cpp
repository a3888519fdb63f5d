/*
 * Fingerprints a folder and compares two fingerprints. Of hashes each regular file, then chains
 * the sorted names and hashes into the overall value, and DifferencesFrom works on those stored
 * strings without reading files again.
 */
#include "game/replay/ContentHash.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace gb::replay {

std::uint64_t ContentHash::Fnv1a(std::string_view bytes, std::uint64_t seed) {
    std::uint64_t hash = seed;
    // The bytes must be unsigned: a signed char of 0x80 or more would sign-extend and flip the
    // upper bits of the hash.
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string ContentHash::Hex(std::uint64_t value) {
    // 16 digits and the terminating null; 255 becomes 00000000000000ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

ContentHash ContentHash::Of(const std::filesystem::path& assets) {
    ContentHash hash;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(assets, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // Binary mode keeps line endings as they are on disk, so the hash covers the exact bytes.
        std::ifstream in(it->path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // The generic form uses forward slashes on every platform, so the names match across
        // machines.
        const std::string relative = std::filesystem::relative(it->path(), assets, ec).generic_string();
        hash.files[relative] = Hex(Fnv1a(bytes.str()));
    }
    // Over the sorted list of names and hashes, so the order the folder lists files in does not matter.
    std::uint64_t overall = Fnv1a("");
    // Passing the previous result as the seed continues the hash as if all the lines were one
    // text.
    for (const auto& [name, fileHash] : hash.files) overall = Fnv1a(name + "=" + fileHash + "\n", overall);
    hash.overall = Hex(overall);
    return hash;
}

std::vector<std::string> ContentHash::DifferencesFrom(const ContentHash& recorded, std::size_t most) const {
    std::vector<std::string> differences;
    auto note = [&](std::string line) {
        if (differences.size() < most) differences.push_back(std::move(line));
    };
    for (const auto& [name, fileHash] : recorded.files) {
        auto found = files.find(name);
        if (found == files.end())
            note(name + " is missing");
        else if (found->second != fileHash)
            note(name + " differs");
    }
    for (const auto& [name, fileHash] : files)
        if (!recorded.files.contains(name)) note(name + " is new");
    // Reached when each file agrees but the recorded overall value does not.
    if (differences.empty() && overall != recorded.overall) note("the data's overall hash differs");
    return differences;
}

}  // namespace gb::replay
