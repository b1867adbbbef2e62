/*
 * Maps a contract type to its bindings by hashing the key to a home slot and stepping forward,
 * with wrap-around, until the key or an empty slot turns up. An invalid key marks an empty slot,
 * so only valid keys may be added. At least half of the slots stay empty, which keeps searches
 * short and guarantees that they end.
 */
#pragma once

#include "engine/core/TypeKey.h"

#include <cstdint>
#include <vector>

namespace Eng::Di::detail {

struct Binding;

// Bindings by contract type: an open-addressing table, since every request starts with a look-up
// here (usually one binding per contract, kept inline).
class TypeIndex {
public:
    struct Ref {
        Binding* binding;
        std::uint32_t contract;
    };

    class Refs {
    public:
        std::size_t size() const { return _count; }
        // There is no range check: index 0 is the inline entry, index 3 is _more[2].
        Ref operator[](std::size_t i) const { return i == 0 ? _first : _more[i - 1]; }
        void push_back(Ref ref) {
            if (_count++ == 0)
                _first = ref;
            else
                _more.push_back(ref);
        }

    private:
        Ref _first{};
        std::vector<Ref> _more;
        std::size_t _count = 0;
    };

    // Valid until the next Add.
    const Refs* Find(TypeKey key) const {
        if (_slots.empty()) return nullptr;
        for (std::size_t i = Home(key);; i = (i + 1) & _mask) {
            const Slot& s = _slots[i];
            if (s.key == key) return &s.refs;
            if (!s.key.IsValid()) return nullptr;
        }
    }

    void Add(TypeKey key, Ref ref) {
        // With 64 slots, 32 keys fit; the next Add sees 66 > 64 and doubles the table first, even
        // if its key is already present.
        if ((_count + 1) * 2 > _slots.size()) Grow();
        std::size_t i = Home(key);
        while (_slots[i].key.IsValid() && !(_slots[i].key == key)) i = (i + 1) & _mask;
        if (!_slots[i].key.IsValid()) {
            _slots[i].key = key;
            ++_count;
        }
        _slots[i].refs.push_back(ref);
    }

    void Clear() {
        _slots.clear();
        _count = 0;
        _mask = 0;
    }

private:
    struct Slot {
        TypeKey key;
        Refs refs;
    };

    std::size_t Home(TypeKey key) const {
        return static_cast<std::size_t>((key.Hash() * 0x9E3779B97F4A7C15ull) >> 32) & _mask;
    }

    void Grow() {
        std::vector<Slot> old = std::move(_slots);
        const std::size_t capacity = old.empty() ? 64 : old.size() * 2;
        _slots = std::vector<Slot>(capacity);
        // The mask works only because the capacity is a power of two.
        _mask = capacity - 1;
        _count = 0;
        // Home slots depend on the mask, so each used slot is placed anew.
        for (Slot& s : old) {
            if (!s.key.IsValid()) continue;
            std::size_t i = Home(s.key);
            while (_slots[i].key.IsValid()) i = (i + 1) & _mask;
            _slots[i] = std::move(s);
            ++_count;
        }
    }

    std::vector<Slot> _slots;
    std::size_t _count = 0;
    std::size_t _mask = 0;
};

}  // namespace Eng::Di::detail
