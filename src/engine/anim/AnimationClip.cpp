/*
 * Turns keyframe data in JSON into checked clips, shares the loaded ones and samples their tracks
 * at a given time. Load finds the asset and looks in a static cache; on a miss it parses the text
 * and passes it to Parse, which runs a ClipReader over it. The reader throws at the first problem,
 * so a clip that comes out has at least one key in each track and its keys in time order. Sampling
 * depends on that order when it searches for the keys around a time.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Transform.h"
#include "engine/serial/FindMember.h"
#include "engine/serial/Json.h"

namespace gb::engine::anim {
using nlohmann::json;

namespace {

// Reads one clip and reports the first problem with where it is ("tracks[1].keys[0].time").
class ClipReader {
public:
    // Only a view of the source name is kept, so the string behind it must outlive the reader.
    explicit ClipReader(std::string_view source) : source_(source) {}

    AnimationClip Read(const json& root) {
        if (!root.is_object()) Fail("", "expected an object");
        AnimationClip clip;
        clip.name = String(root, "name", "");
        // The length is read before the markers because their times are checked against it. Both
        // ends are allowed: in a clip of 0.5 s a marker at 0.5 passes and one at 0.51 fails.
        clip.length = Number(root, "length", "length");
        if (clip.length <= 0) Fail("length", "must be greater than 0");
        if (const json* loop = serial::FindMember(root, "loop")) {
            if (!loop->is_boolean()) Fail("loop", "expected true or false");
            clip.loop = loop->get<bool>();
        }
        for (const auto& [i, marker] : Items(root, "markers")) {
            const std::string at = "markers[" + std::to_string(i) + "]";
            if (!marker.is_object()) Fail(at, "expected an object");
            ClipMarker read{String(marker, "name", at), Number(marker, "time", at + ".time")};
            if (read.name.empty()) Fail(at + ".name", "expected a marker name");
            if (read.time < 0 || read.time > clip.length) Fail(at + ".time", "must lie within the clip");
            clip.markers.push_back(std::move(read));
        }
        // Markers may be listed in any order in the file. The stable sort keeps file order for
        // equal times, so which of two markers with the same name FindMarker returns stays
        // predictable.
        std::stable_sort(clip.markers.begin(), clip.markers.end(),
                         [](const ClipMarker& a, const ClipMarker& b) { return a.time < b.time; });
        for (const auto& [i, track] : Items(root, "tracks")) clip.tracks.push_back(ReadTrack(track, i));
        return clip;
    }

private:
    ClipTrack ReadTrack(const json& node, std::size_t index) {
        const std::string at = "tracks[" + std::to_string(index) + "]";
        if (!node.is_object()) Fail(at, "expected an object");
        ClipTrack track;
        track.target = String(node, "target", at);
        const std::string property = String(node, "property", at);
        static const std::map<std::string, TrackProperty, std::less<>> kProperties = {
            {"position", TrackProperty::Position},
            {"rotation", TrackProperty::Rotation},
            {"scale", TrackProperty::Scale},
            {"material", TrackProperty::MaterialFloat}};
        // A missing property arrives as an empty string, which is not in the table, so it ends in
        // the same error as a misspelt one.
        auto found = kProperties.find(property);
        if (found == kProperties.end())
            Fail(at + ".property", "unknown track property '" + property + "' (position, rotation, scale, material)");
        track.property = found->second;
        if (track.property == TrackProperty::MaterialFloat) {
            track.parameter = String(node, "parameter", at);
            if (track.parameter.empty()) Fail(at + ".parameter", "a material track names its float");
        }
        for (const auto& [k, key] : Items(node, "keys", at)) {
            const std::string keyAt = at + ".keys[" + std::to_string(k) + "]";
            if (!key.is_object()) Fail(keyAt, "expected an object");
            Keyframe frame;
            frame.time = Number(key, "time", keyAt + ".time");
            // Keys are not sorted but must already be in order. Equal times are accepted, and two
            // keys at 0.2 make the value jump there.
            if (!track.keys.empty() && frame.time < track.keys.back().time) Fail(keyAt + ".time", "keys go by time");
            const json* value = serial::FindMember(key, "value");
            if (!value) Fail(keyAt, "missing value");
            // A material key is a single number kept in x; the other properties need three
            // numbers.
            frame.value = track.property == TrackProperty::MaterialFloat
                              ? glm::vec3(Float(*value, keyAt + ".value"), 0, 0)
                              : Vector(*value, keyAt + ".value");
            // Converting once here spares SampleRotation the conversion on each call.
            if (track.property == TrackProperty::Rotation) frame.rotation = scene::Transform::FromEuler(frame.value);
            track.keys.push_back(frame);
        }
        if (track.keys.empty()) Fail(at + ".keys", "a track needs at least one key");
        return track;
    }

    // The pairs refer into the node, so the JSON must outlive the list. A missing or null member
    // gives an empty list, which is fine for markers and tracks but is rejected later for keys.
    std::vector<std::pair<std::size_t, const json&>> Items(const json& node, std::string_view member,
                                                           const std::string& at = "") {
        std::vector<std::pair<std::size_t, const json&>> items;
        const json* list = serial::FindMember(node, member);
        if (!list || list->is_null()) return items;
        if (!list->is_array()) Fail(Join(at, member), "expected an array");
        for (std::size_t i = 0; i < list->size(); ++i) items.emplace_back(i, (*list)[i]);
        return items;
    }

    // Here `at` is the path of the parent, while Number takes the path of the value itself.
    // Missing or null text comes back empty, and callers that require it check for that.
    std::string String(const json& node, std::string_view member, const std::string& at) {
        const json* value = serial::FindMember(node, member);
        if (!value || value->is_null()) return {};
        if (!value->is_string()) Fail(Join(at, member), "expected a string");
        return value->get<std::string>();
    }

    float Number(const json& node, std::string_view member, const std::string& at) {
        const json* value = serial::FindMember(node, member);
        if (!value) Fail(at, "missing");
        return Float(*value, at);
    }

    float Float(const json& value, const std::string& at) {
        if (!value.is_number()) Fail(at, "expected a number");
        const float number = value.get<float>();
        // A number such as 1e39 is finite as a double but too large for a float, so the check is
        // made after the conversion.
        if (!std::isfinite(number)) Fail(at, "expected a finite number");
        return number;
    }

    glm::vec3 Vector(const json& value, const std::string& at) {
        if (!value.is_array() || value.size() != 3) Fail(at, "expected [x, y, z]");
        return {Float(value[0], at), Float(value[1], at), Float(value[2], at)};
    }

    static std::string Join(const std::string& at, std::string_view member) {
        return at.empty() ? std::string(member) : at + "." + std::string(member);
    }

    // Since this never returns, callers can go on to use a pointer or iterator right after the
    // check that calls it.
    [[noreturn]] void Fail(const std::string& at, const std::string& problem) const {
        throw FormatError("Animation clip " + std::string(source_) + ": " + (at.empty() ? "" : at + ": ") + problem);
    }

    std::string_view source_;
};

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

// The two keys around `time` and how far it is from the first to the second (0..1).
struct Span {
    // The keys are held by reference, so a Span must not outlive the vector it was taken from.
    const Keyframe& a;
    const Keyframe& b;
    float t;
};
// Needs at least one key. Outside the keys' range the end key is returned twice with t = 0, so the
// samplers hold its value and never extrapolate.
Span Around(const std::vector<Keyframe>& keys, float time) {
    if (time <= keys.front().time) return Span{keys.front(), keys.front(), 0};
    if (time >= keys.back().time) return Span{keys.back(), keys.back(), 0};
    // The search finds the first key later than `time`. The early returns ensure it is neither the
    // first key nor the end, so stepping back one is valid. For keys at 0 and 0.2 and a time of
    // 0.05, t is 0.25. For keys at 0, 0.2, 0.2 and 0.5 and a time of 0.2, the second of the equal
    // keys is used.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const float span = next->time - a.time;
    return Span{a, *next, span > 0 ? (time - a.time) / span : 1};
}

}  // namespace

// A track made in code may have no keys, and then gives zero. The time is not wrapped here, so a
// looping clip needs its time brought into range by the caller.
glm::vec3 ClipTrack::Sample(float time) const {
    if (keys.empty()) return glm::vec3(0);
    auto [a, b, t] = Around(keys, time);
    return {Mix(a.value.x, b.value.x, t), Mix(a.value.y, b.value.y, t), Mix(a.value.z, b.value.z, t)};
}

// Reads the keys' quaternions, not their Euler values, so keys made in code must fill `rotation`
// themselves. Without keys the result is the identity.
glm::quat ClipTrack::SampleRotation(float time) const {
    if (keys.empty()) return glm::quat(1, 0, 0, 0);
    auto [a, b, t] = Around(keys, time);
    return glm::slerp(a.rotation, b.rotation, t);
}

// Leaves `path` empty and a missing name blank; Load fills in both.
AnimationClip AnimationClip::Parse(const json& json, std::string_view source) {
    return ClipReader(source).Read(json);
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view path) {
    auto file = scene::Resources::Locate(path);
    if (!file) throw FormatError("Animation clip " + std::string(path) + ": no such asset");
    // Keyed by file, so that a test's own assets folder never sees another folder's clip.
    static std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> cache;
    const std::string key = file->string();
    // A hit returns the clip as first loaded, including its `path`, and later edits to the file
    // are not seen. Failures throw before anything is stored, so the next call tries again.
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    const std::string source = std::string(path) + " (" + key + ")";
    auto text = scene::Resources::LoadText(path);
    if (!text) throw FormatError("Animation clip " + source + ": cannot be read");
    nlohmann::json parsed;
    try {
        parsed = serial::ParseJson(*text);
    } catch (const std::exception& e) {
        // Parse errors are rethrown as FormatError so that the message names the asset and its
        // file.
        throw FormatError("Animation clip " + source + ": " + e.what());
    }
    auto clip = std::make_shared<AnimationClip>(Parse(parsed, source));
    // These fields are set before the clip is shared as const. A nameless clip from CarAttack.json
    // becomes "CarAttack".
    clip->path = std::string(path);
    if (clip->name.empty()) clip->name = file->stem().string();
    cache.emplace(key, clip);
    return clip;
}

// The pointer leads into `markers`, so it is valid only while the clip lives and that vector is
// unchanged.
const ClipMarker* AnimationClip::FindMarker(std::string_view markerName) const {
    for (const auto& marker : markers)
        if (marker.name == markerName) return &marker;
    return nullptr;
}

}  // namespace gb::engine::anim
