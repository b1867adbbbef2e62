#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Eng {

// Names of one enumeration's values, so texts can print them as C# does ("Add", not "0").
class EnumNameTable {
public:
    template <class E>
    EnumNameTable(std::string_view names, std::initializer_list<E> values) {
        for (E value : values) {
            const size_t comma = names.find(',');
            _entries.emplace_back(static_cast<std::int64_t>(value), Trim(names.substr(0, comma)));
            names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
        }
    }

    // The first name of the value, or empty when it has none.
    std::string_view NameOf(std::int64_t value) const {
        for (const auto& [v, name] : _entries) {
            if (v == value) return name;
        }
        return {};
    }
    // Looks a name up (exact spelling); false when there is no such name.
    bool ValueOf(std::string_view name, std::int64_t& value) const {
        for (const auto& [v, n] : _entries) {
            if (n == name) {
                value = v;
                return true;
            }
        }
        return false;
    }

    // Every value with its name, in declaration order.
    const std::vector<std::pair<std::int64_t, std::string>>& entries() const { return _entries; }

private:
    static std::string Trim(std::string_view s) {
        while (!s.empty() && (s.front() == ' ' || s.front() == '\n' || s.front() == '\t')) s.remove_prefix(1);
        while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\t')) s.remove_suffix(1);
        return std::string(s);
    }

    std::vector<std::pair<std::int64_t, std::string>> _entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EngEnumNames(e) } -> std::same_as<const EnumNameTable&>;
};

// The value's name, or its number when it has no name (also for enums without a name table).
template <class E>
    requires std::is_enum_v<E>
std::string EnumToString(E value) {
    if constexpr (NamedEnum<E>) {
        const std::string_view name = EngEnumNames(value).NameOf(static_cast<std::int64_t>(value));
        if (!name.empty()) return std::string(name);
    }
    return std::to_string(static_cast<std::int64_t>(value));
}

template <class E>
    requires NamedEnum<E>
bool TryParseEnum(std::string_view name, E& value) {
    std::int64_t raw = 0;
    if (!EngEnumNames(E{}).ValueOf(name, raw)) return false;
    value = static_cast<E>(raw);
    return true;
}

}  // namespace Eng

// Gives an enumeration its value names. Use it in the enum's own namespace, after the enum:
//   ENG_ENUM_NAMES(MathOperation, Add, Sub, Multiply, Divide)
#define ENG_ENUM_NAMES(EnumType, ...)                                                              \
    [[maybe_unused]] inline const ::Eng::EnumNameTable& EngEnumNames(EnumType) {                 \
        using enum EnumType;                                                                     \
        static const ::Eng::EnumNameTable table(#__VA_ARGS__, std::initializer_list<EnumType>{__VA_ARGS__}); \
        return table;                                                                            \
    }
