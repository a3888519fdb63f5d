/*
 * Checks the way from prefab JSON to live objects. Resources::LoadTemplate expands bases, nested
 * templates and overrides into one tree, and Instantiate builds objects from it, fills in
 * references and only then wakes them. The component types declared here list their JSON fields in
 * Reflect and are registered by the fixture, which also supplies a small family of prefabs built
 * on each other. The two stages fail differently: LoadTemplate logs one error and returns null,
 * while Instantiate throws FormatError and leaves the scene as it was.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/Error.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneFixture.h"
#include "engine/scene/TemplateExpander.h"

namespace gb::engine::scene::testing {

// Plain data without hooks, used mostly as a target for references. The color defaults to all
// ones, so a red read back can only have come from JSON.
struct Paint : Component {
    glm::vec4 color{1};
    std::string label;
    template <class V>
    static void Reflect(V& v) {
        // The string is the key used in the component's JSON and also the last part of an override
        // path, as in "Model/Body#Paint.label". Renaming it here breaks the prefabs that use it.
        v("color", &Paint::color);
        v("label", &Paint::label);
    }
};

struct WheelPart : Behaviour {
    float radius = 0;
    // Written in JSON as "Hub#Paint": a child path from the template's root, then the component
    // type after the hash.
    Ref<Paint> hub;
    template <class V>
    static void Reflect(V& v) {
        v("radius", &WheelPart::radius);
        v("hub", &WheelPart::hub);
    }
};

// Holds one reference of each form the prefabs use: a component deeper in the tree, a whole object
// (a path without a hash), a component on the same object, and a component inside a nested
// template.
struct CarView : Behaviour {
    Ref<Paint> body;
    Ref<GameObject> model;
    Ref<Paint> self;
    Ref<WheelPart> front;
    bool sawBodyInAwake = false;
    // Records whether the reference was already filled in when the hook ran, which can't be told
    // afterwards from the finished object.
    void Awake() override { sawBodyInAwake = body.alive(); }
    template <class V>
    static void Reflect(V& v) {
        v("body", &CarView::body);
        v("model", &CarView::model);
        v("self", &CarView::self);
        v("front", &CarView::front);
    }
};

namespace {

// Registers the component types and supplies three prefabs: Wheel stands alone, CarBase nests it
// as FrontWheel, and RedCar uses CarBase as its base. A change to one of the lower prefabs
// therefore also changes what the RedCar test sees.
class TemplateTest : public SceneTest {
protected:
    TemplateTest() {
        // The "type" strings in the JSON are looked up among registered components; an
        // unregistered name makes Instantiate throw, as the error cases below show.
        ComponentRegistry::Register<Paint>();
        ComponentRegistry::Register<WheelPart>();
        ComponentRegistry::Register<CarView>();
        Asset("Prefabs/Wheel.json", R"({"name": "Wheel",
            "components": [{"type": "WheelPart", "radius": 0.3, "hub": "Hub#Paint"}],
            "children": [{"name": "Hub", "components": [{"type": "Paint", "label": "hub"}]}]})");
        // The FrontWheel node gives only a name and a pose of its own; its components and its Hub
        // child come from Wheel.
        Asset("Prefabs/CarBase.json", R"({"name": "Car", "layer": 3,
            "components": [{"type": "Paint", "color": [1, 0, 0, 1], "label": "base"}],
            "children": [
                {"name": "Model", "transform": {"scale": [2, 2, 2]},
                 "children": [{"name": "Body", "components": [{"type": "Paint", "label": "body"}]}]},
                {"template": "Prefabs/Wheel", "name": "FrontWheel", "transform": {"position": [0, 0, 1]}}
            ]})");
        // Lists only what differs from the base. Paint gives no color, and Model gives a position
        // but no scale, so both missing values must come from CarBase. The overrides reach nodes
        // that RedCar doesn't list itself: Body from the base, and the wheel from the nested
        // template, whose radius goes from 0.3 to 0.5.
        Asset("Prefabs/RedCar.json", R"({"base": "Prefabs/CarBase", "name": "RedCar",
            "components": [
                {"type": "Paint", "label": "red"},
                {"type": "CarView", "body": "Model/Body#Paint", "model": "Model", "self": "#Paint",
                 "front": "FrontWheel#WheelPart"}],
            "children": [{"name": "Model", "transform": {"position": [0, 1, 0]}}, {"name": "Spoiler"}],
            "overrides": {"Model/Body#Paint.label": "shiny", "FrontWheel#WheelPart.radius": 0.5}})");
    }

    // Lists direct children only, in sibling order, so Body and Hub don't appear in the result for
    // the car.
    std::vector<std::string> ChildNames(GameObject& go) {
        std::vector<std::string> names;
        for (Transform* t : go.transform().children()) names.push_back(t->gameObject().name());
        return names;
    }
};

TEST_F(TemplateTest, BaseMergeNestedTemplatesOverridesAndReferences) {
    auto source = Resources::LoadTemplate("Prefabs/RedCar");
    ASSERT_NE(source, nullptr);
    GameObject& car = Instantiate(*source, *world().activeScene());

    EXPECT_EQ(car.name(), "RedCar");
    EXPECT_EQ(car.layer(), 3);
    // Children from the base keep their places, and Spoiler, which has no namesake there, goes to
    // the end.
    EXPECT_EQ(ChildNames(car), (std::vector<std::string>{"Model", "FrontWheel", "Spoiler"}));
    EXPECT_EQ(RootNames(mainScene), std::vector<std::string>{"RedCar"});

    // Components merge by type, fields by name.
    auto* paint = car.GetComponent<Paint>();
    ASSERT_NE(paint, nullptr);
    // A second Paint here would mean that RedCar's entry was appended instead of merged into the
    // base's.
    EXPECT_EQ(car.GetComponents<Paint>().size(), 1u);
    EXPECT_EQ(paint->label, "red");
    // RedCar replaces the label alone, so the base's red stays.
    EXPECT_EQ(paint->color, glm::vec4(1, 0, 0, 1));

    // Children merge by name; transform fields merge too.
    Transform* model = car.transform().Find("Model");
    ASSERT_NE(model, nullptr);
    // The position comes from RedCar and the scale from CarBase; replacing the transform as a
    // whole would reset the scale.
    EXPECT_EQ(model->localPosition(), glm::vec3(0, 1, 0));
    EXPECT_EQ(model->localScale(), glm::vec3(2, 2, 2));
    EXPECT_EQ(car.transform().Find("Model/Body")->gameObject().GetComponent<Paint>()->label, "shiny");

    // The nested template keeps its own tree, the node's name and pose, and its
    // references resolve relative to its own root.
    Transform* wheel = car.transform().Find("FrontWheel");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->localPosition(), glm::vec3(0, 0, 1));
    auto* part = wheel->gameObject().GetComponent<WheelPart>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->radius, 0.5f);
    // Taken from the car's root, "Hub#Paint" would find nothing, because Hub is a child of the
    // wheel and not of the car.
    EXPECT_EQ(part->hub.get(), wheel->Find("Hub")->gameObject().GetComponent<Paint>());

    auto* view = car.GetComponent<CarView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->body.get(), car.transform().Find("Model/Body")->gameObject().GetComponent<Paint>());
    EXPECT_EQ(view->model.get(), &model->gameObject());
    // With no path before the hash, the reference means the object that holds the component, here
    // the car's own root.
    EXPECT_EQ(view->self.get(), paint);
    EXPECT_EQ(view->front.get(), part);
    EXPECT_TRUE(view->sawBodyInAwake);  // resolved before anything woke
}

TEST_F(TemplateTest, InstancesAreIndependentCopies) {
    auto source = Resources::LoadTemplate("Prefabs/Wheel");
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Wheel"), source);  // loaded once
    GameObject& a = Instantiate(*source, *world().activeScene());
    GameObject& b = Instantiate(*source, *world().activeScene());
    EXPECT_NE(&a, &b);
    // Each copy must point at its own Hub. If references were resolved once for the template, both
    // copies would share one.
    EXPECT_EQ(a.GetComponent<WheelPart>()->hub.get(), a.transform().Find("Hub")->gameObject().GetComponent<Paint>());
    EXPECT_EQ(b.GetComponent<WheelPart>()->hub.get(), b.transform().Find("Hub")->gameObject().GetComponent<Paint>());
    // Two copies of two objects each, Wheel and Hub.
    EXPECT_EQ(mainScene.objectCount(), 4u);
}

TEST_F(TemplateTest, OptionsPlaceTheCopyAndSeeItBeforeItWakes) {
    GameObject& parent = world().CreateGameObject("Parent");
    parent.transform().SetLocalPosition({10, 0, 0});
    // Built directly from JSON, so neither an asset nor the expansion stage is involved.
    Template source{"Inline", nlohmann::json::parse(R"({"name": "P", "components": [{"type": "Probe", "tag": "p"}]})")};
    InstantiateOptions options;
    options.parent = &parent.transform();
    // Given in world space. The parent stands at (10, 0, 0), so the copy's local position must
    // come out as (0, 0, 5).
    options.position = glm::vec3(10, 0, 5);
    options.rotation = Transform::FromEuler({0, 90, 0});
    Journal seenBefore;
    bool activeBefore = true;
    // Runs when the copy is complete but still inactive. The journal is empty at that point, and a
    // tag changed here is the one Awake reports, so callers can hand over data before any hook
    // runs.
    options.beforeActivate = [&](GameObject& root) {
        seenBefore = Probe::Journal();
        activeBefore = root.activeInHierarchy();
        root.GetComponent<Probe>()->tag = "injected";
    };
    GameObject& copy = Instantiate(source, options);
    EXPECT_TRUE(seenBefore.empty());
    EXPECT_FALSE(activeBefore);
    // No Start appears, because it waits for a frame and this test never steps the host.
    EXPECT_EQ(TakeJournal(), (Journal{"injected.Awake", "injected.OnEnable"}));
    EXPECT_EQ(copy.transform().parent(), &parent.transform());
    EXPECT_EQ(copy.transform().localPosition(), glm::vec3(0, 0, 5));
    // A yaw of 90 turns +Z onto +X. The rotation leaves small rounding errors, so this is compared
    // with a tolerance and not for equality.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(copy.transform().forward(), glm::vec3(1, 0, 0), 1e-5f)));
}

TEST_F(TemplateTest, InvalidTemplatesThrowFormatErrorAndLeaveNothingBehind) {
    // Where possible the fault lies behind valid parts: in the first case X has a working Probe
    // and only its child Y is wrong. Field and component errors give the place in the JSON, while
    // reference errors give the template's name and the reference text.
    struct Case {
        const char* name;
        const char* json;
        const char* error;
    } cases[] = {
        {"unknown component", R"({"name": "X", "components": [{"type": "Probe", "tag": "x"}],
            "children": [{"name": "Y", "components": [{"type": "Nope"}]}]})",
         "Cannot read 'components[0]': unknown component type Nope"},
        {"reference to no object", R"({"name": "X", "components": [{"type": "Probe", "tag": "x"},
            {"type": "CarView", "body": "Missing#Paint"}]})",
         "Template Inline: reference 'Missing#Paint' points at nothing"},
        {"reference to a missing component", R"({"name": "X",
            "components": [{"type": "CarView", "front": "Child#WheelPart"}],
            "children": [{"name": "Child", "components": [{"type": "Probe", "tag": "child"}]}]})",
         "Template Inline: reference 'Child#WheelPart' points at nothing"},
        {"reference to an unregistered type",
         R"({"name": "X", "components": [{"type": "CarView", "body": "#Unknown"}]})",
         "Template Inline: reference '#Unknown' points at nothing"},
        {"bad field", R"({"name": "X", "components": [{"type": "WheelPart", "radius": "big"}]})",
         "Cannot read 'components[0].radius': expected a number"},
        {"children not a list", R"({"name": "X", "children": {"name": "Y"}})",
         "Cannot read '(root)': children: expected an array"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Template source{"Inline", nlohmann::json::parse(c.json)};
        try {
            Instantiate(source, *world().activeScene());
            // Reached only if Instantiate returns; without it a case that throws nothing would
            // pass the error check unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const FormatError& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
        // Checked before any step, so the clean-up has to be finished when the exception arrives,
        // not at the end of the frame.
        EXPECT_EQ(mainScene.objectCount(), 0u);
        EXPECT_TRUE(mainScene.roots().empty());
        EXPECT_EQ(TakeJournal(), Journal{});
        // Runs a frame after the failure. A hook from a leftover object would land in the journal
        // that the next case compares with an empty one.
        host.Step();
    }
}

TEST_F(TemplateTest, ExpansionErrors) {
    // Names itself as a child template, so expansion without a check for this would never end.
    Asset("Prefabs/Loop.json", R"({"name": "Loop", "children": [{"template": "Prefabs/Loop"}]})");
    Asset("Prefabs/BadOverride.json", R"({"base": "Prefabs/Wheel", "overrides": {"Nope#Paint.label": "x"}})");
    Asset("Prefabs/Orphan.json", R"({"base": "Prefabs/Nothing"})");
    Asset("Prefabs/NoField.json", R"({"base": "Prefabs/Wheel", "overrides": {"Hub#Paint": "x"}})");
    // Hub exists but carries only Paint. An override changes components that are there and doesn't
    // add one.
    Asset("Prefabs/NoComponent.json", R"({"base": "Prefabs/Wheel", "overrides": {"Hub#Probe.tag": "x"}})");
    Asset("Prefabs/BareChild.json", R"({"base": "Prefabs/Wheel", "overrides": {"Hub/Rim#Paint.label": "x"}})");
    Asset("Prefabs/OverridesList.json", R"({"base": "Prefabs/Wheel", "overrides": ["Hub#Paint.label"]})");
    Asset("Prefabs/List.json", R"([{"name": "A"}])");
    Asset("Prefabs/NumberChild.json", R"({"name": "X", "children": [7]})");
    // The same array as in the List case, reached through a child this time; the error names the
    // included template, not the one that was asked for.
    Asset("Prefabs/IncludesList.json", R"({"name": "X", "children": [{"template": "Prefabs/List"}]})");
    struct Case {
        const char* path;
        const char* error;
    } cases[] = {
        {"Prefabs/Loop", "Template Prefabs/Loop includes itself"},
        {"Prefabs/BadOverride", "Override path not found: Nope#Paint.label"},
        {"Prefabs/Orphan", "Template Prefabs/Nothing wasn't found"},
        {"Prefabs/None", "Template Prefabs/None wasn't found"},
        {"Prefabs/NoField", "Override path needs #Component.field: Hub#Paint"},
        {"Prefabs/NoComponent", "Override path not found: Hub#Probe.tag"},
        {"Prefabs/BareChild", "Override path not found: Hub/Rim#Paint.label"},
        {"Prefabs/OverridesList", "\"overrides\" must be an object"},
        {"Prefabs/List", "Template Prefabs/List is not an object"},
        {"Prefabs/NumberChild", "A template node must be an object"},
        {"Prefabs/IncludesList", "Template Prefabs/List is not an object"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        host.log.Clear();
        // The caller gets null and no exception. The log must then hold exactly one error, which
        // is why it is cleared for each case.
        EXPECT_EQ(Resources::LoadTemplate(c.path), nullptr);
        EXPECT_EQ(host.log.Texts(core::LogLevel::Error), std::vector<std::string>{c.error});
    }
}

// The nth component of a type is merged with the nth of the same type in the base. The first A
// keeps x 1 and p 1 while q goes from 2 to 3, the second A goes from x 2 to 5, and the third has
// no partner and is appended after B. Nested objects merge key by key.
TEST(TemplateMergeTest, ComponentsMatchByTypeAndOccurrence) {
    auto base = nlohmann::json::parse(R"({"components": [{"type": "A", "x": 1, "nested": {"p": 1, "q": 2}},
        {"type": "A", "x": 2}, {"type": "B"}]})");
    auto over = nlohmann::json::parse(R"({"components": [{"type": "A", "nested": {"q": 3}}, {"type": "A", "x": 5},
        {"type": "A", "x": 9}]})");
    auto merged = TemplateExpander::Merge(base, over);
    EXPECT_EQ(merged["components"], nlohmann::json::parse(R"([{"type": "A", "x": 1, "nested": {"p": 1, "q": 3}},
        {"type": "A", "x": 5}, {"type": "B"}, {"type": "A", "x": 9}])"));
}

}  // namespace
}  // namespace gb::engine::scene::testing
