#include "game/debug/DebugPanel.h"

#include <algorithm>

namespace gb::debug {

DebugPanel::Page& DebugPanel::GetPage(const std::string& name) {
    auto it = std::find_if(pages_.begin(), pages_.end(), [&](const Page& p) { return p.name == name; });
    if (it != pages_.end()) return *it;
    pages_.push_back(Page{name, {}, {}, {}});
    return pages_.back();
}

void DebugPanel::AddToggle(const std::string& page, Toggle toggle) { GetPage(page).toggles.push_back(std::move(toggle)); }

void DebugPanel::AddButton(const std::string& page, Button button) { GetPage(page).buttons.push_back(std::move(button)); }

void DebugPanel::AddActionGroup(const std::string& page, ActionGroup group) {
    GetPage(page).groups.push_back(std::move(group));
}

bool DebugPanel::Invoke(std::string_view actionName) {
    for (auto& page : pages_) {
        for (auto& button : page.buttons) {
            if (button.name != actionName) continue;
            button.action();
            return true;
        }
        for (auto& group : page.groups) {
            for (auto& action : group.actions) {
                if (action.name != actionName) continue;
                action.action();
                return true;
            }
        }
    }
    return false;
}

std::vector<std::string> DebugPanel::ActionNames() const {
    std::vector<std::string> names;
    for (auto& page : pages_) {
        for (auto& b : page.buttons) names.push_back(b.name);
        for (auto& g : page.groups)
            for (auto& a : g.actions) names.push_back(a.name);
    }
    return names;
}

}  // namespace gb::debug
