#pragma once
#include <string>

#include "engine/scene/Behaviour.h"

namespace gb::tools {

// Shows `prefix` and the application's version on the label of its object.
class VersionIndicator : public engine::scene::Behaviour {
public:
    std::string prefix = "v";

    void Awake() override;

    template <class V>
    static void Reflect(V& v) {
        v("prefix", &VersionIndicator::prefix);
    }
};

}  // namespace gb::tools
