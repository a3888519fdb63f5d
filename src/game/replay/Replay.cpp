/*
 * Turns a replay into checksummed JSON and back. Body fixes the layout for both directions:
 * Serialize hashes it and adds the checksum, while Parse rebuilds it from the values it read and
 * compares. Parse reports bad content by throwing FormatError, whereas Save logs a failure and
 * returns false.
 */
#include "game/replay/Replay.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/SafeFile.h"

namespace gb::replay {
namespace {
using nlohmann::json;

// Bounds the stored type number before Parse casts it to the enum, so it must grow with the enum.
constexpr int kPointerTypes = 3;  // Down, Move, Up

// Everything but the checksum, in one fixed layout, so that the checksum covers it all.
json Body(const Replay& replay) {
    // Each entry is an array of frame, type, x, y and fingers. Parse reads them by index, so the
    // order must match there.
    json pointer = json::array();
    for (const auto& input : replay.pointer)
        pointer.push_back({input.frame, static_cast<int>(input.event.type), input.event.position.x,
                           input.event.position.y, input.event.fingers});
    // Each entry holds frame, key and down, again read by index.
    json keys = json::array();
    for (const auto& input : replay.keys)
        keys.push_back({input.frame, static_cast<int>(input.event.key), input.event.down});
    return {{"format", Replay::kFormat},
            {"version", Replay::kVersion},
            {"seed", replay.seed},
            {"build", replay.build},
            {"platform", replay.platform},
            {"frames", replay.frames},
            {"debugActions", replay.debugActions},
            {"content", {{"hash", replay.content.overall}, {"files", replay.content.files}}},
            {"pointer", pointer},
            {"keys", keys}};
}

// The default json type keeps object keys sorted, so equal values give equal text whatever order
// they were added in.
std::string Checksum(const json& body) {
    return ContentHash::Hex(ContentHash::Fnv1a(body.dump()));
}

// Tells a missing field from one of the wrong type, and turns the JSON library's exception into a
// FormatError that names the field.
template <class T>
T Field(const json& object, const char* name) {
    auto found = object.find(name);
    if (found == object.end()) throw FormatError(std::string("the replay has no \"") + name + "\"");
    try {
        return found->get<T>();
    } catch (const json::exception&) {
        throw FormatError(std::string("the replay's \"") + name + "\" has the wrong type");
    }
}

// Equal frames are allowed, since one frame can hold several events. With previous 7 and 100
// frames, 7 and 8 pass while 6 and 101 throw.
std::int32_t Frame(const json& entry, std::int32_t previous, std::int32_t frames) {
    const auto frame = entry.at(0).get<std::int32_t>();
    if (frame < previous || frame < 1 || frame > frames)
        throw FormatError("the replay's events are not in frame order within its " + std::to_string(frames) +
                          " frames");
    return frame;
}
}  // namespace

std::string Replay::Serialize() const {
    json document = Body(*this);
    // The right side of an assignment is evaluated first since C++17, so the hash is taken before
    // the key exists. Otherwise it would cover a null checksum entry and Parse would never match
    // it.
    document["checksum"] = Checksum(document);
    return document.dump() + "\n";
}

bool Replay::Save(const std::filesystem::path& path) const {
    // The text goes to a temporary file that is then renamed, so a failed write leaves an earlier
    // replay at the path untouched.
    const std::filesystem::path temporary = engine::core::SafeFile::TempPath(path);
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << Serialize();
        // Flushing brings buffered write errors, such as a full disk, to light before the rename.
        if (!out.flush()) {
            engine::core::Log::Error("Cannot write the replay to " + path.string());
            std::error_code ec;
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::error_code ec;
    // The block above has closed the stream by now; Windows can refuse to rename a file that is
    // still open.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        engine::core::Log::Error("Cannot write the replay to " + path.string() + " (" + ec.message() + ")");
        // Reuses ec, so the message has to be logged first.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

Replay Replay::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FormatError("cannot read the replay " + path.string());
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

Replay Replay::Parse(const std::string& text) {
    // With exceptions off, bad text gives a discarded value instead of a throw.
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded()) throw FormatError("the replay is not complete JSON (truncated or damaged)");
    // The object test comes first because value() throws on anything else.
    if (!document.is_object() || document.value("format", json()) != kFormat)
        throw FormatError("the file is not a Gearbrawl replay");
    // Checked before the other fields, so a different layout is reported as a version mismatch
    // rather than a missing field.
    if (Field<int>(document, "version") != kVersion)
        throw FormatError("the replay's version " + document["version"].dump() + " is not " + std::to_string(kVersion));
    // Kept for the final check, which hashes the parsed values and not the text, so spacing and
    // key order in the file do not matter.
    const std::string checksum = Field<std::string>(document, "checksum");
    document.erase("checksum");
    Replay replay;
    replay.seed = Field<std::uint64_t>(document, "seed");
    replay.build = Field<std::string>(document, "build");
    replay.platform = Field<std::string>(document, "platform");
    replay.frames = Field<std::int32_t>(document, "frames");
    // Zero is accepted, but then both event lists must be empty, as Frame requires 1 to frames.
    if (replay.frames < 0) throw FormatError("the replay's frame count is negative");
    replay.debugActions = Field<std::vector<std::string>>(document, "debugActions");
    const json content = Field<json>(document, "content");
    replay.content.overall = Field<std::string>(content, "hash");
    replay.content.files = Field<std::map<std::string, std::string>>(content, "files");
    // at() and get() throw on a short entry or a wrong type, and one handler covers both lists.
    try {
        std::int32_t previous = 1;
        for (const json& entry : Field<json>(document, "pointer")) {
            previous = Frame(entry, previous, replay.frames);
            const int type = entry.at(1).get<int>();
            if (type < 0 || type >= kPointerTypes) throw FormatError("the replay holds an unknown pointer event");
            replay.pointer.push_back({previous,
                                      {static_cast<engine::input::PointerEvent::Type>(type),
                                       {entry.at(2).get<float>(), entry.at(3).get<float>()},
                                       entry.at(4).get<int>()}});
        }
        // Keys are ordered on their own, not after the pointer events.
        previous = 1;
        for (const json& entry : Field<json>(document, "keys")) {
            previous = Frame(entry, previous, replay.frames);
            const int key = entry.at(1).get<int>();
            // Key::Count is the first number past the valid keys, so it is rejected too.
            if (key < 0 || key >= static_cast<int>(engine::input::Key::Count))
                throw FormatError("the replay holds an unknown key");
            replay.keys.push_back({previous, {static_cast<engine::input::Key>(key), entry.at(2).get<bool>()}});
        }
    } catch (const json::exception&) {
        throw FormatError("the replay holds a malformed input event");
    }
    // Checked last: a file that reads well but whose content was changed by hand.
    if (Checksum(Body(replay)) != checksum) throw FormatError("the replay was edited: its checksum does not match");
    return replay;
}

}  // namespace gb::replay
