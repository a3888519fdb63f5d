#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/ui/IconView.h"
#include "game/ui/SquareLevel.h"

namespace gb::levels {
class ILevelProvider;
class ILevelConfigProvider;
class ILevelWeaponProvider;
}  // namespace gb::levels
namespace gb::arena {
class LevelCustomizationSettings;
}

namespace gb::ui {

// The row of squares at the top of the game window: this arena's levels between the picture of
// this arena and the next, the current one marked, an animal on those that grant a crystal.
class LevelProgressBar : public engine::scene::Behaviour {
public:
    std::vector<engine::scene::Ref<SquareLevel>> squareLevels;
    engine::scene::Ref<IconView> leftImage, rightImage;

    void Inject(engine::di::Injector& in) override;
    void Start() override;
    std::int32_t TotalAmount() const { return totalAmount_; }

    template <class V>
    static void Reflect(V& v) {
        v("squareLevels", &LevelProgressBar::squareLevels);
        v("leftImage", &LevelProgressBar::leftImage);
        v("rightImage", &LevelProgressBar::rightImage);
    }

private:
    levels::ILevelProvider* levelProvider_ = nullptr;
    levels::ILevelConfigProvider* levelConfigProvider_ = nullptr;
    levels::ILevelWeaponProvider* levelWeaponProvider_ = nullptr;
    arena::LevelCustomizationSettings* arenaSettings_ = nullptr;
    std::int32_t totalAmount_ = 0;
};

}  // namespace gb::ui
