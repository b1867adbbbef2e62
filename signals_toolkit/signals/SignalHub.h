#pragma once

#include "engine/core/TypeKey.h"
#include "signals_toolkit/signals/ABaseSignal.h"
#include "signals_toolkit/signals/SignalType.h"
#include "signals_toolkit/signals/detail/CowList.h"
#include "signals_toolkit/signals/detail/Lifeline.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace OrvikSignals {

// The registry of one context's signals, one instance per class, and a node of the tree along
// which dispatches are forwarded. A hub does not own its sub hubs: their contexts do, and a hub
// that dies leaves the tree, so no dispatch reaches it afterwards.
class SignalHub {
public:
    explicit SignalHub(std::string id);
    ~SignalHub();
    SignalHub(const SignalHub&) = delete;
    SignalHub& operator=(const SignalHub&) = delete;

    // The registered instance of S, registered first when missing.
    template <class S>
    S* Get() {
        static_assert(std::is_base_of_v<Api::ISignal, S>, "not a signal class");
        Api::ISignal* signal = Find(Eng::TypeKey::Of<S>());
        if (!signal) signal = Bind(SignalType::Of<S>());
        return static_cast<S*>(signal);
    }

    Api::ISignal* Bind(const SignalType& type);
    template <class S>
    Api::ISignal* Bind() {
        return Bind(SignalType::Of<S>());
    }

    // A new hub below this one; the caller's context owns it.
    [[nodiscard]] std::shared_ptr<SignalHub> CreateSub(std::string id);

    Api::ISignal* GetSignalByHash(std::string_view hash) const;

    // Dispatch of the same signal class here, as forwarding does; nothing when the class is
    // missing, marked to go to the parent, or takes other arguments.
    template <class... A>
    void DispatchToHash(std::string_view hash, const A&... args) {
        Api::ISignal* found = GetSignalByHash(hash);
        if (!found || found->dispatchToParent()) return;
        if (auto* signal = dynamic_cast<ASignal<A...>*>(found)) signal->Dispatch(args...);
    }

    // For signals without arguments; nothing when no registered signal has the hash.
    void OnToHash(std::string_view hash, const Handler<>& handler);
    void OnceToHash(std::string_view hash, const Handler<>& handler);
    void OffFromHash(std::string_view hash, const Handler<>& handler);

    const std::string& id() const { return _id; }
    SignalHub* parent() const { return _parent; }
    // The live sub hubs, in creation order.
    std::vector<SignalHub*> subs() const;
    bool propagateToSubs() const { return _propagateToSubs; }
    void propagateToSubs(bool value) { _propagateToSubs = value; }

private:
    template <class...>
    friend class ASignal;
    friend detail::Lifeline<SignalHub> detail::HubLifeline(SignalHub& hub);

    struct Slot {
        Eng::TypeKey key;
        Api::ISignal* signal = nullptr;
    };

    // Forwarding looks signals up by key in an open-addressed table, kept at most half full.
    Api::ISignal* Find(Eng::TypeKey key) const {
        if (_slots.empty()) return nullptr;
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t i = static_cast<std::size_t>(key.Hash()) & mask;; i = (i + 1) & mask) {
            const Slot& slot = _slots[i];
            if (slot.key == key) return slot.signal;
            if (!slot.signal) return nullptr;
        }
    }
    void Register(Eng::TypeKey key, Api::ISignal* signal);
    void DetachSub(const SignalHub& sub);

    template <class... Args>
    void Receive(Eng::TypeKey key, Param<Args>... args) {
        Api::ISignal* found = Find(key);
        if (!found) return;
        auto& signal = static_cast<ASignal<Args...>&>(*found);
        if (static_cast<const ABaseSignal<Args...>&>(signal)._dispatchToParent) return;
        signal.Dispatch(args...);
    }

    // Up to the parent when the signal is marked, then down to the sub hubs that exist now.
    // Handlers may destroy any hub on the way, this one included, so every step rechecks.
    template <class... Args>
    void Forward(const ASignal<Args...>& from, Param<Args>... args) {
        const auto& base = static_cast<const ABaseSignal<Args...>&>(from);
        const bool up = base._dispatchToParent && _parent;
        if (!up && (!_propagateToSubs || _subs.empty())) return;

        const Eng::TypeKey key = base._key;
        const std::string_view hash = key.IsValid() ? std::string_view{} : from.hash();
        const auto receive = [&](SignalHub& target) {
            if (key.IsValid()) {
                target.Receive<Args...>(key, args...);
            } else {
                target.DispatchToHash<Args...>(hash, args...);
            }
        };

        const detail::Lifeline<SignalHub> self = _life;
        if (up) {
            receive(*_parent);
            if (!self.get()) return;
        }
        if (!_propagateToSubs) return;
        const auto subs = _subs.PinItems();
        for (const auto& sub : subs) {
            if (SignalHub* target = sub.get()) receive(*target);
            if (!self.get()) return;
        }
    }

    std::string _id;
    SignalHub* _parent = nullptr;
    bool _propagateToSubs = true;
    detail::Lifeline<SignalHub> _life;
    detail::CowList<detail::Lifeline<SignalHub>> _subs;
    std::vector<std::unique_ptr<Api::ISignal>> _signals;
    std::vector<Slot> _slots;
};

}  // namespace OrvikSignals
