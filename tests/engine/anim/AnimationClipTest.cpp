/*
 * Checks how clip files turn into sorted markers and sampled tracks, which malformed files are
 * refused with which message, and what a template build does with the clip its controller names.
 * Each case first writes JSON into the private assets folder and then loads it by its path without
 * the extension, so the write has to come first. The template cases write a clip and a template,
 * load the template and instantiate it; a bad clip shows up in the instantiation, not in the
 * template's load.
 */
#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/AnimFixture.h"
#include "engine/anim/AnimationController.h"
#include "engine/core/Error.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"

namespace gb::engine::anim::testing {
namespace {

using ::testing::HasSubstr;

class AnimationClipTest : public AnimTest {};

TEST_F(AnimationClipTest, AClipFileReadsIntoSortedMarkersAndTracksThatInterpolate) {
    Asset("Animations/Wave.json", R"({
        "name": "Wave", "length": 2, "loop": true,
        "markers": [ { "name": "OnEnd", "time": 1.5 }, { "name": "OnStart", "time": 0.5 } ],
        "tracks": [
            { "target": "Body", "property": "position",
              "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [2, 4, 0] } ] },
            { "target": "Body", "property": "rotation",
              "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 2, "value": [0, 90, 0] } ] },
            { "target": "Body", "property": "material", "parameter": "Dissolve",
              "keys": [ { "time": 0.5, "value": 0.2 }, { "time": 1.5, "value": 0.8 } ] } ] })");
    auto clip = AnimationClip::Load("Animations/Wave");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Wave");
    EXPECT_EQ(clip->path, "Animations/Wave");
    EXPECT_TRUE(clip->loop);
    ASSERT_EQ(clip->markers.size(), 2u);
    // The file lists the marker at 1.5 first, so finding OnStart at index 0 shows that loading
    // sorts by time.
    EXPECT_EQ(clip->markers[0].name, "OnStart");
    EXPECT_FLOAT_EQ(clip->FindMarker("OnEnd")->time, 1.5f);
    EXPECT_EQ(clip->FindMarker("Nope"), nullptr);

    // Y runs from 0 to 4 over the first second, so 0.25 s gives 1. The sample at 5 s stays at the
    // last key although the clip loops: a track does not wrap time itself.
    const ClipTrack& position = clip->tracks[0];
    EXPECT_FLOAT_EQ(position.Sample(0.25f).y, 1);
    EXPECT_FLOAT_EQ(position.Sample(5).x, 2) << "the last key holds after it";
    // Rotation values are angles in degrees. Halfway between 0 and 90 about y is 45, with a small
    // tolerance for the way through a quaternion and back.
    const float yaw = glm::degrees(glm::yaw(clip->tracks[1].SampleRotation(1)));
    EXPECT_NEAR(yaw, 45, 0.01f);
    // A material track holds a single number, which is read from x. Its keys sit at 0.5 and 1.5,
    // so time 1 lies halfway between 0.2 and 0.8 and gives 0.5.
    const ClipTrack& dissolve = clip->tracks[2];
    EXPECT_EQ(dissolve.property, TrackProperty::MaterialFloat);
    EXPECT_EQ(dissolve.parameter, "Dissolve");
    EXPECT_FLOAT_EQ(dissolve.Sample(0).x, 0.2f) << "the first key holds before it";
    EXPECT_FLOAT_EQ(dissolve.Sample(1).x, 0.5f);
    EXPECT_EQ(AnimationClip::Load("Animations/Wave"), clip) << "read once and shared";
}

// One malformed file: its content and a fragment that the error message has to contain.
struct BadClip {
    // Becomes part of the test's name, so it must be unique within the list and made of letters
    // and digits.
    const char* name;
    const char* text;
    const char* problem;
};

class BadClipTest : public AnimationClipTest, public ::testing::WithParamInterface<BadClip> {};

TEST_P(BadClipTest, IsAnErrorNamingTheFileAndTheProblem) {
    Asset("Animations/Broken.json", GetParam().text);
    // Built from the same folder the file was written to, because the message must give the place
    // on disk as well as the asset path.
    const std::string file = (assets.path() / "Animations/Broken.json").string();
    // The message is checked as well as the type, hence the catch. FAIL returns from the case if
    // nothing was thrown, and an exception of another type passes the handler and fails the test.
    try {
        AnimationClip::Load("Animations/Broken");
        FAIL() << "loaded";
    } catch (const FormatError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Animation clip Animations/Broken (" + file + ")"));
        EXPECT_THAT(e.what(), HasSubstr(GetParam().problem));
    }
}

// Each row breaks one rule, so the expected fragment can point at one place. Indexes in messages
// count from 0: in KeysOutOfOrder the second key goes back from 0.5 to 0.2 and is reported as
// keys[1].
INSTANTIATE_TEST_SUITE_P(
    Files, BadClipTest,
    ::testing::Values(
        BadClip{"NotJson", R"({ "length": 1, )", "parse"},
        BadClip{
            "UnknownTrack",
            R"({ "length": 1, "tracks": [ { "target": "Body", "property": "colour", "keys": [ { "time": 0, "value": [1, 1, 1] } ] } ] })",
            "tracks[0].property: unknown track property 'colour'"},
        BadClip{"NoLength", R"({ "tracks": [] })", "length: missing"},
        BadClip{"MarkerAfterTheEnd", R"({ "length": 1, "markers": [ { "name": "OnEnd", "time": 1.5 } ] })",
                "markers[0].time: must lie within the clip"},
        BadClip{
            "KeysOutOfOrder",
            R"({ "length": 1, "tracks": [ { "target": "", "property": "scale", "keys": [ { "time": 0.5, "value": [1, 1, 1] }, { "time": 0.2, "value": [2, 2, 2] } ] } ] })",
            "tracks[0].keys[1].time: keys go by time"},
        BadClip{
            "VectorOfTwo",
            R"({ "length": 1, "tracks": [ { "target": "", "property": "position", "keys": [ { "time": 0, "value": [1, 1] } ] } ] })",
            "expected [x, y, z]"},
        BadClip{
            "MaterialWithoutItsFloat",
            R"({ "length": 1, "tracks": [ { "target": "", "property": "material", "keys": [ { "time": 0, "value": 1 } ] } ] })",
            "a material track names its float"}),
    [](const auto& info) { return std::string(info.param.name); });

// The inner handler compares the whole message and rethrows, so that the outer check still sees
// the exception and its type. With no file found, the message has no path in brackets.
TEST_F(AnimationClipTest, AMissingClipIsAnErrorNamingIt) {
    EXPECT_THROW(
        {
            try {
                AnimationClip::Load("Animations/Nowhere");
            } catch (const FormatError& e) {
                EXPECT_STREQ(e.what(), "Animation clip Animations/Nowhere: no such asset");
                throw;
            }
        },
        FormatError);
}

// A template whose controller plays a clip; the clip's targets are paths from the template root.
class ClipInTemplateTest : public AnimationClipTest {
protected:
    // Animator is a sibling of Model, so a target such as Model/Left can be found from the
    // template root but not from the object that holds the controller.
    void Prefab(const std::string& clip) {
        Asset("Prefabs/Hands.json", R"({ "name": "Hands", "children": [
            { "name": "Model", "children": [ { "name": "Left", "components": [ { "type": "MeshRenderer" } ] } ] },
            { "name": "Animator", "components": [ { "type": "AnimationController",
                "states": [ { "name": "Idle", "clip": ")" +
                                        clip + R"(" } ] } ] } ] })");
    }
    // Hides the fixture's Clip with its length and markers. The single key makes the value 0.25 at
    // whatever time the track is sampled.
    void Clip(const std::string& target) {
        Asset("Animations/HandsIdle.json", R"({ "length": 1, "tracks": [
            { "target": ")" + target + R"(", "property": "material", "parameter": "Dissolve",
              "keys": [ { "time": 0, "value": 0.25 } ] } ] })");
    }
};

