#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Clock.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/Pointer.h"

namespace gb::engine::input::test {

// Services holding an action asset may be torn down after the engine and its pointer.
TEST(InputActionAssetLifetimeTest, AnAssetThatOutlivesItsPointerLetsGoOfItSafely) {
    core::Clock clock{true};
    auto pointer = std::make_unique<Pointer>();
    auto asset = std::make_unique<InputActionAsset>(InputActionAssetData{}, *pointer, clock);

    pointer.reset();
    asset.reset();  // under the sanitizers, touching the freed pointer here is an error
}

TEST(InputActionAssetLifetimeTest, AnAssetGoneBeforeItsPointerNoLongerListens) {
    core::Clock clock{true};
    Pointer pointer;
    { InputActionAsset asset(InputActionAssetData{}, pointer, clock); }

    pointer.Queue({PointerEvent::Type::Down, {5, 5}});
    pointer.Deliver();  // would call into the destroyed asset
    EXPECT_TRUE(pointer.isDown());
}

}  // namespace gb::engine::input::test
