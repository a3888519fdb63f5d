#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/di/Container.h"
#include "engine/di/SceneContext.h"
#include "game/Gearbrawl.h"
#include "game/flow/GameStartedAwaiter.h"
#include "render/GlFixture.h"

namespace gb::engine::render::testing {

// The whole game booted on a real window (GlTest's), drawn by the GPU renderer, and stepped
// until it has started at home.
class GameWindowTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Gearbrawl::Boot(*engine);
        for (int i = 0; i < 300 && !Started(); ++i) Step();
        ASSERT_TRUE(Started()) << "the game never started";
    }

    bool Started() {
        auto* root = di::Containers::Of(world()).application();
        auto* awaiter = root ? root->TryResolve<flow::GameStartedAwaiter>() : nullptr;
        return awaiter && awaiter->gameStarted();
    }
    di::Container& app() { return *di::Containers::Of(world()).application(); }
};

}  // namespace gb::engine::render::testing
