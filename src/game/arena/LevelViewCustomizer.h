#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace gb::engine::di {
class Container;
}
namespace gb::levels {
class ILevelProvider;
}

namespace gb::arena {

class LevelCustomizationSettings;

// Dresses a new arena instance for the current level number: the band's backdrop under
// `locationRoot` and the band's arena model under `arenaRoot`, replacing what was there.
class LevelViewCustomizer : public engine::scene::Behaviour {
public:
    engine::scene::Ref<engine::scene::GameObject> locationRoot;
    engine::scene::Ref<engine::scene::GameObject> arenaRoot;

    template <class V>
    static void Reflect(V& v) {
        v("locationRoot", &LevelViewCustomizer::locationRoot);
        v("arenaRoot", &LevelViewCustomizer::arenaRoot);
    }

    void Inject(engine::di::Injector& in) override;
    void Awake() override;

private:
    void Dress(const engine::scene::Ref<engine::scene::GameObject>& root, const char* rootName,
               const std::string& templatePath);

    LevelCustomizationSettings* settings_ = nullptr;
    levels::ILevelProvider* levelProvider_ = nullptr;
    engine::di::Container* container_ = nullptr;
};

}  // namespace gb::arena