TEST_F(ClipInTemplateTest, AnimatesTheTemplatesObjectsByPathsFromItsRoot) {
    Clip("Model/Left");
    Prefab("Animations/HandsIdle");
    auto source = scene::Resources::LoadTemplate("Prefabs/Hands");
    ASSERT_TRUE(source);
    scene::GameObject& hands = scene::Instantiate(*source, *host.world().activeScene());
    Frames();
    auto* controller = hands.transform().Find("Animator")->gameObject().GetComponent<AnimationController>();
    EXPECT_EQ(controller->CurrentStateName(), "Idle");
    auto* left = hands.transform().Find("Model/Left")->gameObject().GetComponent<render::MeshRenderer>();
    // Because the track is constant, this does not depend on how far the clip has run after one
    // frame.
    EXPECT_FLOAT_EQ(left->material.GetFloat("Dissolve"), 0.25f);
}

TEST_F(ClipInTemplateTest, AClipNamingAnObjectTheTemplateLacksFailsTheBuildAndLeavesNothing) {
    Clip("Model/Right");
    Prefab("Animations/HandsIdle");
    // The template itself loads although the clip's target does not exist in it; targets are
    // resolved when the objects are built.
    auto source = scene::Resources::LoadTemplate("Prefabs/Hands");
    ASSERT_TRUE(source);
    try {
        scene::Instantiate(*source, *host.world().activeScene());
        FAIL() << "built";
    } catch (const Error& e) {
        // The message has to carry both the template and the clip with its missing target, so the
        // fault can be traced from either file.
        EXPECT_THAT(e.what(), HasSubstr("Template Prefabs/Hands"));
        EXPECT_THAT(e.what(), HasSubstr("Animation clip Animations/HandsIdle: no object 'Model/Right'"));
    }
    Frames();
    // The fixture's Body is a child of its animated object and does not count as a root, so a
    // half-built Hands left behind would make this 2.
    EXPECT_TRUE(mainScene.roots().size() == 1) << "only the fixture's own object is left";
}

TEST_F(ClipInTemplateTest, ABrokenClipFileFailsTheTemplateBuildNamingTheFile) {
    Asset("Animations/HandsIdle.json", "{ not json");
    Prefab("Animations/HandsIdle");
    auto source = scene::Resources::LoadTemplate("Prefabs/Hands");
    ASSERT_TRUE(source);
    try {
        scene::Instantiate(*source, *host.world().activeScene());
        FAIL() << "built";
    } catch (const Error& e) {
        // The opening bracket matters: it starts the file's place on disk, which tells a malformed
        // clip from a missing one.
        EXPECT_THAT(e.what(), HasSubstr("Animation clip Animations/HandsIdle ("));
        EXPECT_THAT(e.what(), HasSubstr("HandsIdle.json"));
    }
}

}  // namespace
}  // namespace gb::engine::anim::testing
