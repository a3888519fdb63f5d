#include <string>
#include <vector>

#include "engine/physics/RegisterPhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Lighting.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Resources.h"
#include "game/cars/RegisterCarComponents.h"
#include "render/GlFixture.h"

namespace gb::engine::render::testing {
namespace {

// A colour a car type shows from above, and the type's template.
struct CarLook {
    std::string type;
    glm::vec3 colour;
};

const std::vector<CarLook> kLooks = {
    {"Bat", {0.56f, 0.26f, 0.86f}},  {"Spider", {0.9f, 0.12f, 0.12f}},     {"Rino", {0.42f, 0.47f, 0.55f}},
    {"Tiger", {1, 0.55f, 0.08f}},    {"Turtle", {0.2f, 0.62f, 0.25f}},     {"Monkey", {0.52f, 0.31f, 0.15f}},
    {"Acne", {1, 0.45f, 0.72f}},     {"Cockroach", {0.32f, 0.18f, 0.08f}}, {"Cowboy", {0.9f, 0.12f, 0.12f}},
    {"Frog", {0.55f, 0.95f, 0.15f}}, {"Poppy", {0.96f, 0.14f, 0.1f}},      {"Siren", {0.05f, 0.66f, 0.66f}},
};

// The same hue and saturation whatever the light: channels relative to the brightest one.
bool SameColour(glm::u8vec4 pixel, glm::vec3 colour) {
    const glm::vec3 p = glm::vec3(pixel) / 255.f;
    const float brightest = std::max({p.r, p.g, p.b});
    if (brightest < 0.08f) return false;
    const glm::vec3 a = p / brightest;
    const glm::vec3 b = colour / std::max({colour.r, colour.g, colour.b});
    return glm::all(glm::lessThan(glm::abs(a - b), glm::vec3(0.1f)));
}

// The twelve player cars' looks (the model below each template's root) on a light floor,
// seen as the game camera sees the arena.
class CarLooksRenderTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        RegisterRenderComponents();
        physics::RegisterPhysicsComponents();
        cars::RegisterCarComponents();
        auto& cameraObject = Object("Camera", {0, 15.4f, -11.2f});
        cameraObject.transform().SetEulerAngles({54, 0, 0});
        camera = &cameraObject.AddComponent<Camera>();
        camera->fieldOfView = 50;
        camera->backgroundColor = {0.62f, 0.78f, 0.93f, 1};
        auto& sun = Object("Sun");
        sun.transform().SetEulerAngles({55, -35, 0});
        sun.AddComponent<Light>().intensity = 0.95f;
        Object("Environment").AddComponent<Lighting>().ambientColor = {0.45f, 0.5f, 0.6f, 1};
        Mesh("Floor", "Models/Box", {0, -0.05f, 0}, {0.86f, 0.88f, 0.8f, 1}).transform().SetLocalScale({40, 0.1f, 40});
        for (std::size_t i = 0; i < kLooks.size(); ++i) {
            const glm::vec3 at{(static_cast<float>(i % 3) - 1) * 3.2f, 0, (1.5f - static_cast<float>(i / 3)) * 3.4f};
            positions.push_back(at);
            // Turned every way a car turns in a fight, so no look depends on its heading.
            PlaceLook("Prefabs/Cars/" + kLooks[i].type + "/" + kLooks[i].type + "PlayerCar", at,
                      static_cast<float>(i * 105 % 360));
        }
    }

    // Builds only the car's model, under a root of its own so its references resolve.
    void PlaceLook(const std::string& prefab, glm::vec3 at, float yaw) {
        auto car = scene::Resources::LoadTemplate(prefab);
        ASSERT_TRUE(car) << prefab;
        nlohmann::json model;
        for (const auto& child : car->root["children"])
            if (child.value("name", "") == "Model") model = child;
        ASSERT_FALSE(model.is_null()) << prefab;
        scene::Template look{prefab, {{"name", "Car"}, {"children", nlohmann::json::array({model})}}};
        scene::InstantiateOptions options;
        options.position = at;
        options.rotation = scene::Transform::FromEuler({0, yaw, 0});
        options.scene = world().activeScene();
        scene::Instantiate(look, options);
    }

    // Pixels of the colour inside the screen rectangle around a car.
    int CountAround(const PixelBuffer& frame, glm::vec3 at, glm::vec3 colour) {
        glm::vec2 low(1e9f), high(-1e9f);
        for (glm::vec3 corner :
             {glm::vec3(-0.9f, 0, -1.1f), glm::vec3(0.9f, 0, -1.1f), glm::vec3(-0.9f, 1.4f, 1.1f),
              glm::vec3(0.9f, 1.4f, 1.1f), glm::vec3(-0.9f, 0, 1.1f), glm::vec3(0.9f, 1.4f, -1.1f)}) {
            const glm::vec2 p(camera->WorldToScreenPoint(at + corner));
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        int count = 0;
        for (int y = std::max(0, int(low.y)); y < std::min(frame.height(), int(high.y)); ++y)
            for (int x = std::max(0, int(low.x)); x < std::min(frame.width(), int(high.x)); ++x)
                if (SameColour(frame.At(x, y), colour)) ++count;
        return count;
    }

    Camera* camera = nullptr;
    std::vector<glm::vec3> positions;
};

TEST_F(CarLooksRenderTest, EveryCarShowsItsColoursFromTheGameCamera) {
    PixelBuffer frame = Shot("CarLooks");
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        SCOPED_TRACE(kLooks[i].type);
        EXPECT_GE(CountAround(frame, positions[i], kLooks[i].colour), 150);
    }
}

// Each car stands on a dark contact disc; switching the renderer's shadows off takes the discs
// away, and only them: around every car the floor lightens, and nothing anywhere darkens.
TEST_F(CarLooksRenderTest, ShadowsOffTakesAwayTheDiscUnderEveryCar) {
    const PixelBuffer on = Frame();
    device->quality().shadows = false;
    const PixelBuffer off = Frame();
    auto brightness = [](glm::u8vec4 p) { return int(p.r) + int(p.g) + int(p.b); };
    int darkened = 0;
    for (int y = 0; y < on.height(); ++y)
        for (int x = 0; x < on.width(); ++x) darkened += brightness(off.At(x, y)) < brightness(on.At(x, y)) - 6;
    EXPECT_EQ(darkened, 0);
    for (std::size_t i = 0; i < kLooks.size(); ++i) {
        SCOPED_TRACE(kLooks[i].type);
        const glm::vec2 centre(camera->WorldToScreenPoint(positions[i]));
        int lightened = 0;
        for (int y = int(centre.y) - 40; y <= int(centre.y) + 40; ++y)
            for (int x = int(centre.x) - 40; x <= int(centre.x) + 40; ++x)
                lightened += brightness(off.At(x, y)) > brightness(on.At(x, y)) + 60;
        EXPECT_GE(lightened, 100) << "the disc around the car is gone";
        EXPECT_GE(CountAround(off, positions[i], kLooks[i].colour), 150) << "the car itself stays";
    }
}

}  // namespace
}  // namespace gb::engine::render::testing
