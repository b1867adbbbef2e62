/*
 * Walks a transform's direct children lazily, without building a list. An iterator holds only a
 * pointer to its range and a child index, and reads the child count and names afresh as it moves.
 * The range must therefore outlive its iterators, and the parent must outlive both.
 */
#pragma once

#include "engine/scene/Transform.h"

#include <string>

namespace OrvikCore::Tools {

// The direct children of a transform whose name matches, found one by one while iterating.
class ChildrenNamed {
public:
    ChildrenNamed(const Eng::Transform& parent, std::string name, bool contains)
        : _parent(&parent), _name(std::move(name)), _contains(contains) {}

    class iterator {
    public:
        using value_type = Eng::Transform*;
        using difference_type = std::ptrdiff_t;
        // A default iterator has no owner and so counts as finished; end() returns it as the
        // sentinel.
        iterator() = default;
        iterator(const ChildrenNamed* owner, int index) : _owner(owner), _index(index) { Skip(); }
        Eng::Transform* operator*() const { return _owner->_parent->GetChild(_index); }
        iterator& operator++() {
            ++_index;
            Skip();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        // Finished iterators are equal whatever their index or owner, which lets a range that has
        // run out match end().
        friend bool operator==(const iterator& a, const iterator& b) { return a.AtEnd() == b.AtEnd() && (a.AtEnd() || a._index == b._index); }

    private:
        bool AtEnd() const { return !_owner || _index >= _owner->_parent->childCount(); }
        // Leaves the index on a match or at the end, so dereferencing needs no test of its own.
        // With children A, B, A and the name A, it stops at 0, 2 and then 3, the end.
        void Skip() {
            while (!AtEnd() && !_owner->Matches(*_owner->_parent->GetChild(_index))) ++_index;
        }
        const ChildrenNamed* _owner = nullptr;
        int _index = 0;
    };

    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(); }

private:
    bool Matches(const Eng::Transform& child) const {
        const std::string& n = child.name();
        // An empty name matches every child in contains mode, but only unnamed children otherwise.
        return _contains ? n.find(_name) != std::string::npos : n == _name;
    }
    const Eng::Transform* _parent;
    std::string _name;
    bool _contains;
};

}  // namespace OrvikCore::Tools
