#pragma once
#include <nlohmann/json.hpp>

namespace gb::engine::di {
class Container;
}

namespace gb::ads {

// The "ads" key of the state dump: the ad network in use, this launch's watches (newest first)
// and whether an ad holds the sound muted; null in a game without the advertising module.
nlohmann::json AdsStateJson(engine::di::Container& app);

}  // namespace gb::ads
