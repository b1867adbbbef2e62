/*
 * Keeps a signal's subscriptions in descending priority and gives out shared handles to them. On
 * and Once create a Callback and Insert places it; Emit then runs one subscription through its
 * conditions, handler and countdown. Handles reach their signal through a lifeline, so they may
 * outlive it. A subscription whose countdown hits zero is not removed on the spot: _hasSpent is
 * raised and RemoveSpent drops it later.
 */
#pragma once

#include "engine/core/TypeKey.h"
#include "signals_toolkit/signals/Api/ISignal.h"
#include "signals_toolkit/signals/Api/ISignalCallback.h"
#include "signals_toolkit/signals/Handler.h"
#include "signals_toolkit/signals/detail/CowList.h"
#include "signals_toolkit/signals/detail/Lifeline.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace OrvikSignals {

template <class... Args>
class ASignal;
class SignalType;

namespace detail {

inline constexpr const char* kHubSetTwice = "Hub can be set only once. From SignalHub.";
inline constexpr const char* kAlreadyContains = "Signal already contains this callback.";
inline constexpr const char* kDoesNotContain = "Signal does not contain this callback.";
inline constexpr const char* kForeignCallback = "This callback was made by another signal.";

// Full class name from run-time type information, computed once per class.
std::string_view ClassText(const std::type_info& type);
Lifeline<SignalHub> HubLifeline(SignalHub& hub);

}  // namespace detail

// The core of every signal: its ordered subscriptions and its place in a hub. Args are what
// its handlers take. Dispatching lives in ASignal.
template <class... Args>
class ABaseSignal : public Api::ISignal {
    // make_shared needs a public constructor, but outside code cannot name this private type. The
    // explicit constructor also rules out passing plain braces, so only the signal and its friends
    // create subscriptions.
    struct PassKey {
        explicit PassKey() = default;
    };

public:
    using HandlerType = Handler<Args...>;
    using BaseSignal = ABaseSignal;

    // One subscription, and the handle to it.
    class Callback final : public Api::ISignalCallback, public std::enable_shared_from_this<Callback> {
    public:
        Callback(PassKey, detail::Lifeline<ABaseSignal> signal, HandlerType handler, int countdown)
            : _countdown(countdown), _handler(std::move(handler)), _signal(std::move(signal)) {}

        const HandlerType& handler() const { return _handler; }

        int priority() const override { return _priority; }
        int countdown() const override { return _countdown; }
        bool IsAddedToSignal() const override { return _subscribed; }

        // Goes through the signal's own checks, so it throws if already subscribed. Once the
        // signal is gone it does nothing.
        void On() override {
            if (ABaseSignal* signal = _signal.get()) signal->On(Self());
        }
        void Once() override {
            if (ABaseSignal* signal = _signal.get()) signal->Once(Self());
        }
        void Off() override {
            if (ABaseSignal* signal = _signal.get()) signal->Off(Self());
        }

        // Conditions add up: the handler runs only when all of them are true. A blocked emission
        // does not use up the countdown.
        CallbackHandle When(Predicate predicate) override {
            Conditions().when.push_back(std::move(predicate));
            return Self();
        }
        // Early conditions are tested before the handler and can prevent that run; late ones are
        // tested after it, or after a run that was blocked. Within one list all must be true for
        // the subscription to be removed.
        CallbackHandle OffWhen(Predicate predicate, bool late) override {
            auto& list = late ? Conditions().offWhenLate : Conditions().offWhenEarly;
            list.push_back(std::move(predicate));
            return Self();
        }
        CallbackHandle Priority(int value) override {
            ABaseSignal* signal = _signal.get();
            if (signal && _subscribed) {
                // A live subscription has to move in the sorted list. One that is off only records
                // the value, which Insert uses when it is added again.
                signal->MoveToPriority(*this, value);
            } else {
                _priority = value;
            }
            return Self();
        }
        CallbackHandle Countdown(int value) override {
            SetCountdown(value);
            // The signal needs no null check here: its destructor clears _subscribed before
            // cutting the lifeline, so a subscribed callback has a living signal.
            if (value == 0 && _subscribed) _signal.get()->_hasSpent = true;
            return Self();
        }

