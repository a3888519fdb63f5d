#pragma once
#include <string_view>
#include <type_traits>

namespace gb::engine::serial {

namespace detail {

// Accepts any field without doing anything; only used to check that a type has a Reflect template.
struct AnyFieldVisitor {
    template <class C, class M>
    void operator()(std::string_view name, M C::*member);
};

// Hands each described field of one object to `fn` as a reference.
template <class T, class Fn>
struct FieldRefVisitor {
    T& object;
    Fn& fn;

    template <class C, class M>
    void operator()(std::string_view name, M C::*member) {
        static_assert(!std::is_function_v<M>, "Reflect lists data members, not member functions");
        static_assert(std::is_base_of_v<C, std::remove_const_t<T>>, "Reflect lists a member of an unrelated class");
        fn(name, object.*member);
    }
};

}  // namespace detail

// A type that describes its fields once, in declaration order:
//     template <class V> static void Reflect(V& v) { v("maxSpeed", &CarSettings::maxSpeed); ... }
// A derived type calls its base's Reflect first; member pointers of the base then apply to the derived object.
template <class T>
concept Reflected = std::is_class_v<T> && requires(detail::AnyFieldVisitor& visitor) { T::Reflect(visitor); };

// Calls fn(name, field) for every described field of `object`, in declaration order. The field is a
// reference into `object`, const when `object` is const.
template <class T, class Fn>
    requires Reflected<std::remove_const_t<T>>
void ForEachField(T& object, Fn&& fn) {
    detail::FieldRefVisitor<T, std::remove_reference_t<Fn>> visitor{object, fn};
    std::remove_const_t<T>::Reflect(visitor);
}

}  // namespace gb::engine::serial
