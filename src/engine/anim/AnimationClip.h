#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace gb::engine::anim {

// A named moment of a clip, in seconds from its start ("OnStart", "OnEnd").
struct ClipMarker {
    std::string name;
    float time = 0;

    bool operator==(const ClipMarker&) const = default;
};

// What a track drives on its target object.
enum class TrackProperty {
    Position,       // local position
    Rotation,       // local rotation, keys as Euler angles in degrees
    Scale,          // local scale
    MaterialFloat,  // a named float of the target's MeshRenderer material ("Dissolve")
};

struct Keyframe {
    float time = 0;
    glm::vec3 value{0};              // a material float uses x; a rotation holds Euler degrees
    glm::quat rotation{1, 0, 0, 0};  // a rotation key's value as read
};

// Keys of one property of one object, sampled by linear interpolation (rotations along the shortest arc).
struct ClipTrack {
    std::string target;  // path from the animated root: "" is the root itself, "Model/Body" a descendant
    TrackProperty property = TrackProperty::Position;
    std::string parameter;       // the material float's name, for MaterialFloat
    std::vector<Keyframe> keys;  // by time

    // The value at `time`; before the first key and after the last the nearest key holds.
    glm::vec3 Sample(float time) const;
    glm::quat SampleRotation(float time) const;
};

// A keyframed clip read from assets/Animations/<Name>.json:
//   { "name": "CarAttack", "length": 0.5, "loop": false,
//     "markers": [ { "name": "OnStart", "time": 0.15 }, { "name": "OnEnd", "time": 0.45 } ],
//     "tracks": [ { "target": "Model/Body", "property": "position",
//                   "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 0.2, "value": [0, 0, -0.2] } ] },
//                 { "target": "Model/Body", "property": "material", "parameter": "Dissolve",
//                   "keys": [ { "time": 0, "value": 0 } ] } ] }
// Properties are "position", "rotation", "scale" and "material". Markers are kept sorted by time.
class AnimationClip {
public:
    std::string path;  // the resource path it was loaded from; empty for a clip made in code
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<ClipMarker> markers;
    std::vector<ClipTrack> tracks;

    // The clip at a resource path ("Animations/CarAttack"), read once and shared. Throws FormatError
    // naming the resource and its file when the file is missing, does not parse or is not a valid clip.
    static std::shared_ptr<const AnimationClip> Load(std::string_view path);
    // Reads a clip from its JSON; `source` names it in the FormatError thrown for bad data.
    static AnimationClip Parse(const nlohmann::json& json, std::string_view source);

    // The first marker of that name, or nullptr.
    const ClipMarker* FindMarker(std::string_view markerName) const;
};

}  // namespace gb::engine::anim
