/*
 * Gives each outcome of an ad a fixed number and a name; a new outcome needs an entry in both
 * lists.
 */
#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::ads {

// How showing an ad ended.
enum class AdWatchResult : std::int32_t {
    Watched = 0,
    Closed = 1,
    NotAvailable = 2,
    Disabled = 3,
    NotTimeForAd = 4,
    OnCooldown = 5,
    Clicked = 6
};
GB_ENUM_NAMES(AdWatchResult, Watched, Closed, NotAvailable, Disabled, NotTimeForAd, OnCooldown, Clicked)

}  // namespace gb::ads
