#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace gb::engine::ui {
class Text;
}

namespace gb::ui {

// A badge with a count made of named parts ("mail": 2, "gifts": 1 shows 3). It pops in when the
// total becomes non-zero and shrinks away when it returns to zero.
class NotificationIcon : public engine::scene::Behaviour {
public:
    void Awake() override;

    void Set(const std::string& key, std::int32_t val);
    std::int32_t Value() const { return value_; }
    void SetValue(std::int32_t total) { Set("_", total); }
    void SetVisibleTo(bool visible, const std::string& msg);
    void Show(const std::string& msg);
    void Hide();
    // Hidden at once: the object is deactivated.
    void QuickHide();

    bool currentValue() const { return currentValue_; }
    const std::vector<std::pair<std::string, std::int32_t>>& values() const { return values_; }

private:
    void EnsureReady();
    bool ready_ = false;
    engine::ui::Text* text_ = nullptr;
    bool currentValue_ = false;
    std::int32_t value_ = 0;
    std::vector<std::pair<std::string, std::int32_t>> values_;
};

}  // namespace gb::ui
