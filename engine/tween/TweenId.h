#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Eng {

// What a tween is known by: an object (compared by identity, never by value) or a text (compared by
// its characters, as literal ids would be). An object is known by its most derived address, so the
// same object seen through any of its bases is one id.
class TweenId {
public:
    TweenId() = default;
    TweenId(std::nullptr_t) {}
    template <class T>
        requires(!std::is_same_v<std::remove_cv_t<T>, char>)
    TweenId(T* object) : _object(Address(object)) {}
    template <class T>
    TweenId(const std::shared_ptr<T>& object) : TweenId(object.get()) {}
    TweenId(const char* text) : TweenId(std::string_view(text ? text : "")) {}
    TweenId(std::string_view text) : _text(text), _isText(true) {}
    TweenId(const std::string& text) : TweenId(std::string_view(text)) {}

    // The object, or null for a text or no id.
    const void* object() const { return _object; }
    bool empty() const { return !_isText && _object == nullptr; }
    explicit operator bool() const { return !empty(); }

    friend bool operator==(const TweenId& a, const TweenId& b) {
        return a._isText == b._isText && a._object == b._object && a._text == b._text;
    }

    std::size_t Hash() const {
        return _isText ? std::hash<std::string>{}(_text) : std::hash<const void*>{}(_object);
    }

private:
    template <class T>
    static const void* Address(T* object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return object ? dynamic_cast<const void*>(object) : nullptr;
        } else {
            return static_cast<const void*>(object);
        }
    }

    const void* _object = nullptr;
    std::string _text;
    bool _isText = false;
};

}  // namespace Eng

template <>
struct std::hash<Eng::TweenId> {
    std::size_t operator()(const Eng::TweenId& id) const noexcept { return id.Hash(); }
};
