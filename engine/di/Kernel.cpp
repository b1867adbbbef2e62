/*
 * Keeps one list per interface, sorted by order, and walks it for start-up, ticking or disposal.
 * Pointers are stored as void* and cast back to the interface they were added under. While a list
 * is being walked, additions wait in _pending and removals only blank their entry; the outermost
 * walk then settles both. Changes to lists and state raise a shared version, by which KernelRunner
 * knows that its cached contexts are stale.
 */
#include "engine/di/Kernel.h"

#include "engine/core/Debug.h"
#include "engine/di/detail/KernelRunner.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <exception>

namespace Eng::Di {
namespace {

template <class F>
void Guarded(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

}  // namespace

bool Kernel::List::Insert(void* object, int order, Object* engineObject) {
    // A dead entry doesn't count as a duplicate, since a new object may reuse the address of a
    // destroyed one.
    auto same = [object](const Entry& e) { return e.object == object && e.Alive(); };
    if (std::any_of(_entries.begin(), _entries.end(), same) || std::any_of(_pending.begin(), _pending.end(), same))
        return false;
    Changed();
    if (_iterating > 0) {
        // Merged after the pass, so the pass never revisits an entry.
        _pending.push_back({object, order, engineObject, engineObject != nullptr});
        return true;
    }
    // The first entry with a greater order: adding order 0 to orders 0, 0, 5 gives index 2, after
    // its equals.
    auto at = std::upper_bound(_entries.begin(), _entries.end(), order,
                               [](int o, const Entry& e) { return o < e.order; });
    _entries.insert(at, {object, order, engineObject, engineObject != nullptr});
    return true;
}

void Kernel::List::Remove(void* object) {
    for (auto& e : _entries)
        if (e.object == object) {
            // Erasing here would shift later entries under a running pass and make it skip one.
            e.object = nullptr;
            _holes = true;
        }
    std::erase_if(_pending, [object](const Entry& e) { return e.object == object; });
    if (_iterating == 0) Settle();
}

void Kernel::List::Settle() {
    Changed();
    if (_holes) {
        std::erase_if(_entries, [](const Entry& e) { return !e.Alive(); });
        _holes = false;
    }
    if (!_pending.empty()) {
        auto pending = std::move(_pending);
        _pending.clear();
        // Entries merge in the order they were added, so equal orders stay stable; one destroyed
        // while waiting is dropped.
        for (const auto& e : pending)
            if (e.Alive()) {
                auto at = std::upper_bound(_entries.begin(), _entries.end(), e.order,
                                           [](int o, const Entry& x) { return o < x.order; });
                _entries.insert(at, e);
            }
    }
}

template <class F>
void Kernel::List::ForEach(F&& f) {
    ++_iterating;
    // The size is read again at each step because a callback may call Dispose, which clears the
    // list and so ends this loop.
    for (std::size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i].Alive())
            Guarded([&, o = _entries[i].object] { f(o); });
        else
            _holes = true;
    if (--_iterating == 0) SettleIfNeeded();
}

template <class F>
void Kernel::List::ForEachReverse(F&& f) {
    ++_iterating;
    for (std::size_t i = _entries.size(); i-- > 0;)
        if (_entries[i].Alive())
            Guarded([&, o = _entries[i].object] { f(o); });
        else
            _holes = true;
    if (--_iterating == 0) SettleIfNeeded();
}

void Kernel::AddInitializable(IInitializable* object, int order) {
    if (!object || _disposed) return;
    // This also covers objects added from another object's Initialize: they land in _pending,
    // which the running pass doesn't visit. A refused duplicate isn't initialised twice.
    if (_initialized) {
        // Missed the start-up pass: initialise now rather than never.
        if (_initializables.Insert(object, order, dynamic_cast<Object*>(object))) Guarded([&] { object->Initialize(); });
        return;
    }
    _initializables.Insert(object, order, dynamic_cast<Object*>(object));
}

void Kernel::AddTickable(ITickable* object, int order) {
    if (object && !_disposed) _tickables.Insert(object, order, dynamic_cast<Object*>(object));
}

void Kernel::AddFixedTickable(IFixedTickable* object, int order) {
    if (object && !_disposed && _fixedTickables.Insert(object, order, dynamic_cast<Object*>(object)))
        detail::KernelRunner::Get().FixedTickableAdded();
}

void Kernel::AddDisposable(IDisposable* object, int order) {
    if (object && !_disposed) _disposables.Insert(object, order, dynamic_cast<Object*>(object));
}

void Kernel::RemoveTickable(ITickable* object) { _tickables.Remove(object); }
void Kernel::RemoveFixedTickable(IFixedTickable* object) { _fixedTickables.Remove(object); }
void Kernel::RemoveDisposable(IDisposable* object) { _disposables.Remove(object); }

void Kernel::Initialize() {
    if (_initialized || _disposed) return;
    // Set before the pass, so a nested call returns and objects added meanwhile are initialised at
    // once.
    _initialized = true;
    Changed();
    _initializables.ForEach([](void* o) { static_cast<IInitializable*>(o)->Initialize(); });
}

void Kernel::TickAll() {
    _tickables.ForEach([](void* o) { static_cast<ITickable*>(o)->Tick(); });
}

void Kernel::FixedTickAll() {
    _fixedTickables.ForEach([](void* o) { static_cast<IFixedTickable*>(o)->FixedTick(); });
}

void Kernel::Dispose() {
    if (_disposed) return;
    // Set first, so that a Dispose callback can neither start a second disposal nor add objects.
    _disposed = true;
    Changed();
    _tickables.Clear();
    _fixedTickables.Clear();
    _initializables.Clear();
    // Orders -1, 0, 5 are disposed as 5, 0, -1. This runs even if Initialize never did.
    _disposables.ForEachReverse([](void* o) { static_cast<IDisposable*>(o)->Dispose(); });
    _disposables.Clear();
}

}  // namespace Eng::Di
