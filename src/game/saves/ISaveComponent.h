#pragma once
#include <concepts>
#include <string_view>
#include <type_traits>

#include "engine/serial/Reflect.h"

namespace gb::saves {

// Base of every save block: one member of the save document.
class ISaveComponent {
public:
    virtual ~ISaveComponent() = default;
};

// A save block class: an ISaveComponent that describes its fields and names its member of the
// save document: `static constexpr std::string_view SaveComponentName = "Wallet";`.
template <class T>
concept SaveComponent = std::is_base_of_v<ISaveComponent, T> && engine::serial::Reflected<T> &&
    std::is_default_constructible_v<T> && std::is_copy_constructible_v<T> && requires {
    { T::SaveComponentName } -> std::convertible_to<std::string_view>;
};

}  // namespace gb::saves