    private:
        friend class ABaseSignal;
        friend class ASignal<Args...>;

        struct Guards {
            std::vector<Predicate> when;
            std::vector<Predicate> offWhenEarly;
            std::vector<Predicate> offWhenLate;
        };

        CallbackHandle Self() { return this->shared_from_this(); }
        // Guards are allocated on the first condition. Refresh then takes the subscription off the
        // plain path, so that the conditions are looked at.
        Guards& Conditions() {
            if (!_guards) {
                _guards = std::make_unique<Guards>();
                Refresh();
            }
            return *_guards;
        }

        // An empty list counts as true. That suits When, where no condition means no obstacle, but
        // the OffWhen lists must be tested for emptiness first.
        static bool AllTrue(const std::vector<Predicate>& predicates) {
            for (std::size_t i = 0; i < predicates.size(); ++i) {
                if (!predicates[i]()) return false;
            }
            return true;
        }

        // The steps of one emission. They reach the signal only through the lifeline, since a
        // handler may have destroyed it.
        void BeforeTryEmit() {
            // Without the emptiness test, a subscription that has only a When condition would
            // remove itself at its first emission. _guards must not be null here.
            if (_subscribed && !_guards->offWhenEarly.empty() && AllTrue(_guards->offWhenEarly)) RemoveFromSignal();
        }
        bool CanEmit() const { return _subscribed && (!_guards || AllTrue(_guards->when)) && _countdown != 0; }
        // A negative countdown means unlimited and is left alone. For Once, 1 drops to 0 after the
        // first run, which only flags the signal; CanEmit then refuses further runs until
        // RemoveSpent takes the entry out.
        void EmitEnd() {
            if (_countdown > 0) {
                SetCountdown(_countdown - 1);
                if (_countdown == 0) {
                    if (ABaseSignal* signal = _signal.get()) signal->_hasSpent = true;
                }
            }
        }
        void AfterTryEmit() {
            if (_subscribed && !_guards->offWhenLate.empty() && AllTrue(_guards->offWhenLate)) RemoveFromSignal();
        }
        void RemoveFromSignal() {
            if (ABaseSignal* signal = _signal.get()) signal->Remove(*this);
        }

        // _plain is derived from _subscribed, _countdown and _guards, so a change to any of them
        // must be followed by Refresh. Writing the field directly could let a dispatch skip the
        // checks.
        void SetSubscribed(bool value) {
            _subscribed = value;
            Refresh();
        }
        void SetCountdown(int value) {
            _countdown = value;
            Refresh();
        }
        // Plain: subscribed, unlimited and without conditions, so a dispatch just calls it.
        void Refresh() { _plain = _subscribed && !_guards && _countdown < 0; }

        // What a dispatch reads for every subscription comes first.
        bool _plain = false;
        bool _subscribed = false;
        // Runs left: negative is unlimited, 0 is spent, and a positive number drops by one after
        // each run.
        int _countdown;
        int _priority = 0;
        std::unique_ptr<Guards> _guards;
        HandlerType _handler;
        detail::Lifeline<ABaseSignal> _signal;
    };

    ABaseSignal(const ABaseSignal&) = delete;
    ABaseSignal& operator=(const ABaseSignal&) = delete;

    // Includes spent subscriptions that RemoveSpent has not yet dropped.
    int count() const { return static_cast<int>(_callbacks.size()); }

    bool Has(const HandlerType& handler) const { return Find(handler) != nullptr; }
    bool Has(const CallbackHandle& callback) const {
        const Callback* own = Mine(callback);
        return own && own->_subscribed;
    }
    CallbackHandle Get(const HandlerType& handler) const {
        const std::shared_ptr<Callback>* found = Find(handler);
        return found ? *found : nullptr;
    }

