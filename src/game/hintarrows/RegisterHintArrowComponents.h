#pragma once

namespace gb::hintarrows {

// Makes the edge arrows' behaviours known to templates by their names.
void RegisterHintArrowComponents();

}  // namespace gb::hintarrows
