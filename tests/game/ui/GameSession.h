#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "engine/di/SignalBus.h"
#include "game/Gearbrawl.h"
#include "game/flow/GameStartedAwaiter.h"
#include "game/ui/UiBuilder.h"
#include "game/ui/UiTapper.h"
#include "support/HeadlessEngine.h"

namespace gb::ui::testing {

// The real game started up headless at home, driven through its windows.
class GameSession : public ::testing::Test {
protected:
    GameSession() {
        Gearbrawl::Boot(*host.engine);
        for (int i = 0; i < 300 && !Started(); ++i) host.Step();
        host.Step(30);  // the crafting window has faded in
    }

    bool Started() {
        auto* app = host.appContainer();
        auto* awaiter = app ? app->TryResolve<flow::GameStartedAwaiter>() : nullptr;
        return awaiter && awaiter->gameStarted();
    }
    engine::di::Container& app() { return *host.appContainer(); }
    engine::di::SignalBus& bus() { return app().Resolve<engine::di::SignalBus>(); }
    UiBuilder& builder() { return app().Resolve<UiBuilder>(); }
    UiTapper& tapper() { return app().Resolve<UiTapper>(); }
    // The open windows' classes, oldest first.
    std::vector<std::string> Windows() {
        std::vector<std::string> names;
        for (auto& window : builder().CurrentWindows()) names.push_back(DynamicTypeName(*window));
        return names;
    }
    // Taps and lets the finger come up and the click land.
    bool Tap(const std::string& path) {
        bool tapped = tapper().Tap(path);
        host.Step(UiTapper::kHoldFrames + 2);
        return tapped;
    }
    void StepSeconds(float seconds) { host.Step(static_cast<int>(seconds * 60)); }

    gb::test::HeadlessEngine host;
};

}  // namespace gb::ui::testing
