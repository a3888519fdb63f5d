#pragma once
#include <glm/geometric.hpp>

#include "InputFixture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RegisterUiComponents.h"
#include "game/input/JoystickView.h"

namespace gb::input::test {

// The input module with the shipped joystick view on a canvas of the 540x960 headless screen
// (half the reference resolution: one canvas unit is half a pixel).
class JoystickViewTest : public InputFixture {
protected:
    JoystickViewTest() {
        engine::ui::RegisterUiComponents();
        engine::scene::ComponentRegistry::Register<JoystickView>();
        auto& world = engine.world();
        world.SetActiveScene(world.CreateScene("Game"));
        canvas = &world.CreateGameObject("Canvas").AddComponent<engine::ui::Canvas>();
        engine::scene::InstantiateOptions options;
        options.parent = &canvas->transform();
        view = container.InstantiatePrefab("UI/JoystickView", options).GetComponent<JoystickView>();
    }
    // The view talks to the container's joystick when it goes: before the container does.
    ~JoystickViewTest() override { engine.world().DestroyImmediate(canvas->gameObject()); }

    glm::vec2 ScreenPivot(const engine::scene::Ref<engine::ui::RectTransform>& rect) const {
        return rect->Placement().ScreenPivot();
    }
    // Where the bar ends away from its pivot, in screen pixels.
    glm::vec2 SpanFarEnd() const {
        auto placement = view->span->Placement();
        return placement.LocalToScreen({placement.localRect().x, 0});
    }
    float SpanScale() const { return view->span->transform().localScale().x; }
    std::vector<float> Alphas() const {
        std::vector<float> alphas;
        for (auto& image : view->images) alphas.push_back(image->color.a);
        return alphas;
    }
    std::vector<float> All(float alpha) const { return std::vector<float>(view->images.size(), alpha); }

    engine::ui::Canvas* canvas = nullptr;
    JoystickView* view = nullptr;
    static constexpr glm::vec2 kCentre{270, 480};
};

}  // namespace gb::input::test
