#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace Eng {

// The end of a subscription. Copies share it; Dispose() is idempotent and safe after the source
// has gone. A default one holds nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> onDispose)
        : _state(std::make_shared<State>(State{std::move(onDispose), false})) {}

    void Dispose() {
        if (!_state || _state->disposed) return;
        _state->disposed = true;
        auto onDispose = std::move(_state->onDispose);
        _state->onDispose = nullptr;
        if (onDispose) onDispose();
    }
    bool disposed() const { return !_state || _state->disposed; }

private:
    struct State {
        std::function<void()> onDispose;
        bool disposed;
    };
    std::shared_ptr<State> _state;
};

// Subscriptions that end together (a component's, a controller's).
class CompositeSubscription {
public:
    CompositeSubscription() = default;
    CompositeSubscription(const CompositeSubscription&) = delete;
    CompositeSubscription& operator=(const CompositeSubscription&) = delete;
    ~CompositeSubscription() { Dispose(); }

    void Add(Subscription subscription) { _items.push_back(std::move(subscription)); }
    void Dispose() {
        auto items = std::move(_items);
        _items.clear();
        for (auto& s : items) s.Dispose();
    }
    std::size_t size() const { return _items.size(); }

private:
    std::vector<Subscription> _items;
};

// A stream of values. Subscribing hands each value to the callback until the subscription is
// disposed or the stream ends (TakeWhile, TakeUntilDestroyed).
template <class T>
class Observable {
public:
    using OnNext = std::function<void(const T&)>;
    using SubscribeFn = std::function<Subscription(OnNext)>;

    Observable() = default;
    explicit Observable(SubscribeFn subscribe) : _subscribe(std::move(subscribe)) {}

    Subscription Subscribe(OnNext onNext) const { return _subscribe ? _subscribe(std::move(onNext)) : Subscription(); }
    // For streams whose values carry nothing worth reading.
    Subscription Subscribe(std::function<void()> onNext) const {
        return Subscribe(OnNext([f = std::move(onNext)](const T&) { f(); }));
    }

    // Only the values that pass.
    Observable Where(std::function<bool(const T&)> predicate) const {
        return Observable([source = *this, predicate = std::move(predicate)](OnNext onNext) {
            return source.Subscribe(OnNext([predicate, onNext = std::move(onNext)](const T& value) {
                if (predicate(value)) onNext(value);
            }));
        });
    }

    // Values while the predicate holds; the first value that fails it ends the stream unseen.
    Observable TakeWhile(std::function<bool(const T&)> predicate) const {
        return Ending([predicate = std::move(predicate)](const T& value) { return !predicate(value); });
    }
    // The same, with a predicate that needs no value (a flag of the subscriber).
    Observable TakeWhile(std::function<bool()> predicate) const {
        return Ending([predicate = std::move(predicate)](const T&) { return !predicate(); });
    }

    // Values until the object is destroyed: the stream ends before the first value that comes
    // after the destruction.
    Observable TakeUntilDestroyed(const Object* object) const {
        return Ending([ref = Ref<const Object>(object)](const T&) { return ref.Get() == nullptr; });
    }

private:
    // A stream that ends, disposing its source, before the first value for which `ends` holds.
    Observable Ending(std::function<bool(const T&)> ends) const {
        return Observable([source = *this, ends = std::move(ends)](OnNext onNext) {
            auto inner = std::make_shared<Subscription>();
            Subscription outer([inner] { inner->Dispose(); });
            *inner = source.Subscribe(OnNext([ends, outer, onNext = std::move(onNext)](const T& value) mutable {
                if (outer.disposed()) return;
                if (ends(value)) {
                    outer.Dispose();
                    return;
                }
                onNext(value);
            }));
            // The source may have ended it while subscribing.
            if (outer.disposed()) inner->Dispose();
            return outer;
        });
    }

    SubscribeFn _subscribe;
};

// A stream fed by hand. Each emission walks the subscribers present when it starts: one added
// meanwhile first hears the next value, one disposed before its turn hears nothing.
template <class T>
class Subject {
public:
    Subject() : _core(std::make_shared<Core>()) {}
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        if (_core->entries.empty()) return;
        auto core = _core;  // a subscriber may destroy this subject
        ++core->depth;
        const std::size_t count = core->entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The list keeps every entry while an emission runs: it is compacted only after.
            Entry& entry = *core->entries[i];
            if (entry.alive) entry.onNext(value);
        }
        if (--core->depth == 0 && core->dead > 0) core->Compact();
    }

    Subscription Subscribe(typename Observable<T>::OnNext onNext) {
        return Subscribe(_core, std::move(onNext));
    }
    Observable<T> AsObservable() const {
        return Observable<T>([weak = std::weak_ptr<Core>(_core)](typename Observable<T>::OnNext onNext) {
            auto core = weak.lock();
            return core ? Subscribe(core, std::move(onNext)) : Subscription();
        });
    }
    bool HasObservers() const {
        for (const auto& e : _core->entries) {
            if (e->alive) return true;
        }
        return false;
    }

private:
    struct Entry {
        typename Observable<T>::OnNext onNext;
        bool alive = true;
    };
    struct Core {
        std::vector<std::shared_ptr<Entry>> entries;
        int depth = 0;
        std::size_t dead = 0;
        void Compact() {
            std::erase_if(entries, [](const auto& e) { return !e->alive; });
            dead = 0;
        }
    };

    static Subscription Subscribe(const std::shared_ptr<Core>& core, typename Observable<T>::OnNext onNext) {
        auto entry = std::make_shared<Entry>(Entry{std::move(onNext), true});
        core->entries.push_back(entry);
        return Subscription([weak = std::weak_ptr<Core>(core), entry] {
            entry->alive = false;
            const auto c = weak.lock();
            // Mid-emission the handler may be the one running (ending itself, or ended from a
            // nested emission): the list keeps it until the compaction after the emission.
            if (c && c->depth > 0) {
                ++c->dead;
                return;
            }
            entry->onNext = nullptr;
            if (c) {
                ++c->dead;
                c->Compact();
            }
        });
    }

    std::shared_ptr<Core> _core;
};

// A value that tells its subscribers its current value at once, then every change.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() : _core(std::make_shared<Core>()) {}
    explicit ReactiveProperty(T value) : _core(std::make_shared<Core>()) { _core->value = std::move(value); }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return _core->value; }
    // Subscribers hear of it only when the value changes.
    void SetValue(T value) {
        if (_core->value == value) return;
        _core->value = std::move(value);
        auto core = _core;  // a subscriber may destroy this property
        core->changes.OnNext(core->value);
    }

    Subscription Subscribe(typename Observable<T>::OnNext onNext) { return Subscribe(_core, std::move(onNext)); }
    Observable<T> AsObservable() const {
        return Observable<T>([weak = std::weak_ptr<Core>(_core)](typename Observable<T>::OnNext onNext) {
            auto core = weak.lock();
            return core ? Subscribe(core, std::move(onNext)) : Subscription();
        });
    }

private:
    struct Core {
        T value{};
        Subject<T> changes;
    };
    static Subscription Subscribe(const std::shared_ptr<Core>& core, typename Observable<T>::OnNext onNext) {
        onNext(core->value);
        return core->changes.Subscribe(std::move(onNext));
    }

    std::shared_ptr<Core> _core;
};

}  // namespace Eng
