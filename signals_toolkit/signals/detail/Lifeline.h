#pragma once

#include <utility>

namespace OrvikSignals::detail {

// A shared note of whether its owner still exists. The owner cuts it when it dies; whoever
// keeps a copy (a handle, a running dispatch, a parent hub) can then tell without touching
// freed memory. Main thread only, so the count is plain.
template <class Owner>
class Lifeline {
    struct Node {
        Owner* owner;
        int refs;
    };

public:
    Lifeline() = default;
    explicit Lifeline(Owner* owner) : _node(new Node{owner, 1}) {}
    Lifeline(const Lifeline& other) : _node(other._node) {
        if (_node) ++_node->refs;
    }
    Lifeline(Lifeline&& other) noexcept : _node(std::exchange(other._node, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(_node, other._node);
        return *this;
    }
    ~Lifeline() {
        if (_node && --_node->refs == 0) delete _node;
    }

    explicit operator bool() const { return _node != nullptr; }
    // The owner, or null once it is gone.
    Owner* get() const { return _node ? _node->owner : nullptr; }
    void Cut() {
        if (_node) _node->owner = nullptr;
    }
    bool SameAs(const Lifeline& other) const { return _node == other._node; }

private:
    Node* _node = nullptr;
};

}  // namespace OrvikSignals::detail
