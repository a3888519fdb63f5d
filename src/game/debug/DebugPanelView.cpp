/*
 * Draws the debug registry with Dear ImGui and collects frame times for its own tab. Initialize
 * hands Build to the platform as the debug GUI callback, and Dispose takes it back. Tick runs
 * apart from drawing, so timing and hot keys don't depend on Build being called. Inside Build,
 * widgets only queue the chosen callbacks in chosen_, which run once the window is finished.
 */
#include "game/debug/DebugPanelView.h"

#include <cstdio>
#include <string>

#include "engine/app/Engine.h"
#include "engine/app/HapticDevice.h"
#include "engine/audio/AudioDevice.h"
#include "engine/di/Container.h"
#include "engine/render/RenderDevice.h"
#include "game/debug/DebugPanel.h"
#include "game/debug/HotKeys.h"
#include "imgui.h"

namespace gb::debug {
namespace {

void Fact(const char* name, const std::string& value) {
    ImGui::TextUnformatted(name);
    // A fixed offset of nine font sizes lines the values up in a column whatever the length of the
    // name.
    ImGui::SameLine(ImGui::GetFontSize() * 9);
    ImGui::TextUnformatted(value.c_str());
}

std::string Number(float value, int decimals = 1) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.*f", decimals, static_cast<double>(value));
    return text;
}

}  // namespace

void DebugPanelView::Inject(engine::di::Injector& in) {
    in(panel_)(engine_);
}

void DebugPanelView::Initialize() {
    // The callback captures this, so it must be cleared before the view is destroyed; Dispose does
    // that.
    engine_->platform().SetDebugGui([this] { Build(); });
}

void DebugPanelView::Dispose() {
    engine_->platform().SetDebugGui(nullptr);
}

void DebugPanelView::Tick() {
    // Unscaled time keeps the measurement true when the game is slowed or paused; 0.016 seconds is
    // stored as 16 ms.
    frameTimes_.Add(engine_->clock().unscaledDeltaTime() * 1000.f);
    HotKeys::Poll(engine_->keyboard(), *panel_);
}

