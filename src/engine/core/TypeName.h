#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

namespace gb {

// Strips namespaces from a demangled C++ type name, also inside template arguments:
// "gb::core::SignalWrapper<gb::flow::GameSceneLoaded>" -> "SignalWrapper<GameSceneLoaded>".
std::string UnqualifiedName(std::string_view qualified);

// The unqualified class name of a dynamic type.
std::string TypeNameOf(const std::type_info& type);

// The unqualified class name of the object's dynamic type. Taking the object by reference keeps
// the expression that reaches it (a smart pointer's dereference, a call) out of typeid.
template <class T>
std::string DynamicTypeName(const T& object) {
    return TypeNameOf(typeid(object));
}

// The unqualified class name of T, the form logs print where a class is named.
template <class T>
const std::string& TypeName() {
    static const std::string name = TypeNameOf(typeid(T));
    return name;
}

}  // namespace gb
