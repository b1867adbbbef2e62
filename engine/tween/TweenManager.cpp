/*
 * Keeps the root tweens in one list and creates, steps, finds, nests and kills them there. A new
 * tween gets a handle slot and entries in the id and target maps; an update then walks the list by
 * position. A kill only marks the tween and takes it out of the maps, while its list entry and
 * memory stay until Compact removes them. Nesting moves ownership to a sequence and leaves an
 * empty entry behind. The maps and slots hold plain pointers to what the list owns, so they must
 * let go of a tween before it is destroyed.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

namespace Eng::detail {

namespace {

// Settings of the library as the game configures it at start; room grows past them when needed.
constexpr int kDefaultTweeners = 200;
constexpr int kDefaultSequences = 50;

// Keeps the order of the remaining entries; a tween that is not in the list changes nothing.
void EraseOne(std::vector<TweenCore*>& list, TweenCore* tween) {
    const auto it = std::find(list.begin(), list.end(), tween);
    if (it != list.end()) list.erase(it);
}

}  // namespace

TweenManager& TweenManager::Instance() {
    static TweenManager instance;
    return instance;
}

TweenManager::TweenManager() {
    _slots.emplace_back();  // slot 0 stays empty: default handles point nowhere
    SetCapacity(kDefaultTweeners, kDefaultSequences);
}

// Negative numbers count as 0. The numbers limit nothing, as the containers grow past them. With
// the defaults of 200 and 50 there is room for 250 roots and 251 slots, the extra one for the
// empty slot 0.
void TweenManager::SetCapacity(int tweeners, int sequences) {
    _tweenersCapacity = std::max(0, tweeners);
    _sequencesCapacity = std::max(0, sequences);
    const std::size_t total = static_cast<std::size_t>(_tweenersCapacity) + _sequencesCapacity;
    _roots.reserve(total);
    _slots.reserve(total + 1);
    _freeSlots.reserve(total);
    _byId.reserve(total);
    _byTarget.reserve(total);
}

void TweenManager::System::AfterLateUpdate() {
    TweenManager::Instance().Update(UpdateType::Normal, Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenManager::System::OnObjectDestroyed(SceneObject& object) {
    TweenManager::Instance().OnObjectDestroyed(object);
}

// Tweens live in the frame of the engine that runs when they are made. What an engine that has
// gone left behind is dropped without callbacks when the next one starts: they would reach into a
// torn-down world.
EngineSystem& TweenManager::SystemForNewEngine() {
    TweenManager& manager = Instance();
    manager.DiscardAll();
    return manager._system;
}

namespace {
// The comma expression makes the call run during static initialisation and stores true.
const bool registered = (Engine::AddSystemToEveryEngine(&TweenManager::SystemForNewEngine, 0), true);
}  // namespace

void TweenManager::DiscardAll() {
    for (auto& root : _roots) {
        if (!root || root->killed) continue;
        root->killed = true;
        // The slots keep their pointers here: Compact releases them later and recognises them by
        // that pointer.
        RetireSlots(root.get(), false);
        ++_garbage;
        --_alive;
    }
    _byId.clear();
    _byTarget.clear();
    _byLink.clear();
    if (_depth == 0) Compact();
}

void TweenManager::Register(std::unique_ptr<TweenCore> tween) {
    TweenCore* raw = tween.get();
    // The default is copied at creation, so changing it later leaves this tween alone. Sequences
    // keep the ease they were built with.
    if (!raw->isSequence) raw->ease = _defaultEase;
    AssignSlots(raw);
    raw->rootIndex = _roots.size();
    _roots.push_back(std::move(tween));
    ++_alive;
    Index(raw);
}

void TweenManager::AssignSlots(TweenCore* tween) {
    std::uint32_t slot;
    if (!_freeSlots.empty()) {
        // A reused slot carries its generation on instead of starting at 1 again, so handles to
        // its former tween do not match the new one.
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    _slots[slot].core = tween;
    tween->slot = slot;
}

// Handles of the tween and of everything nested in it read dead from now on; with `release` the
// slots are reused too.
void TweenManager::RetireSlots(TweenCore* tween, bool release) {
    Slot& slot = _slots[tween->slot];
    // A tween retires only a slot that still points at it. A killed root comes through twice, at
    // its kill and in Compact, so generation 1 becomes 2 and then 3. After the release the pointer
    // no longer matches, which keeps the slot from entering the free list twice.
    if (slot.core == tween) {
        ++slot.generation;
        if (release) {
            slot.core = nullptr;
            _freeSlots.push_back(tween->slot);
        }
    }
    if (tween->isSequence) {
        for (const auto& item : static_cast<SequenceCore*>(tween)->items()) {
            if (item.tween) RetireSlots(item.tween.get(), release);
        }
    }
}

void TweenManager::Index(TweenCore* tween) {
    if (tween->killed || tween->parent) return;
    // The keys are copied because id and target may change before Reindex runs, and Unindex must
    // look under the old ones.
    tween->indexedId = tween->id;
    tween->indexedTarget = tween->target;
    if (tween->indexedId) _byId[tween->indexedId].push_back(tween);
    if (tween->indexedTarget) _byTarget[tween->indexedTarget].push_back(tween);
}

void TweenManager::Unindex(TweenCore* tween) {
    if (tween->indexedId) {
        if (const auto it = _byId.find(tween->indexedId); it != _byId.end()) {
            EraseOne(it->second, tween);
            // An empty list must not stay behind, since IsTweening takes the mere presence of a
            // key as a yes.
            if (it->second.empty()) _byId.erase(it);
        }
        tween->indexedId = {};
    }
    if (tween->indexedTarget) {
        if (const auto it = _byTarget.find(tween->indexedTarget); it != _byTarget.end()) {
            EraseOne(it->second, tween);
            if (it->second.empty()) _byTarget.erase(it);
        }
        tween->indexedTarget = nullptr;
    }
}

void TweenManager::Reindex(TweenCore* tween) {
    Unindex(tween);
    Index(tween);
}

// Awaiting routines of nested tweens end with their sequence.
static void NotifyNested(TweenCore* tween) {
    tween->NotifyFinished();
    if (!tween->isSequence) return;
    for (const auto& item : static_cast<SequenceCore*>(tween)->items()) {
        if (item.tween) NotifyNested(item.tween.get());
    }
}

void TweenManager::SetLink(TweenCore* tween, SceneObject* object, LinkBehaviour behaviour) {
    // The old link goes first, so a tween is in one link list at most, and a null object simply
    // unties it.
    Unlink(tween);
    if (!object || tween->parent || tween->killed) return;
    tween->link = object;
    tween->linkKey = object;
    tween->linkBehaviour = behaviour;
    _byLink[object].push_back(tween);
}

void TweenManager::Unlink(TweenCore* tween) {
    tween->link = nullptr;
    if (!tween->linkKey) return;
    if (const auto it = _byLink.find(tween->linkKey); it != _byLink.end()) {
        EraseOne(it->second, tween);
        if (it->second.empty()) _byLink.erase(it);
    }
    tween->linkKey = nullptr;
}

bool TweenManager::LinkHolds(const TweenCore* tween) const {
    // Update asks this before each step of a linked tween, so a tween whose object went inactive
    // dies at its next step, not at the moment of the change.
    const SceneObject* object = tween->link.Get();
    if (!object) return false;
    return tween->linkBehaviour != LinkBehaviour::KillOnDisable || object->activeInHierarchy();
}

void TweenManager::KillByTarget(const void* target) {
    const auto it = _byTarget.find(target);
    if (it == _byTarget.end()) return;
    // Walks a copy because Kill takes the tween out of this very list and may erase the map entry
    // with it.
    const std::vector<TweenCore*> victims = it->second;
    for (TweenCore* tween : victims) {
        if (!tween->killed) Kill(tween);
    }
}

void TweenManager::OnObjectDestroyed(SceneObject& object) {
    if (const auto it = _byLink.find(&object); it != _byLink.end()) {
        const std::vector<TweenCore*> victims = it->second;
        for (TweenCore* tween : victims) {
            if (!tween->killed) Kill(tween);
        }
    }
    if (_byTarget.empty()) return;
    // TweenId reduces a polymorphic object to its most derived address, so the lookup does not
    // depend on the base class the pointer has here.
    KillByTarget(TweenId(&object).object());
    for (int i = 0; i < object.componentCount(); ++i) KillByTarget(TweenId(object.GetComponentAt(i)).object());
}

void TweenManager::Kill(TweenCore* root) {
    if (root->killed || root->parent) return;
    // The mark comes first, so a callback below that kills this tween again returns at the check
    // above. Maps, link and handles are also cleared before onKill runs, so code in it no longer
    // finds the tween.
    root->killed = true;
    Unindex(root);
    Unlink(root);
    RetireSlots(root, false);
    ++_garbage;
    --_alive;
    if (root->onKill) {
        // The copy keeps the callable alive while it runs, even if onKill is replaced meanwhile.
        auto onKill = root->onKill;
        onKill();
    }
    NotifyNested(root);
}

int TweenManager::Kill(const TweenId& key) {
    std::vector<TweenCore*> victims;
    if (const auto it = _byId.find(key); it != _byId.end()) victims = it->second;
    if (const void* object = key.object()) {
        if (const auto it = _byTarget.find(object); it != _byTarget.end()) {
            victims.insert(victims.end(), it->second.begin(), it->second.end());
        }
    }
    // A tween whose id and target are both the key is listed twice; the killed check skips its
    // second entry, so it counts once.
    int killed = 0;
    for (TweenCore* tween : victims) {
        // An earlier victim's kill callback may have killed this one already; it is still in
        // memory, since memory is reclaimed only between updates.
        if (tween->killed) continue;
        Kill(tween);
        ++killed;
    }
    return killed;
}

bool TweenManager::IsTweening(const TweenId& key) const {
    if (_byId.contains(key)) return true;
    const void* object = key.object();
    return object && _byTarget.contains(object);
}

void TweenManager::KillAll() {
    // The size is read again on each pass, so tweens that a kill callback creates are killed too.
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        if (TweenCore* tween = _roots[i].get(); tween && !tween->killed) Kill(tween);
    }
    if (_depth == 0) Compact();
}

void TweenManager::Update(UpdateType type, double deltaTime, double unscaledDeltaTime) {
    ++_depth;
    // Callbacks may append to the list and reallocate it, so the loop goes by index, up to a count
    // taken beforehand.
    const std::size_t count = _roots.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Tweens are separate allocations: ask for one a few places ahead, both its clock and
        // the value part that follows the common part.
        if (i + 8 < count) {
            if (const TweenCore* ahead = _roots[i + 8].get()) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + sizeof(TweenCore));
            }
        }
        TweenCore* tween = _roots[i].get();
        if (!tween || tween->killed || tween->updateType != type) continue;
        if (tween->linkKey && !LinkHolds(tween)) {
            Kill(tween);
            continue;
        }
        const double dt = tween->ignoreTimeScale ? unscaledDeltaTime : deltaTime;
        // The quick path refuses sequences, tweens not yet started and steps that reach the end of
        // the loop. It changes nothing when it refuses, so Advance gets the whole dt.
        if (!tween->TryAdvanceWithinLoop(dt)) tween->Advance(dt);
    }
    --_depth;
    // An update started from a callback ends with the depth still above 0 and leaves the list as
    // it is, so positions in the outer loop stay valid.
    if (_depth == 0 && _garbage > 0) Compact();
}

bool TweenManager::Nest(SequenceCore* sequence, TweenCore* tween, double at) {
    if (sequence->locked) {
        Debug::LogWarning("A sequence that has started takes no more tweens.");
        return false;
    }
    for (TweenCore* t = sequence; t; t = t->parent) {
        if (t == tween) {
            Debug::LogWarning("A sequence cannot hold itself.");
            return false;
        }
    }
    if (tween->killed || tween->parent || tween->locked) {
        Debug::LogWarning("Only a tween that is alive, has not started and is in no other sequence can join a sequence.");
        return false;
    }
    Unindex(tween);
    Unlink(tween);  // a sequence decides when its tweens die
    // The null entry left here is garbage until Compact. The slot is not retired, so handles to
    // the tween still resolve inside the sequence.
    std::unique_ptr<TweenCore> owned = std::move(_roots[tween->rootIndex]);
    ++_garbage;
    --_alive;
    sequence->Add(at, std::move(owned), nullptr);
    return true;
}

void TweenManager::Compact() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < _roots.size(); ++i) {
        auto& entry = _roots[i];
        if (!entry) continue;
        if (entry->killed) {
            // Nested tweens are reached through their sequence, so their slots must be released
            // before it is destroyed.
            RetireSlots(entry.get(), true);
            entry.reset();
            continue;
        }
        // Nest finds a root by this index, so it must follow every move. With A, an empty entry, a
        // killed B and C, A stays at 0, C goes from 3 to 1 and the list shrinks to 2.
        entry->rootIndex = kept;
        if (kept != i) _roots[kept] = std::move(entry);
        ++kept;
    }
    _roots.resize(kept);
    _garbage = 0;
}

}  // namespace Eng::detail