void DebugPanelView::Build() {
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    // FirstUseEver makes these defaults only, so a window the user has moved or resized stays as
    // it was left.
    ImGui::SetNextWindowPos({viewport->WorkPos.x + 8, viewport->WorkPos.y + 8}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({viewport->WorkSize.x * 0.92f, viewport->WorkSize.y * 0.6f}, ImGuiCond_FirstUseEver);
    bool open = true;
    if (ImGui::Begin(kWindowTitle, &open) && ImGui::BeginTabBar("pages", ImGuiTabBarFlags_FittingPolicyScroll)) {
        for (std::size_t i = 0; i < panel_->pages().size(); ++i) {
            // BuildPage numbers its widgets from 0 on each page, so the page index keeps their
            // ImGui ids apart.
            ImGui::PushID(static_cast<int>(i));
            if (ImGui::BeginTabItem(panel_->pages()[i].name.c_str())) {
                BuildPage(i);
                ImGui::EndTabItem();
            }
            ImGui::PopID();
        }
        if (ImGui::BeginTabItem("Frame time")) {
            BuildFrameTimes();
            ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Device")) {
            BuildDevice();
            ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Hot keys")) {
            Fact("F1", "this panel");
            for (const auto& binding : HotKeys::Bindings()) Fact(binding.keyName.c_str(), binding.action);
            ImGui::EndTabItem();
        }
        // EndTabBar belongs only to a BeginTabBar that returned true, while End must follow Begin
        // whatever it returned.
        ImGui::EndTabBar();
    }
    ImGui::End();
    // The window's close button only clears the local flag; the platform has to be told to stop
    // showing the panel.
    if (!open) engine_->platform().SetDebugGuiOpen(false);
    // Running from a local list keeps the loop independent of chosen_. The clear is there because
    // a moved-from vector has no guaranteed contents.
    auto chosen = std::move(chosen_);
    chosen_.clear();
    for (auto& action : chosen) action();
}

void DebugPanelView::BuildPage(std::size_t index) {
    // pages() is read-only, but the number fields below write into the page, so it is fetched
    // again by name. The page exists already, so nothing is added.
    DebugPanel::Page& page = panel_->GetPage(panel_->pages()[index].name);
    float width = ImGui::GetContentRegionAvail().x;
    // One running id across all kinds of widget lets two of them carry the same label.
    int id = 0;
    for (const auto& toggle : page.toggles) {
        ImGui::PushID(id++);
        // Read on every build, so the box follows changes made elsewhere; a toggle without a
        // getter shows as off.
        bool value = toggle.get ? toggle.get() : false;
        if (ImGui::Checkbox(toggle.name.c_str(), &value) && toggle.set)
            chosen_.push_back([set = toggle.set, value] { set(value); });
        ImGui::PopID();
    }
    for (const auto& button : page.buttons) {
        ImGui::PushID(id++);
        if (ImGui::Button(button.name.c_str(), {width, 0}) && button.action) chosen_.push_back(button.action);
        ImGui::PopID();
    }
    for (const auto& group : page.groups) {
        ImGui::PushID(id++);
        if (ImGui::CollapsingHeader(group.name.c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            for (std::size_t a = 0; a < group.actions.size(); ++a) {
                const auto& action = group.actions[a];
                ImGui::PushID(static_cast<int>(a));
                // A few to a row: groups are lists of short choices (levels, currencies).
                if (a % 3 != 0) ImGui::SameLine();
                // Three buttons and two gaps fill the row: with a width of 316 and a spacing of 8,
                // each is (316 - 16) / 3 = 100 wide.
                if (ImGui::Button(action.name.c_str(), {(width - 2 * ImGui::GetStyle().ItemSpacing.x) / 3, 0}) &&
                    action.action)
                    chosen_.push_back(action.action);
                ImGui::PopID();
            }
        }
        ImGui::PopID();
    }
    for (auto& number : page.numberActions) {
        ImGui::PushID(id++);
        ImGui::SetNextItemWidth(width * 0.4f);
        // Edits the value in the registry itself, so it lasts between frames; "##" hides the label
        // but still gives the field an id.
        ImGui::InputInt("##value", &number.value);
        ImGui::SameLine();
        // The number is copied at the click, so the queued call uses what the field showed then.
        if (ImGui::Button(number.name.c_str(), {-1, 0}) && number.action)
            chosen_.push_back([action = number.action, value = number.value] { action(value); });
        ImGui::PopID();
    }
    // Text actions have no widget on the page; they are reached by name through Invoke.
    for (const auto& choice : page.choices) {
        ImGui::PushID(id++);
        ImGui::TextUnformatted(choice.name.c_str());
        const std::string current = choice.current ? choice.current() : std::string();
        for (const auto& option : choice.options) {
            ImGui::SameLine();
            // The mark comes from current(), so a value refused by choose leaves the old option
            // marked. The option is captured by copy, as the callback may change the registry.
            if (ImGui::RadioButton(option.c_str(), option == current) && choice.choose)
                chosen_.push_back([choose = choice.choose, option] { choose(option); });
        }
        ImGui::PopID();
    }
}

void DebugPanelView::BuildFrameTimes() {
    auto& engine = *engine_;
    auto values = frameTimes_.Values();
    std::string overlay = Number(frameTimes_.Average(), 2) + " ms, " + Number(frameTimes_.FramesPerSecond()) + " fps";
    // The scale is fixed at 0 to 50 ms, so the height of the graph means the same from frame to
    // frame.
    ImGui::PlotLines("##frames", values.data(), static_cast<int>(values.size()), 0, overlay.c_str(), 0, 50,
                     {ImGui::GetContentRegionAvail().x, ImGui::GetFontSize() * 6});
    Fact("Worst frame", Number(frameTimes_.Worst(), 2) + " ms");
    Fact("Target", std::to_string(engine.info().targetFrameRate) + " fps");
    Fact("Time scale", Number(engine.clock().timeScale(), 2));
    Fact("Frame", std::to_string(engine.clock().frameCount()));
    const auto& stats = engine::render::RenderDevice::Of(engine).stats();
    Fact("Draw calls", std::to_string(stats.drawCalls));
    Fact("Meshes", std::to_string(stats.meshes) + " (" + std::to_string(stats.triangles) + " triangles)");
    Fact("Particles", std::to_string(stats.particles));
    Fact("UI quads", std::to_string(stats.uiQuads));
}

void DebugPanelView::BuildDevice() {
    auto& engine = *engine_;
    const auto& info = engine.info();
    Fact("Version", info.version);
    Fact("Build", EnumToString(info.build));
    Fact("Platform", EnumToString(info.platform));
    Fact("Screen", std::to_string(info.screenWidth) + " x " + std::to_string(info.screenHeight) + " px");
    Fact("Safe area", Number(info.safeArea.x, 0) + ", " + Number(info.safeArea.y, 0) + ", " +
                          Number(info.safeArea.width, 0) + " x " + Number(info.safeArea.height, 0));
    Fact("DPI", Number(info.dpi));
    Fact("Data", info.dataDirectory.string());
    Fact("Renderer", engine::render::RenderDevice::Of(engine).Describe());
    Fact("Audio", engine::audio::AudioDevice::Of(engine).Describe());
    Fact("Haptics", engine::app::HapticDevice::Of(engine).Describe());
    // The platform's own facts come last, in the order it gives them.
    for (const auto& [name, value] : engine.platform().DeviceFacts()) Fact(name.c_str(), value);
}

}  // namespace gb::debug
