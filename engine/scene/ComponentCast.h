#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Eng {

class Component;

namespace detail {

// A component as T, or null: what dynamic_cast<T*> gives, without its cost where look-ups by type
// spend it. Most components such a look-up meets are not a T, and a failed dynamic_cast walks
// the class tree comparing type names. Whether a run-time class is a T never changes, so it is
// asked once per class and remembered (facts about classes: nothing to reset between runs); a
// component of exactly T is cast directly. Main thread only, like the scene objects it serves.
template <class T>
class ComponentCast {
public:
    static T* From(Component* component) {
        const std::type_info* type = &typeid(*component);
        if (type == &typeid(T)) return Cast(component);
        return IsA(type, component) ? Cast(component) : nullptr;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        bool isA = false;
    };

    static T* Cast(Component* component) {
        // An interface, or a class deriving from Component virtually, needs the dynamic cast.
        if constexpr (requires(Component* c) { static_cast<T*>(c); }) {
            return static_cast<T*>(component);
        } else {
            return dynamic_cast<T*>(component);
        }
    }

    static std::size_t Home(const std::type_info* type, std::size_t mask) {
        const auto bits = reinterpret_cast<std::uintptr_t>(type);
        return ((bits >> 4) ^ (bits >> 11)) & mask;
    }

    static bool IsA(const std::type_info* type, Component* component) {
        const std::size_t mask = slots.size() - 1;
        if (!slots.empty()) {
            for (std::size_t i = Home(type, mask);; i = (i + 1) & mask) {
                if (slots[i].type == type) return slots[i].isA;
                if (!slots[i].type) break;
            }
        }
        const bool isA = dynamic_cast<T*>(component) != nullptr;
        Remember(type, isA);
        return isA;
    }

    // Open addressing, kept at most half full.
    static void Remember(const std::type_info* type, bool isA) {
        if ((used + 1) * 2 > slots.size()) {
            std::vector<Slot> old(slots.size() < 8 ? 16 : slots.size() * 2);
            old.swap(slots);
            used = 0;
            for (const Slot& slot : old) {
                if (slot.type) Remember(slot.type, slot.isA);
            }
        }
        const std::size_t mask = slots.size() - 1;
        std::size_t i = Home(type, mask);
        while (slots[i].type) i = (i + 1) & mask;
        slots[i] = Slot{type, isA};
        ++used;
    }

    static inline std::vector<Slot> slots;
    static inline std::size_t used = 0;
};

}  // namespace detail
}  // namespace Eng
