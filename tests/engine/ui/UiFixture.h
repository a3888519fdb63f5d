/*
 * Gives the UI tests a ready world, scene and canvas, built anew for each test, with helpers that
 * take element sizes in canvas units but pointer positions in screen pixels.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/HeadlessEngine.h"

namespace gb::engine::ui::testing {

// A headless engine whose screen is 540x960 (half the 1080x1920 reference, so one canvas unit is
// half a pixel) with one canvas, and helpers to build elements and tap the screen.
class UiTest : public ::testing::Test {
protected:
    test::HeadlessEngine host;
    // Members are initialised in declaration order: the engine must exist before the scene, and
    // the scene must be active before the canvas object is created. Keep them in this order.
    scene::Scene& scene = ActiveScene(host.world());
    Canvas& canvas = host.world().CreateGameObject("Canvas").AddComponent<Canvas>();

    static scene::Scene& ActiveScene(scene::World& world) {
        scene::Scene& scene = world.CreateScene("Ui");
        world.SetActiveScene(scene);
        return scene;
    }
    // A null parent puts the element directly under the canvas.
    scene::GameObject& Element(const std::string& name, scene::GameObject* parent = nullptr,
                               glm::vec2 size = {100, 100}, glm::vec2 anchored = {0, 0}) {
        scene::GameObject& object = host.world().CreateGameObject(name);
        object.transform().SetParent(&(parent ? *parent : canvas.gameObject()).transform(), false);
        auto& rect = object.AddComponent<RectTransform>();
        rect.sizeDelta = size;
        rect.anchoredPosition = anchored;
        return object;
    }
    void Tap(glm::vec2 pixel) { Press(pixel, pixel); }
    // Both events are queued before the single step, so the engine gets press and release
    // together. Different points make a press that ends elsewhere.
    void Press(glm::vec2 down, glm::vec2 up) {
        host.engine->pointer().Queue({input::PointerEvent::Type::Down, down, 1});
        host.engine->pointer().Queue({input::PointerEvent::Type::Up, up, 0});
        host.Step();
    }
};

// Must stay inline, as several test sources include this header.
inline void ExpectRect(const core::Rect& actual, const core::Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

}  // namespace gb::engine::ui::testing
