/*
 * Carries the message of an InfoPopUp, which also serves to detect duplicates.
 */
#pragma once
#include <string>

#include "game/ui/IWindowOptions.h"

namespace gb::ui {

class InfoPopUpOptions : public IWindowOptions {
public:
    std::string Text;
};

}  // namespace gb::ui
