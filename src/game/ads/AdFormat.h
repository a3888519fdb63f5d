/*
 * Gives each kind of ad a fixed number and a printable name.
 */
#pragma once
#include <cstdint>

#include "engine/core/EnumNames.h"

namespace gb::ads {

enum class AdFormat : std::int32_t { Interstitial = 0, Rewarded = 1, Banner = 2, Mrec = 3 };
GB_ENUM_NAMES(AdFormat, Interstitial, Rewarded, Banner, Mrec)

}  // namespace gb::ads
