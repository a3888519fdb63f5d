#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"

namespace gb::cameras {
class GameCamerasController;
}
namespace gb::cars {
class CharacterView;
}

namespace gb::hintarrows {

// An arrow at the edge of the screen that points from the player's car towards a bot the main
// camera does not see. It shows only while the bot is off screen, turns with the direction
// every frame and glides along the edge a fixed share of the way each frame.
class HintArrowView : public engine::scene::Behaviour {
public:
    // The share of the way to its target the arrow moves in one frame.
    static constexpr float kFollowFactor = 0.2f;

    engine::scene::Ref<engine::scene::GameObject> image;
    engine::scene::Ref<engine::ui::RectTransform> rectTransform;
    engine::scene::Ref<cars::CharacterView> bot;
    engine::scene::Ref<cars::CharacterView> player;

    template <class V>
    static void Reflect(V& v) {
        v("image", &HintArrowView::image);
        v("rectTransform", &HintArrowView::rectTransform);
    }

    void Inject(engine::di::Injector& in) override;
    void Update() override;
    void LateUpdate() override;

    // Whether the bot is on screen (its arrow hidden).
    bool IsOffed() const { return isOffed_; }
    // From the player's screen point to the bot's, in pixels.
    glm::vec2 TargetVector() const { return targetVector_; }
    // The bot's screen point held inside the screen, where the arrow is heading.
    glm::vec3 TargetPosition() const { return targetPosition_; }

private:
    cameras::GameCamerasController* camerasController_ = nullptr;
    glm::vec2 targetVector_{0};
    glm::vec3 targetScreenPoint_{0};
    glm::vec3 originScreenPoint_{0};
    glm::vec3 targetPosition_{0};
    bool isOffed_ = true;
    bool hasTarget_ = false;
};

}  // namespace gb::hintarrows
