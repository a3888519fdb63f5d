/*
 * Pairs a type-erased settings object with the description of its class, so that code without the
 * static type can fill it and As can recover it.
 */
#pragma once
#include <memory>

#include "game/configs/ConfigurableType.h"

namespace gb::configs {

// One settings object together with what the module knows of its class.
class Configurable {
public:
    Configurable() = default;
    Configurable(std::shared_ptr<void> object, const ConfigurableType& type)
        : object_(std::move(object)), type_(&type) {}

    template <AutoConfigurable T>
    static Configurable Of(std::shared_ptr<T> object) {
        return Configurable(std::static_pointer_cast<void>(std::move(object)), ConfigurableType::Of<T>());
    }

    explicit operator bool() const { return object_ && type_; }
    void* Object() const { return object_.get(); }
    const std::shared_ptr<void>& Shared() const { return object_; }
    // Call this only when the object tests true; a default-constructed one has no type to refer
    // to.
    const ConfigurableType& Type() const { return *type_; }

    template <class T>
    T* As() const {
        // The class must match exactly, as a void pointer cannot be cast to a base class
        // correctly; asking for a base gives null.
        return type_ && type_->Type() == typeid(T) ? static_cast<T*>(object_.get()) : nullptr;
    }

private:
    std::shared_ptr<void> object_;
    const ConfigurableType* type_ = nullptr;
};

}  // namespace gb::configs
