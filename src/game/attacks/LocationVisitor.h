#pragma once
#include <concepts>
#include <memory>
#include <type_traits>

#include "game/attacks/LocationResult.h"

namespace gb::attacks {

class LocationVisitor;

// Anything that can be called with each result of a Locate call.
template <class F>
concept LocationHandler = !std::same_as<std::remove_cvref_t<F>, LocationVisitor> &&
                          std::invocable<std::remove_reference_t<F>&, const LocationResult&>;

// A borrowed reference to whatever handles the results of one Locate call. Locating walks
// the physics results and hands each receiver over as it goes, so nothing is gathered or
// allocated on the way. Valid only during the call it is passed to.
class LocationVisitor {
public:
    // Implicit, so that a lambda passes wherever a visitor is asked for.
    template <LocationHandler F>
    LocationVisitor(F&& handler)
        : handler_(const_cast<void*>(static_cast<const void*>(std::addressof(handler)))),
          call_(&Call<std::remove_reference_t<F>>) {}

    void operator()(const LocationResult& result) const { call_(handler_, result); }

private:
    template <class H>
    static void Call(void* handler, const LocationResult& result) {
        (*static_cast<H*>(handler))(result);
    }

    void* handler_;
    void (*call_)(void*, const LocationResult&);
};

}  // namespace gb::attacks