    CallbackHandle On(HandlerType handler) { return Subscribe(std::move(handler), -1); }
    // With single, an equal handler already present is returned as it is, keeping its own priority
    // and countdown, instead of being added twice.
    CallbackHandle On(HandlerType handler, bool single) {
        if (single) {
            if (CallbackHandle existing = Get(handler)) return existing;
        }
        return On(std::move(handler));
    }
    CallbackHandle On(bool isOn, HandlerType handler) { return isOn ? On(std::move(handler)) : Off(handler); }
    CallbackHandle On(bool isOn, HandlerType handler, bool single) {
        return isOn ? On(std::move(handler), single) : Off(handler);
    }
    // Accepts only handles made by this signal and throws for others, or if the handle is already
    // subscribed. Priority, conditions and countdown carry over from before, so a spent handle
    // comes back still spent.
    CallbackHandle On(const CallbackHandle& callback) {
        std::shared_ptr<Callback> own = Adopt(callback);
        if (own->_subscribed) throw std::logic_error(detail::kAlreadyContains);
        Insert(std::move(own));
        return callback;
    }

    CallbackHandle Once(HandlerType handler) { return Subscribe(std::move(handler), 1); }
    CallbackHandle Once(HandlerType handler, bool single) {
        if (single) {
            // The existing subscription may be an unlimited one from On; it is returned without
            // being limited to one run.
            if (CallbackHandle existing = Get(handler)) return existing;
        }
        return Once(std::move(handler));
    }
    CallbackHandle Once(bool isOn, HandlerType handler) { return isOn ? Once(std::move(handler)) : Off(handler); }
    CallbackHandle Once(bool isOn, HandlerType handler, bool single) {
        return isOn ? Once(std::move(handler), single) : Off(handler);
    }
    CallbackHandle Once(const CallbackHandle& callback) {
        On(callback);
        // Set after On, so a handle that On rejects keeps its countdown. Re-adding a spent handle
        // makes Insert raise _hasSpent first; RemoveSpent then finds no zero and leaves the list
        // alone.
        Mine(callback)->SetCountdown(1);
        return callback;
    }

    // Removes every subscription of an equal handler; returns the first of them, or null.
    CallbackHandle Off(const HandlerType& handler) {
        if (!Find(handler)) return nullptr;
        std::shared_ptr<Callback> first;
        _callbacks.RemoveIf([&](const std::shared_ptr<Callback>& callback) {
            if (!(callback->_handler == handler)) return false;
            if (!first) first = callback;
            callback->SetSubscribed(false);
            return true;
        });
        return first;
    }
    CallbackHandle Off(const CallbackHandle& callback) {
        // Also throws for null and for another signal's handle, whereas removing by handler
        // returns null when nothing matches.
        if (!Has(callback)) throw std::logic_error(detail::kDoesNotContain);
        Remove(*Mine(callback));
        return callback;
    }
    void OffAll() {
        // Marked one by one before clearing, so surviving handles report the truth and Emit skips
        // them if it still reaches one.
        for (const auto& callback : _callbacks) callback->SetSubscribed(false);
        _callbacks.Clear();
    }

    // The same operations for a member function of an object: On(this, &Listener::OnReady).
    template <class O, class M>
        requires std::is_constructible_v<HandlerType, O*, M>
    CallbackHandle On(O* target, M method, bool single = false) {
        return On(HandlerType(target, method), single);
    }
    template <class O, class M>
        requires std::is_constructible_v<HandlerType, O*, M>
    CallbackHandle On(bool isOn, O* target, M method, bool single = false) {
        return On(isOn, HandlerType(target, method), single);
    }
    template <class O, class M>
        requires std::is_constructible_v<HandlerType, O*, M>
    CallbackHandle Once(O* target, M method, bool single = false) {
        return Once(HandlerType(target, method), single);
    }
    template <class O, class M>
        requires std::is_constructible_v<HandlerType, O*, M>
    CallbackHandle Once(bool isOn, O* target, M method, bool single = false) {
        return Once(isOn, HandlerType(target, method), single);
    }
    template <class O, class M>
        requires std::is_constructible_v<HandlerType, O*, M>
    CallbackHandle Off(O* target, M method) {
        return Off(HandlerType(target, method));
    }
    template <class O, class M>
        requires std::is_constructible_v<HandlerType, O*, M>
    bool Has(O* target, M method) const {
        return Has(HandlerType(target, method));
    }
    template <class O, class M>
        requires std::is_constructible_v<HandlerType, O*, M>
    CallbackHandle Get(O* target, M method) const {
        return Get(HandlerType(target, method));
    }

