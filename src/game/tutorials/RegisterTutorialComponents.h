#pragma once

namespace gb::tutorials {

// The level hints' behaviours, by name, for templates.
void RegisterTutorialComponents();

}  // namespace gb::tutorials
