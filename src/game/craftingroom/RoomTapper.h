#pragma once
#include <string_view>

namespace gb::engine::di {
class Container;
}
namespace gb::engine::scene {
class GameObject;
}
namespace gb::ui {
class UiTapper;
}

namespace gb::craftingroom {

class CraftingScene;

// Taps the crafting room's objects the way a finger does: the object's point is taken through the
// room's camera to the screen and tapped there, so the tap goes through the room's own input path.
// Names are crystal ids ("Bat") or "CraftingArea".
class RoomTapper {
public:
    static constexpr std::string_view kCraftingArea = "CraftingArea";

    enum class Outcome { Tapped, RoomNotOpen, NothingOnScreen };

    RoomTapper(ui::UiTapper& tapper, engine::di::Container& container);

    // The room at home with its camera and desk, or nullptr while there is none.
    CraftingScene* OpenRoom() const;
    Outcome Tap(std::string_view name);

private:
    static engine::scene::GameObject* Find(CraftingScene& room, std::string_view name);

    ui::UiTapper& tapper_;
    engine::di::Container& container_;
};

}  // namespace gb::craftingroom
