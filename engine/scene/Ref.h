#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <type_traits>

#include "engine/scene/Object.h"

namespace Eng {

// A weak handle to an engine object: reads as null once its target has been destroyed.
// Trivially copyable; checking it is one table read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Bind(target); }
    Ref(T& target) { Bind(&target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) {
        Bind(static_cast<T*>(other.Get()));
    }

    T* Get() const {
        return _target && detail::LiveTable::Generation(_slot) == _generation ? _target : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The dynamic cast of the target, or null.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    // Handles compare by the object they were made from, so they stay usable as map keys after
    // the target dies; comparing with null asks whether the target is gone.
    friend bool operator==(const Ref& a, const Ref& b) {
        return a._target == b._target && a._generation == b._generation;
    }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

    std::size_t Hash() const { return std::hash<const void*>{}(_target) ^ (std::size_t(_generation) << 1); }

private:
    void Bind(T* target) {
        if (!target) return;
        const Object* object = target;
        if (object->_released) return;
        _target = target;
        _slot = object->_liveSlot;
        _generation = object->_liveGeneration;
    }

    T* _target = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

}  // namespace Eng

template <class T>
struct std::hash<Eng::Ref<T>> {
    std::size_t operator()(const Eng::Ref<T>& ref) const noexcept { return ref.Hash(); }
};
