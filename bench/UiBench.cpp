// Laying out a full-screen UI (a grid of buttons with labels under nested panels) and hit-testing
// a tap on it: what the renderer and the pointer pay per frame and per tap.
#include <benchmark/benchmark.h>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiSystem.h"
#include "support/HeadlessEngine.h"

namespace {
using namespace gb;
namespace ui = engine::ui;

// Builds one canvas, one panel and a button with its label for each requested button. The objects
// belong to the host's world, so the returned reference must not be used after the host is gone.
ui::Canvas& BuildScreen(test::HeadlessEngine& host, int buttons) {
    host.world().CreateScene("Bench");
    auto& canvas = host.world().CreateGameObject("Canvas").AddComponent<ui::Canvas>();
    auto& panel = host.world().CreateGameObject("Panel");
    panel.transform().SetParent(&canvas.transform(), false);
    auto& panelRect = panel.AddComponent<ui::RectTransform>();
    // The anchors span the whole parent, so the negative sizeDelta makes the panel 40 units
    // smaller than the canvas on each axis.
    panelRect.SetAnchors({0, 0}, {1, 1});
    panelRect.sizeDelta = {-40, -40};
    panel.AddComponent<ui::Image>();
    panel.AddComponent<ui::CanvasGroup>().alpha = 0.9f;
    for (int i = 0; i < buttons; ++i) {
        auto& button = host.world().CreateGameObject("Button");
        button.transform().SetParent(&panel.transform(), false);
        auto& rect = button.AddComponent<ui::RectTransform>();
        // Both anchors sit on one point, so here sizeDelta is the button's own size, not a
        // difference from the panel's.
        rect.SetAnchors({0, 0}, {0, 0});
        rect.sizeDelta = {100, 60};
        // Ten buttons go in a row, 100 units apart, with rows 70 apart. Button 23 is in column 3
        // of row 2, at x = 60 + 300 = 360 and y = 40 + 140 = 180.
        rect.anchoredPosition = {60.0f + static_cast<float>(i % 10) * 100, 40.0f + static_cast<float>(i / 10) * 70};
        button.AddComponent<ui::Image>().shape = ui::ImageShape::RoundedRectangle;
        button.AddComponent<ui::Button>();
        auto& label = host.world().CreateGameObject("Label");
        label.transform().SetParent(&button.transform(), false);
        label.AddComponent<ui::Text>().text = "<color=yellow>Go</color>";
    }
    return canvas;
}

void BM_LayoutFullScreen(benchmark::State& state) {
    test::HeadlessEngine host;
    auto& canvas = BuildScreen(host, static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ui::UiLayout::Collect(canvas));
    // Each button counts twice, for itself and its label, and the canvas and panel add 2, so 250
    // buttons make 502 elements. This sum must follow any change to BuildScreen, or the cost per
    // element comes out wrong.
    state.counters["ns_per_element"] =
        benchmark::Counter(static_cast<double>(state.range(0) * 2 + 2),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LayoutFullScreen)->Arg(250)->Unit(benchmark::kMicrosecond);

// The canvas returned by BuildScreen is not needed, because the ray cast goes through the engine's
// UI system. That system is fetched before the loop, so only the cast at one fixed point is timed.
void BM_HitTest(benchmark::State& state) {
    test::HeadlessEngine host;
    BuildScreen(host, static_cast<int>(state.range(0)));
    auto& system = ui::UiSystem::Of(*host.engine);
    for (auto _ : state) benchmark::DoNotOptimize(system.Raycast({30, 20}));
}
BENCHMARK(BM_HitTest)->Arg(250)->Unit(benchmark::kMicrosecond);

}  // namespace
