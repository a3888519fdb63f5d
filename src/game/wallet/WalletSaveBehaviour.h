#pragma once
#include "engine/core/EnumNames.h"

namespace gb::wallet {

// When the wallet asks the save system to store it after a transaction.
enum class WalletSaveBehaviour { DoNotSave = 0, SaveOnlyAfterSpent = 1, AlwaysSave = 2 };
GB_ENUM_NAMES(WalletSaveBehaviour, DoNotSave, SaveOnlyAfterSpent, AlwaysSave)

}  // namespace gb::wallet