    SignalHub* hub() const override { return _hub.get(); }
    void hub(SignalHub* value) override {
        // A living hub cannot be replaced, and passing null does not detach it.
        if (_hub) throw std::logic_error(detail::kHubSetTwice);
        if (value) _hub = detail::HubLifeline(*value);
    }
    bool dispatchToParent() const override { return _dispatchToParent; }
    void dispatchToParent(bool value) override { _dispatchToParent = value; }
    // From the run-time class, which a signal made by a hub and one standing alone share.
    std::string_view hash() const override {
        // Worked out on first request rather than in the constructor, where typeid would still
        // name the base class. The view points into ClassText's static cache.
        if (_hash.empty()) _hash = detail::ClassText(typeid(*this));
        return _hash;
    }

protected:
    ABaseSignal() = default;
    ~ABaseSignal() override {
        // Handles held elsewhere survive the signal. They are marked off first and then lose their
        // lifeline, so their later calls find no signal.
        for (const auto& callback : _callbacks) callback->SetSubscribed(false);
        _life.Cut();
    }

private:
    friend class ASignal<Args...>;
    friend class SignalHub;
    friend class SignalType;

    // One emission, reaching nothing but the subscription itself. The handler may change the
    // subscription, so the steps after it look again.
    static void Emit(Callback& callback, Param<Args>... args) {
        if (callback._plain) [[likely]] {
            callback._handler(args...);
            // The handler may have added a condition, set a countdown or unsubscribed itself; each
            // of these clears _plain and calls for the closing steps.
            if (!callback._plain) [[unlikely]] AfterRun(callback);
            return;
        }
        EmitChecked(callback, args...);
    }

    [[gnu::noinline]] static void EmitChecked(Callback& callback, Param<Args>... args) {
        if (!callback._subscribed) return;
        // An early OffWhen may unsubscribe here, which CanEmit then notices, so the handler does
        // not run.
        if (callback._guards) callback.BeforeTryEmit();
        if (callback.CanEmit()) {
            callback._handler(args...);
            AfterRun(callback);
        } else if (callback._guards) {
            // A blocked run still tests the late conditions, but leaves the countdown as it was.
            callback.AfterTryEmit();
        }
    }

    // Serves plain subscriptions that changed during their run too. If such a handler calls
    // Countdown(3) on itself, the current run already counts and 2 are left.
    [[gnu::noinline]] static void AfterRun(Callback& callback) {
        callback.EmitEnd();
        if (callback._guards) callback.AfterTryEmit();
    }

    // Returns the first match in priority order. The pointer refers into the list, so it must be
    // used before the list changes.
    const std::shared_ptr<Callback>* Find(const HandlerType& handler) const {
        for (const auto& callback : _callbacks) {
            if (callback->_handler == handler) return &callback;
        }
        return nullptr;
    }

    // Null for an empty handle, one of another signal type or one made by another signal. A match
    // says nothing about being subscribed; Has checks that as well.
    Callback* Mine(const CallbackHandle& handle) const {
        auto* callback = dynamic_cast<Callback*>(handle.get());
        return callback && callback->_signal.get() == this ? callback : nullptr;
    }

    std::shared_ptr<Callback> Adopt(const CallbackHandle& handle) const {
        if (!Mine(handle)) throw std::invalid_argument(detail::kForeignCallback);
        // The static cast is valid because Mine has already confirmed the type.
        return std::static_pointer_cast<Callback>(handle);
    }

