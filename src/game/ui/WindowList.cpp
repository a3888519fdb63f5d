/*
 * Keeps one list per world as a world service, created on first request, and answers name queries
 * by scanning it.
 */
#include "game/ui/WindowList.h"

#include <algorithm>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/ui/Window.h"

namespace gb::ui {

WindowList& WindowList::Of(engine::scene::World& world) {
    if (auto* list = world.FindService<WindowList>()) return *list;
    return world.SetService(std::make_unique<WindowList>());
}

void WindowList::Add(Window<void>& window) {
    windows_.emplace_back(&window);
}

std::size_t WindowList::CountShown(std::string_view name, Window<void>** first) {
    // Dropping dead references first lets the loop use every pointer without a null test.
    std::erase_if(windows_, [](const engine::scene::Ref<Window<void>>& window) { return !window; });
    std::size_t count = 0;
    for (const auto& ref : windows_) {
        Window<void>* window = ref.get();
        if (!window->gameObject().activeInHierarchy() || window->gameObject().name() != name) continue;
        // Only the earliest match is written; with no match, first is left untouched, so rely on
        // the count.
        if (count++ == 0 && first) *first = window;
    }
    return count;
}

}  // namespace gb::ui
