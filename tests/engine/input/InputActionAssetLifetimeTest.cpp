#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <new>

#include "engine/core/Clock.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/Pointer.h"

namespace gb::engine::input::test {

// Services holding an action asset may be torn down after the engine and its pointer. The memory of
// the pointer that is gone may by then hold another one: the asset must leave that one alone.
TEST(InputActionAssetLifetimeTest, AnAssetThatOutlivesItsPointerLeavesWhatNowLivesInItsPlaceAlone) {
    core::Clock clock{true};
    alignas(Pointer) std::byte storage[sizeof(Pointer)];
    auto* first = new (storage) Pointer();
    auto asset = std::make_unique<InputActionAsset>(InputActionAssetData{}, *first, clock);
    first->~Pointer();
    auto* second = new (storage) Pointer();  // where the old pointer was
    int heard = 0;
    second->AddListener([&](const PointerEvent&) { ++heard; });  // the same id the asset was given

    asset.reset();
    second->Queue({PointerEvent::Type::Down, {5, 5}});
    second->Deliver();

    EXPECT_EQ(heard, 1) << "the asset removed a listener of the pointer that took its old one's place";
    second->~Pointer();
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
