#pragma once
#include <nlohmann/json.hpp>

namespace gb::engine::di {
class Container;
}

namespace gb::spawning {

// The battle as the state dump shows it: its state ("none", "running" or "over"), the game
// seconds it lasted, its cars in Characters order (type, bot, name, alive, health), and once it
// is over the ranking by name, best first, with the player's place. The ranking is asked for
// only when the battle is over: asking fixes it.
nlohmann::json BattleStateJson(engine::di::Container& app);

}  // namespace gb::spawning
