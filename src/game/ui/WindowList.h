#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"

namespace gb::engine::scene {
class World;
}

namespace gb::ui {

template <class TOptions>
class Window;

// Every window of a world that has woken, in the order they woke: finding a window by name looks
// through a handful of entries instead of walking every object of every scene. Windows add
// themselves when they wake; destroyed ones drop out when the list is next read.
class WindowList {
public:
    static WindowList& Of(engine::scene::World& world);

    void Add(Window<void>& window);
    // The windows on screen (their objects active, fading ones included) named `name`: their
    // number, and the first of them.
    std::size_t CountShown(std::string_view name, Window<void>** first = nullptr);

private:
    std::vector<engine::scene::Ref<Window<void>>> windows_;
};

}  // namespace gb::ui
