/*
 * Keeps one instance per signal class, found by type key or by hash text, and links hubs into a
 * tree. Bind creates a signal, stores its ownership in _signals, then indexes the raw pointer in
 * _slots for lookups by key. Lifelines let a running dispatch notice that a handler destroyed a
 * hub.
 */
#include "signals_toolkit/signals/SignalHub.h"

#include "engine/core/Debug.h"

#include <utility>

namespace OrvikSignals {

namespace detail {
Lifeline<SignalHub> HubLifeline(SignalHub& hub) { return hub._life; }
}  // namespace detail

SignalHub::SignalHub(std::string id) : _id(std::move(id)), _life(this) {}

SignalHub::~SignalHub() {
    // Cut comes first so a Forward still running here stops; DetachSub still finds the entry
    // because SameAs compares nodes, not owners.
    _life.Cut();
    if (_parent) _parent->DetachSub(*this);
    for (const auto& sub : _subs) {
        if (SignalHub* child = sub.get()) child->_parent = nullptr;
    }
    _subs.Clear();
}

Api::ISignal* SignalHub::Bind(const SignalType& type) {
    if (Api::ISignal* existing = Find(type._key)) {
        Eng::Debug::LogError("Signal already registered for type " + std::string(type._key.Name()));
        return existing;
    }
    std::unique_ptr<Api::ISignal> signal = type._create();
    signal->hub(this);
    Api::ISignal* registered = signal.get();
    _signals.push_back(std::move(signal));
    Register(type._key, registered);
    return registered;
}

void SignalHub::Register(Eng::TypeKey key, Api::ISignal* signal) {
    // Bind has already added the new signal, so the ninth gives 18 > 16 and the table grows to 32.
    // The recursive calls then compare 18 with 32 and cannot grow it again.
    if (_signals.size() * 2 > _slots.size()) {
        std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(_slots.empty() ? 16 : _slots.size() * 2));
        for (const Slot& slot : old) {
            if (slot.signal) Register(slot.key, slot.signal);
        }
    }
    const std::size_t mask = _slots.size() - 1;
    std::size_t i = static_cast<std::size_t>(key.Hash()) & mask;
    while (_slots[i].signal) i = (i + 1) & mask;
    _slots[i] = Slot{key, signal};
}

std::shared_ptr<SignalHub> SignalHub::CreateSub(std::string id) {
    auto sub = std::make_shared<SignalHub>(std::move(id));
    sub->_parent = this;
    // The list holds a lifeline, not ownership. Edit copies a pinned list, so a dispatch already
    // walking it skips this sub.
    _subs.Edit().push_back(sub->_life);
    return sub;
}

void SignalHub::DetachSub(const SignalHub& sub) {
    _subs.RemoveIf([&](const detail::Lifeline<SignalHub>& item) { return item.SameAs(sub._life); });
}

std::vector<SignalHub*> SignalHub::subs() const {
    std::vector<SignalHub*> live;
    for (const auto& sub : _subs) {
        if (SignalHub* hub = sub.get()) live.push_back(hub);
    }
    return live;
}

Api::ISignal* SignalHub::GetSignalByHash(std::string_view hash) const {
    for (const auto& signal : _signals) {
        if (signal->hash() == hash) return signal.get();
    }
    return nullptr;
}

void SignalHub::OnToHash(std::string_view hash, const Handler<>& handler) {
    // An unknown hash and a signal with arguments both give null here, so neither subscribes.
    if (auto* signal = dynamic_cast<ABaseSignal<>*>(GetSignalByHash(hash))) signal->On(handler);
}

void SignalHub::OnceToHash(std::string_view hash, const Handler<>& handler) {
    if (auto* signal = dynamic_cast<ABaseSignal<>*>(GetSignalByHash(hash))) signal->Once(handler);
}

void SignalHub::OffFromHash(std::string_view hash, const Handler<>& handler) {
    if (auto* signal = dynamic_cast<ABaseSignal<>*>(GetSignalByHash(hash))) signal->Off(handler);
}

}  // namespace OrvikSignals
