/*
 * Tells apart the two directions in which a balance can change.
 */
#pragma once
#include "engine/core/EnumNames.h"

namespace gb::wallet {

enum class TransactionType { Received = 0, Spend = 1 };
GB_ENUM_NAMES(TransactionType, Received, Spend)

}  // namespace gb::wallet
