/*
 * Defines the structs and enums that the serial tests read, write, clone and visit. Each struct
 * lists fields in a static Reflect template, which hands a visitor the JSON name and a member
 * pointer. The order of those calls matters, since tests compare the visiting order and rely on it
 * to place failures. State left out of Reflect, as in Pit and Garage, must survive a read
 * unchanged.
 */
#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"

// Reflected types shared by the serial tests.
namespace gb::engine::serial::test {

// The values run from 0 to 2; tests use 7 as a value without a name.
enum class Kind { Fast, Slow, Heavy };
// Error messages list the names in this order.
GB_ENUM_NAMES(Kind, Fast, Slow, Heavy)

// No name table: read and written as a number only.
enum class Slot : std::uint8_t { First = 1 };

struct Inner {
    int a = 1;
    std::string label = "inner";

    bool operator==(const Inner&) const = default;
    template <class V>
    static void Reflect(V& v) {
        v("a", &Inner::a);
        v("label", &Inner::label);
    }
};

struct CarSettings {
    float maxSpeed = 10.f;
    std::string name = "car";
    std::vector<int> levels;
    Kind kind = Kind::Fast;
    Inner inner;
    std::optional<int> cap;
    std::map<std::string, float> weights;

    bool operator==(const CarSettings&) const = default;
    template <class V>
    static void Reflect(V& v) {
        v("maxSpeed", &CarSettings::maxSpeed);
        v("name", &CarSettings::name);
        v("levels", &CarSettings::levels);
        v("kind", &CarSettings::kind);
        v("inner", &CarSettings::inner);
        v("cap", &CarSettings::cap);
        v("weights", &CarSettings::weights);
    }
};

struct Derived : CarSettings {
    int extra = 0;

    bool operator==(const Derived&) const = default;
    template <class V>
    static void Reflect(V& v) {
        // The base call comes first so that base fields are visited before extra; without it they
        // would not be serialized at all.
        CarSettings::Reflect(v);
        v("extra", &Derived::extra);
    }
};

struct Level {
    std::string areaId;
    // A level that omits laps gets 3, which tests tell apart from an old element's value.
    int laps = 3;

    bool operator==(const Level&) const = default;
    template <class V>
    static void Reflect(V& v) {
        v("areaId", &Level::areaId);
        v("laps", &Level::laps);
    }
};

struct Track {
    std::vector<Level> levels;
    CarSettings car;
    glm::vec3 start{0.f};

    bool operator==(const Track&) const = default;
    template <class V>
    static void Reflect(V& v) {
        v("levels", &Track::levels);
        v("car", &Track::car);
        v("start", &Track::start);
    }
};

// Every kind of field the codecs know.
struct Everything {
    bool flag = false;
    std::int8_t tiny = 0;
    std::uint8_t byte = 0;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    float ratio = 0.f;
    double precise = 0.0;
    std::string text;
    Kind kind = Kind::Fast;
    Slot slot = Slot::First;
    std::vector<Inner> inners;
    // vector<bool> hands out proxy objects, not bool references, so its elements need their own
    // handling in a codec.
    std::vector<bool> bits;
    std::map<std::string, std::vector<int>> groups;
    std::optional<Inner> maybe;
    // Starts as null, and null is also a value it can be given.
    nlohmann::json extra;
    glm::vec2 uv{0.f};
    glm::vec3 position{0.f};
    glm::vec4 color{0.f};
    // The identity: w comes first in this constructor.
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    Derived derived;

    // Compares members one by one, so a NaN in a float field would make two copies unequal.
    bool operator==(const Everything&) const = default;
    template <class V>
    static void Reflect(V& v) {
        v("flag", &Everything::flag);
        v("tiny", &Everything::tiny);
        v("byte", &Everything::byte);
        v("big", &Everything::big);
        v("huge", &Everything::huge);
        v("ratio", &Everything::ratio);
        v("precise", &Everything::precise);
        v("text", &Everything::text);
        v("kind", &Everything::kind);
        v("slot", &Everything::slot);
        v("inners", &Everything::inners);
        v("bits", &Everything::bits);
        v("groups", &Everything::groups);
        v("maybe", &Everything::maybe);
        v("extra", &Everything::extra);
        v("uv", &Everything::uv);
        v("position", &Everything::position);
        v("color", &Everything::color);
        v("rotation", &Everything::rotation);
        v("derived", &Everything::derived);
    }
};

// Non-copyable: owns runtime state that is not described.
struct Pit {
    // The unique_ptr makes Pit non-copyable, and Garage with it; tests compare its address before
    // and after a read.
    std::unique_ptr<int> crew = std::make_unique<int>(4);
    int bays = 1;

    template <class V>
    static void Reflect(V& v) {
        v("bays", &Pit::bays);
    }
};

struct Garage {
    std::unique_ptr<int> runtime = std::make_unique<int>(7);
    int slots = 2;
    Pit pit;
    std::string name = "garage";

    template <class V>
    static void Reflect(V& v) {
        v("slots", &Garage::slots);
        v("pit", &Garage::pit);
        v("name", &Garage::name);
    }
};

}  // namespace gb::engine::serial::test
