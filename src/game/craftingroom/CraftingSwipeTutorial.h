#pragma once
#include <cstdint>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace gb::engine::di {
class Container;
}
namespace gb::input {
class IInputProvider;
}
namespace gb::levels {
class ILevelProvider;
}

namespace gb::craftingroom {

class CraftingDeskController;
class TutorialSwipeView;

// On the visit of one level only, the swipe hint invites the player to turn the wheel; the first
// drag that ends, wherever it was, sends it away.
class CraftingSwipeTutorial : public engine::scene::Behaviour {
public:
    engine::scene::Ref<CraftingDeskController> deskController;
    std::int32_t levelToShow = 3;

    template <class V>
    static void Reflect(V& v) {
        v("deskController", &CraftingSwipeTutorial::deskController);
        v("levelToShow", &CraftingSwipeTutorial::levelToShow);
    }

    void Inject(engine::di::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

private:
    void StartTutorial();
    void OnDragEnd();

    input::IInputProvider* inputProvider_ = nullptr;
    levels::ILevelProvider* levelProvider_ = nullptr;
    engine::di::Container* container_ = nullptr;
    std::optional<std::uint64_t> instantiatedToken_, dragEndToken_;
};

}  // namespace gb::craftingroom
