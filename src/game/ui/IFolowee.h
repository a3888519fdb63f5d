#pragma once
#include <glm/vec3.hpp>
#include <optional>

namespace gb::ui {

// Something a pop-up can follow: a world point while it has one.
class IFolowee {
public:
    virtual ~IFolowee() = default;
    virtual std::optional<glm::vec3> Anchor() const = 0;
};

}  // namespace gb::ui
