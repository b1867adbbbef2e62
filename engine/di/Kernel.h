#pragma once

#include <cstdint>

#include "engine/scene/Ref.h"
#include <type_traits>
#include <vector>

namespace Eng::Di {

// The four steps a context runs its objects through.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// One context's run of its objects: Initialize once in ascending execution order (equal orders in
// registration order), Tick every frame, FixedTick every physics step, Dispose once in reverse.
// An exception thrown by one object is logged and the others still run. An engine object (a
// component) leaves the kernel by itself when it is destroyed.
class Kernel {
public:
    Kernel() = default;
    Kernel(const Kernel&) = delete;
    Kernel& operator=(const Kernel&) = delete;

    // An object added after Initialize ran is initialised at once; one added twice is kept once.
    void AddInitializable(IInitializable* object, int order = 0);
    void AddTickable(ITickable* object, int order = 0);
    void AddFixedTickable(IFixedTickable* object, int order = 0);
    void AddDisposable(IDisposable* object, int order = 0);

    // Adds the object to every list whose interface it implements.
    template <class T>
    void Add(T* object, int order = 0) {
        if constexpr (std::is_base_of_v<IInitializable, T>) AddInitializable(object, order);
        if constexpr (std::is_base_of_v<ITickable, T>) AddTickable(object, order);
        if constexpr (std::is_base_of_v<IFixedTickable, T>) AddFixedTickable(object, order);
        if constexpr (std::is_base_of_v<IDisposable, T>) AddDisposable(object, order);
    }

    // Takes an object out of the per-frame lists (it is going away before its context).
    void RemoveTickable(ITickable* object);
    void RemoveFixedTickable(IFixedTickable* object);
    void RemoveDisposable(IDisposable* object);

    void Initialize();
    // Inline: most kernels have nothing to tick, and frames ask every one of them.
    void Tick() {
        if (HasTickables()) TickAll();
    }
    void FixedTick() {
        if (HasFixedTickables()) FixedTickAll();
    }
    void Dispose();

    bool IsInitialized() const { return _initialized; }
    bool IsDisposed() const { return _disposed; }
    bool HasTickables() const { return _initialized && !_disposed && !_tickables.empty(); }
    bool HasFixedTickables() const { return _initialized && !_disposed && !_fixedTickables.empty(); }
    // Whether any fixed tickable was ever added and is still listed, started or not.
    bool ListsFixedTickables() const { return !_fixedTickables.empty(); }
    // Grows with every change to any kernel's lists or state: while it stays, every kernel's
    // Has...() answers as before.
    static std::uint64_t changeVersion() { return s_changeVersion; }

private:
    void TickAll();
    void FixedTickAll();

    struct Entry {
        void* object;
        int order;
        Ref<Object> life;  // set for engine objects
        bool guarded = false;
        bool Alive() const { return object && (!guarded || life); }
    };
    // Sorted by order; equal orders keep insertion order. Removal during a pass leaves a hole.
    class List {
    public:
        bool Insert(void* object, int order, Object* engineObject);
        void Remove(void* object);
        template <class F>
        void ForEach(F&& f);
        template <class F>
        void ForEachReverse(F&& f);
        void Clear() {
            Changed();
            _entries.clear();
            _pending.clear();
        }
        bool empty() const { return _entries.empty() && _pending.empty(); }

    private:
        // Most passes leave nothing to settle: only then is it worth a call.
        void SettleIfNeeded() {
            if (_holes || !_pending.empty()) Settle();
        }
        void Settle();
        std::vector<Entry> _entries;
        std::vector<Entry> _pending;
        int _iterating = 0;
        bool _holes = false;
    };

    static void Changed() { ++s_changeVersion; }
    static inline std::uint64_t s_changeVersion = 1;

    List _initializables;
    List _tickables;
    List _fixedTickables;
    List _disposables;
    bool _initialized = false;
    bool _disposed = false;
};

}  // namespace Eng::Di
