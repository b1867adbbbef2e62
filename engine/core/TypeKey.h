#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

namespace Eng {
namespace detail {

template <class T>
constexpr std::string_view RawTypeSignature() {
    return __PRETTY_FUNCTION__;
}

// Extracts "Ns::Outer::Inner<int>" from the compiler's function signature text.
template <class T>
constexpr std::string_view TypeNameOf() {
    std::string_view s = RawTypeSignature<T>();
#if defined(__clang__)
    constexpr std::string_view marker = "[T = ";
    const std::size_t begin = s.find(marker) + marker.size();
    const std::size_t end = s.rfind(']');
#else
    constexpr std::string_view marker = "[with T = ";
    const std::size_t begin = s.find(marker) + marker.size();
    std::size_t end = s.find(';', begin);
    if (end == std::string_view::npos) end = s.rfind(']');
#endif
    return s.substr(begin, end - begin);
}

constexpr std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : text) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

struct TypeKeyRecord {
    std::string_view name;
    std::uint64_t hash;
};

template <class T>
inline constexpr TypeKeyRecord typeKeyRecord{TypeNameOf<T>(), Fnv1a(TypeNameOf<T>())};

}  // namespace detail

// A key per C++ type: cheap to copy and compare, with a stable full class text
// ("Namespace::Outer::Inner<Args>") that is the same in every run and build.
class TypeKey {
public:
    constexpr TypeKey() = default;

    template <class T>
    static constexpr TypeKey Of() {
        return TypeKey(&detail::typeKeyRecord<std::remove_cvref_t<T>>);
    }

    constexpr bool IsValid() const { return _record != nullptr; }
    constexpr std::string_view Name() const { return _record ? _record->name : std::string_view{}; }
    // Stable across runs (hash of the name), unlike the key's address.
    constexpr std::uint64_t Hash() const { return _record ? _record->hash : 0; }

    constexpr bool operator==(const TypeKey& other) const { return _record == other._record; }
    constexpr bool operator<(const TypeKey& other) const { return std::less<>{}(_record, other._record); }

private:
    constexpr explicit TypeKey(const detail::TypeKeyRecord* record) : _record(record) {}
    const detail::TypeKeyRecord* _record = nullptr;
};

}  // namespace Eng

template <>
struct std::hash<Eng::TypeKey> {
    std::size_t operator()(const Eng::TypeKey& key) const noexcept { return static_cast<std::size_t>(key.Hash()); }
};
