#pragma once
#include <charconv>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/TypeName.h"

namespace gb::tools {

template <class T>
concept CharacterType = std::same_as<T, char> || std::same_as<T, wchar_t> || std::same_as<T, char8_t> ||
                        std::same_as<T, char16_t> || std::same_as<T, char32_t>;

// The kinds of value a preference holds as text.
template <class T>
concept StoredValueType = std::same_as<T, bool> || std::same_as<T, std::string> || std::is_enum_v<T> ||
                          std::same_as<T, float> || std::same_as<T, double> ||
                          (std::integral<T> && !CharacterType<T>);

// A value kept in the engine's preferences under "local:<key>" as text: booleans as
// "True"/"False", enumerations by member name, numbers by their text. Every change is
// written at once and reported to onValueChanged, which also hears the first value.
template <StoredValueType T>
class PlayerPrefsStoredValue {
public:
    using Callback = std::function<void(const T&)>;

    PlayerPrefsStoredValue(engine::core::Preferences& preferences, std::string key, T defaultValue)
        : PlayerPrefsStoredValue(preferences, std::move(key), Callback(), std::move(defaultValue)) {}

    // Reads the stored text, or stores `defaultValue` when there is none. Throws
    // NotSupportedError, leaving the stored text as it is, when the text does not convert.
    PlayerPrefsStoredValue(engine::core::Preferences& preferences, std::string key, Callback onValueChanged,
                           T defaultValue)
        : preferences_(&preferences), key_(std::move(key)), onValueChanged_(std::move(onValueChanged)) {
        if (!onValueChanged_) onValueChanged_ = [](const T&) {};
        if (preferences_->HasKey(FullKey())) {
            value_ = Read(preferences_->GetString(FullKey()));
        } else {
            value_ = std::move(defaultValue);
            preferences_->SetString(FullKey(), ToText(value_));
        }
        onValueChanged_(value_);
    }

    std::string FullKey() const { return "local:" + key_; }
    const T& Value() const { return value_; }

    // Stores and reports the value even when it equals the current one.
    void SetValue(T value) {
        value_ = std::move(value);
        preferences_->SetString(FullKey(), ToText(value_));
        onValueChanged_(value_);
    }

private:
    static T Read(const std::string& text) {
        try {
            return FromText(text);
        } catch (const Error& error) {
            engine::core::Log::Error(Format("Failed to convert type {0} to string", ValueTypeName()));
            engine::core::Log::Exception(error);
            throw NotSupportedError(Format("{0} is not supported in PlayerPrefsStoredValue", ValueTypeName()));
        }
    }

    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>) {
            return Format("{0}", value);
        } else {
            return Format("{0}", value);  // shortest text that reads back exactly
        }
    }

    static T FromText(const std::string& text) {
        if constexpr (std::is_same_v<T, std::string>) {
            return text;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (EqualsIgnoringCase(text, "True")) return true;
            if (EqualsIgnoringCase(text, "False")) return false;
            throw InvalidText(text);
        } else if constexpr (std::is_enum_v<T>) {
            if (auto member = EnumFromString<T>(text)) return *member;
            // A value without a member name was written as its number.
            return static_cast<T>(ParseNumber<std::underlying_type_t<T>>(text));
        } else {
            return ParseNumber<T>(text);
        }
    }

    // The whole text must be the number: no spaces, no trailing characters.
    template <class N>
    static N ParseNumber(const std::string& text) {
        N number{};
        const char* end = text.data() + text.size();
        auto [stop, error] = std::from_chars(text.data(), end, number);
        if (error != std::errc() || stop != end) throw InvalidText(text);
        return number;
    }

    static FormatError InvalidText(const std::string& text) {
        return FormatError(Format("\"{0}\" is not a valid {1}", text, ValueTypeName()));
    }

    static bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
        auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; };
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (lower(a[i]) != lower(b[i])) return false;
        }
        return true;
    }

    // The name logs give the value type: the runtime's names for the builtin kinds,
    // the unqualified type name for enumerations.
    static std::string ValueTypeName() {
        if constexpr (std::is_same_v<T, bool>) {
            return "Boolean";
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "String";
        } else if constexpr (std::is_same_v<T, float>) {
            return "Single";
        } else if constexpr (std::is_same_v<T, double>) {
            return "Double";
        } else if constexpr (std::is_enum_v<T>) {
            return TypeName<T>();
        } else if constexpr (sizeof(T) == 1) {
            return std::is_signed_v<T> ? "SByte" : "Byte";
        } else {
            return (std::is_signed_v<T> ? "Int" : "UInt") + std::to_string(sizeof(T) * 8);
        }
    }

    engine::core::Preferences* preferences_;
    std::string key_;
    Callback onValueChanged_;
    T value_{};
};

}  // namespace gb::tools
