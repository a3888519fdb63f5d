/*
 * Keeps a badge's named counts and turns their sum into a pop-in or a shrink. Set stores one part
 * and passes the new total to SetVisibleTo, which animates only when the wanted visibility differs
 * from currentValue_. The methods that touch the label or the flag call EnsureReady first, so they
 * also work before Awake has run.
 */
#include "game/ui/NotificationIcon.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace gb::ui {
using engine::tween::Ease;
using engine::tween::Tweens;

void NotificationIcon::Awake() {
    EnsureReady();
}

// A badge that rests inactive is not awake before its first count: it gets ready on first use.
void NotificationIcon::EnsureReady() {
    if (ready_) return;
    ready_ = true;
    text_ = gameObject().GetComponentInChildren<engine::ui::Text>(true);
    // Starting from the object's own active state lets a badge that rests inactive pop in on its
    // first non-zero count.
    currentValue_ = gameObject().activeSelf();
}

void NotificationIcon::Set(const std::string& key, std::int32_t val) {
    EnsureReady();
    // A key's count is replaced, not added to: "mail" 2 and then "mail" 5 leaves a single entry of
    // 5.
    std::erase_if(values_, [&key](const auto& entry) { return entry.first == key; });
    values_.emplace_back(key, val);
    std::int64_t total = 0;
    for (const auto& entry : values_) total += entry.second;
    value_ = static_cast<std::int32_t>(total);
    SetVisibleTo(value_ != 0, std::to_string(value_));
}

void NotificationIcon::SetVisibleTo(bool visible, const std::string& msg) {
    EnsureReady();
    if (visible == currentValue_) {
        // With the visibility unchanged only the text is refreshed, so going from 2 to 3 does not
        // replay the pop.
        if (text_ && text_->text != msg) text_->SetText(msg);
        return;
    }
    if (visible)
        Show(msg);
    else
        Hide();
}

void NotificationIcon::Show(const std::string& msg) {
    EnsureReady();
    currentValue_ = true;
    if (text_) text_->SetText(msg);
    gameObject().SetActive(true);
    auto& t = transform();
    // A shrink still running would keep writing the scale, so it is stopped before the pop starts.
    Tweens::Kill(&t);
    t.SetLocalScale(glm::vec3(1));
    Tweens::Scale(t, 1, 0.2f).From(glm::vec3(0)).SetEase(Ease::OutBack);
}

void NotificationIcon::Hide() {
    EnsureReady();
    currentValue_ = false;
    auto& t = transform();
    Tweens::Kill(&t);
    t.SetLocalScale(glm::vec3(1));
    // The object stays active at scale 0; QuickHide is what deactivates it.
    Tweens::Scale(t, 0, 0.2f);
}

void NotificationIcon::QuickHide() {
    EnsureReady();
    currentValue_ = false;
    Tweens::Kill(&transform());
    gameObject().SetActive(false);
}

}  // namespace gb::ui
