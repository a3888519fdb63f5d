#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "game/tools/PlayerPrefsStoredValue.h"

namespace gb::tools {

// A button that shows or hides a list of objects and remembers the choice in the preferences
// ("Switcher" + id). With `onlyInDebug` the switcher and its objects are taken away in release
// builds.
class EnableSwitcher : public engine::scene::Behaviour {
public:
    std::string id;
    bool onlyInDebug = false;
    std::vector<engine::scene::Ref<engine::scene::GameObject>> listToSwitch;

    void Start() override;
    void ToggleObjects();
    const std::optional<PlayerPrefsStoredValue<bool>>& isEnabled() const { return isEnabled_; }

    template <class V>
    static void Reflect(V& v) {
        v("id", &EnableSwitcher::id);
        v("onlyInDebug", &EnableSwitcher::onlyInDebug);
        v("listToSwitch", &EnableSwitcher::listToSwitch);
    }

private:
    void SwitchTo(bool enabled);
    std::optional<PlayerPrefsStoredValue<bool>> isEnabled_;
};

}  // namespace gb::tools
