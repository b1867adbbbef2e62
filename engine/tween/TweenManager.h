#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenCore.h"

namespace Eng::detail {

// Owns every root tween, steps them, and finds them by id, target or link. One per process, like
// the frame loop's clocks.
class TweenManager {
public:
    static TweenManager& Instance();

    template <class T, class... Args>
    T* Create(Args&&... args) {
        auto tween = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = tween.get();
        Register(std::move(tween));
        return raw;
    }

    // The tween behind a handle, or null once it has died.
    TweenCore* Resolve(std::uint32_t slot, std::uint32_t generation) const {
        return slot < _slots.size() && _slots[slot].generation == generation ? _slots[slot].core : nullptr;
    }
    std::uint32_t GenerationOf(std::uint32_t slot) const { return _slots[slot].generation; }

    // Kills a root tween: it stops where it is, never completes, and its handles read dead.
    void Kill(TweenCore* root);
    void KillRootOf(TweenCore* tween) { Kill(tween->Root()); }
    // Root tweens whose id or target is `key`; returns how many died.
    int Kill(const TweenId& key);
    bool IsTweening(const TweenId& key) const;
    void KillAll();

    // Steps the root tweens of one update type; tweens created meanwhile wait for the next step.
    void Update(UpdateType type, double deltaTime, double unscaledDeltaTime);

    // Moves a root tween into a sequence. False (logged) when it cannot go there.
    bool Nest(SequenceCore* sequence, TweenCore* tween, double at);
    // Call after a root's id or target changed.
    void Reindex(TweenCore* tween);
    // Ties a root tween to a scene object's life (null unties it).
    void SetLink(TweenCore* tween, SceneObject* object, LinkBehaviour behaviour);
    // A scene object is being destroyed: its linked tweens and the tweens of its components die.
    void OnObjectDestroyed(SceneObject& object);

    void SetCapacity(int tweeners, int sequences);
    int tweenersCapacity() const { return _tweenersCapacity; }
    int sequencesCapacity() const { return _sequencesCapacity; }
    Ease defaultEase() const { return _defaultEase; }
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }
    // Root tweens alive now (nested ones are part of their sequence).
    int activeCount() const { return _alive; }
    // Plugged into every new engine; drops what an earlier engine left.
    static EngineSystem& SystemForNewEngine();

private:
    struct Slot {
        TweenCore* core = nullptr;
        std::uint32_t generation = 1;
    };
    struct PointerHash {
        std::size_t operator()(const void* p) const noexcept { return std::hash<const void*>{}(p); }
    };

    // Plugs the tween step into the running engine's frame, after LateUpdate.
    class System final : public EngineSystem {
    public:
        void AfterLateUpdate() override;
        void OnObjectDestroyed(SceneObject& object) override;
    };

    TweenManager();
    void Register(std::unique_ptr<TweenCore> tween);
    void DiscardAll();
    bool LinkHolds(const TweenCore* tween) const;
    void Unlink(TweenCore* tween);
    void KillByTarget(const void* target);
    void AssignSlots(TweenCore* tween);
    void RetireSlots(TweenCore* tween, bool release);
    void Index(TweenCore* tween);
    void Unindex(TweenCore* tween);
    void Compact();

    std::vector<std::unique_ptr<TweenCore>> _roots;
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::unordered_map<TweenId, std::vector<TweenCore*>> _byId;
    std::unordered_map<const void*, std::vector<TweenCore*>, PointerHash> _byTarget;
    std::unordered_map<const void*, std::vector<TweenCore*>, PointerHash> _byLink;
    System _system;
    std::size_t _garbage = 0;  // dead or moved entries in _roots
    int _depth = 0;            // updates under way (callbacks may start more)
    int _alive = 0;
    int _tweenersCapacity = 0;
    int _sequencesCapacity = 0;
    Ease _defaultEase = Ease::OutQuad;
};

}  // namespace Eng::detail