    // Created with the first subscription, so a signal nobody listens to does not set one up.
    detail::Lifeline<ABaseSignal> Life() {
        if (!_life) _life = detail::Lifeline<ABaseSignal>(this);
        return _life;
    }

    CallbackHandle Subscribe(HandlerType handler, int countdown) {
        auto callback = std::make_shared<Callback>(PassKey{}, Life(), std::move(handler), countdown);
        Insert(callback);
        return callback;
    }

    // After every subscription of the same or a higher priority: what appending and a stable
    // sort by descending priority give.
    void Insert(std::shared_ptr<Callback> callback) {
        std::vector<std::shared_ptr<Callback>>& items = _callbacks.Edit();
        const int priority = callback->_priority;
        // Into priorities 5, 0, 0 a new 3 goes right after the 5, and a new 0 goes to the end.
        auto at = std::upper_bound(items.begin(), items.end(), priority,
                                   [](int p, const std::shared_ptr<Callback>& other) { return p > other->_priority; });
        Callback& added = **items.insert(at, std::move(callback));
        added.SetSubscribed(true);
        // A handle re-added with a countdown of 0 cannot run, so it is flagged for removal
        // straight away.
        if (added._countdown == 0) _hasSpent = true;
    }

    void Remove(Callback& callback) {
        // Marked before the list lets go, because the list may hold the last reference and the
        // object could be gone afterwards.
        callback.SetSubscribed(false);
        _callbacks.RemoveIf([&](const std::shared_ptr<Callback>& item) { return item.get() == &callback; });
    }

    // Where a stable re-sort puts the subscription: among those of its new priority, by its
    // previous place in the list.
    void MoveToPriority(Callback& callback, int priority) {
        // The callback must be in the list, which Priority ensures by testing _subscribed; the
        // search result is used unchecked.
        std::vector<std::shared_ptr<Callback>>& items = _callbacks.Edit();
        auto at = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.get() == &callback; });
        const std::size_t previous = static_cast<std::size_t>(at - items.begin());
        // Moving the pointer out keeps the subscription alive while its slot is erased.
        std::shared_ptr<Callback> moving = std::move(*at);
        items.erase(at);
        moving->_priority = priority;
        auto low = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item->_priority <= priority; });
        auto high = std::find_if(low, items.end(), [&](const auto& item) { return item->_priority < priority; });
        // Low and high bound the group with the new priority. In A5 B0 C0 D0, raising C to 5 gives
        // previous 2 and bounds 0 and 1, so it lands at 1: A C B D. Lowering A to 0 instead gives
        // bounds 0 and 3 and it stays first.
        const std::size_t place = std::clamp(previous, static_cast<std::size_t>(low - items.begin()),
                                             static_cast<std::size_t>(high - items.begin()));
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(place), std::move(moving));
    }

    void RemoveSpent() {
        // The flag is only a hint, since a countdown may have been raised again after it was set;
        // hence the search before the list is edited.
        _hasSpent = false;
        const bool any = std::any_of(_callbacks.begin(), _callbacks.end(),
                                     [](const auto& callback) { return callback->_countdown == 0; });
        if (!any) return;
        _callbacks.RemoveIf([](const std::shared_ptr<Callback>& callback) {
            if (callback->_countdown != 0) return false;
            callback->SetSubscribed(false);
            return true;
        });
    }

    // Sorted by descending priority at all times; Insert and MoveToPriority rely on that order to
    // find their place.
    detail::CowList<std::shared_ptr<Callback>> _callbacks;
    detail::Lifeline<ABaseSignal> _life;
    detail::Lifeline<SignalHub> _hub;
    Eng::TypeKey _key;  // set by the hub that made it, for forwarding
    mutable std::string_view _hash;
    bool _dispatchToParent = false;
    bool _hasSpent = false;
};

}  // namespace OrvikSignals
