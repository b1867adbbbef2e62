/*
 * Implements the handles through which tweens and sequences are configured, queried and killed. A
 * handle holds a slot and a generation instead of a pointer, and its methods resolve them through
 * TweenManager when called, so a dead handle falls through to a no-op or a zero answer. Settings
 * are written straight into the resolved core, which reads them as it plays, while the sequence
 * builders turn a place on the timeline into seconds and pass the item on to the manager or the
 * sequence core.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/tween/TweenManager.h"

namespace Eng {

using detail::TweenManager;

// The completed flag is set before the completion callbacks run, so a wait begun inside OnComplete
// wakes at once instead of joining the queue that NotifyFinished empties.
void detail::WhenFinished(TweenCore* tween, std::function<void()> wake) {
    if (!tween || tween->completed || tween->killed) {
        wake();
        return;
    }
    tween->finishWaiters.push_back(std::move(wake));
}

template <class Self>
TweenHandle<Self>::TweenHandle(detail::TweenCore* core) {
    // Slot 0 stands for no tween: Core() answers null for it without asking the manager.
    if (!core) return;
    _slot = core->slot;
    _generation = TweenManager::Instance().GenerationOf(core->slot);
}

template <class Self>
detail::TweenCore* TweenHandle<Self>::Core() const {
    return _slot ? TweenManager::Instance().Resolve(_slot, _generation) : nullptr;
}

template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease) {
    if (auto* core = Core()) core->ease = ease;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
    // Locked from the first Advance or on joining a sequence, whose Add has by then worked the
    // delay into the item's start.
    if (auto* core = Core(); core && !core->locked) core->delay = std::max(0.0f, seconds);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetLoops(int loops, LoopType loopType) {
    if (auto* core = Core(); core && !core->locked) {
        // -5 becomes -1 (endless), 0 becomes 1, and 3 stays 3. FullDuration relies on this, as it
        // multiplies the duration by any count that is not negative.
        core->loops = loops < 0 ? -1 : std::max(1, loops);
        core->loopType = loopType;
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetId(const TweenId& id) {
    if (auto* core = Core()) {
        core->id = id;
        // Reindex receives only the core, so the new id must already be stored in it.
        TweenManager::Instance().Reindex(core);
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetRelative(bool relative) {
    // Tests started rather than locked, so this can still change during the delay or after joining
    // a sequence, up to the moment GotoTime runs Startup.
    if (auto* core = Core(); core && !core->started) core->relative = relative;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetUpdate(UpdateType type, bool ignoreTimeScale) {
    if (auto* core = Core()) {
        core->updateType = type;
        core->ignoreTimeScale = ignoreTimeScale;
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetLink(SceneObject* object, LinkBehaviour behaviour) {
    if (auto* core = Core()) TweenManager::Instance().SetLink(core, object, behaviour);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnStart(std::function<void()> callback) {
    if (auto* core = Core()) core->onStart = std::move(callback);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnUpdate(std::function<void()> callback) {
    if (auto* core = Core()) core->onUpdate = std::move(callback);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnStepComplete(std::function<void()> callback) {
    if (auto* core = Core()) core->onStepComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnComplete(std::function<void()> callback) {
    if (auto* core = Core()) core->onComplete = std::move(callback);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnKill(std::function<void()> callback) {
    if (auto* core = Core()) core->onKill = std::move(callback);
    return self();
}

template <class Self>
void TweenHandle<Self>::Kill() {
    auto* core = Core();
    if (!core) return;
    // A sequence item owns its tween through a unique_ptr, so the tween can't be removed from
    // under it.
    if (core->parent) {
        Debug::LogWarning("A tween inside a sequence dies with its sequence; kill the sequence instead.");
        return;
    }
    TweenManager::Instance().Kill(core);
}

template <class Self>
float TweenHandle<Self>::Elapsed(bool includeLoops) const {
    const auto* core = Core();
    if (!core) return 0.0f;
    return static_cast<float>(includeLoops ? core->time : core->LoopPosition());
}

template <class Self>
float TweenHandle<Self>::Duration(bool includeLoops) const {
    const auto* core = Core();
    if (!core) return 0.0f;
    // Three loops of 2 seconds give 6 with loops and 2 without.
    return static_cast<float>(includeLoops ? core->FullDuration() : core->duration);
}

template <class Self>
float TweenHandle<Self>::Delay() const {
    const auto* core = Core();
    return core ? static_cast<float>(core->delay) : 0.0f;
}

template <class Self>
int TweenHandle<Self>::Loops() const {
    const auto* core = Core();
    return core ? core->loops : 0;
}

template <class Self>
int TweenHandle<Self>::CompletedLoops() const {
    const auto* core = Core();
    if (!core) return 0;
    // The last loop completes without advancing loopIndex: after three loops it still reads 2, so
    // the loop count is returned instead.
    return core->completed ? core->loops : core->loopIndex;
}

// The member templates are defined only in this source file; these instantiations let other files
// link against them.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

Tween::Tween(const Sequence& sequence) {
    _slot = sequence._slot;
    _generation = sequence._generation;
}

Sequence::Sequence(detail::SequenceCore* core) : TweenHandle(core) {}

detail::SequenceCore* Sequence::SequenceCore() const {
    // The cast holds because a non-empty Sequence is built only from a SequenceCore; null stays
    // null.
    return static_cast<detail::SequenceCore*>(Core());
}

namespace {
// A dead sequence is refused silently, a locked one with a warning. Joining another sequence locks
// it too, since the parent has already computed its end from the current duration.
bool Editable(detail::SequenceCore* sequence) {
    if (!sequence) return false;
    if (sequence->locked) {
        Debug::LogWarning("A sequence that has started takes no more tweens.");
        return false;
    }
    return true;
}
}  // namespace

// The current end is the furthest end of any item, not that of the last one added: after a
// callback inserted at 5 in a 2 second sequence, the next tween goes to 5.
Sequence& Sequence::Append(const Tween& tween) {
    auto* sequence = SequenceCore();
    auto* core = tween.core();
    if (sequence && core) TweenManager::Instance().Nest(sequence, core, sequence->duration);
    return *this;
}

// Add records the place asked for before the delay is added, so joining a tween placed at 3 with a
// delay of 1 gives 3, not 4.
Sequence& Sequence::Join(const Tween& tween) {
    auto* sequence = SequenceCore();
    auto* core = tween.core();
    if (sequence && core) TweenManager::Instance().Nest(sequence, core, sequence->lastStart());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    auto* sequence = SequenceCore();
    auto* core = tween.core();
    if (sequence && core) TweenManager::Instance().Nest(sequence, core, std::max(0.0f, at));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto* sequence = SequenceCore();
    if (Editable(sequence)) sequence->AddInterval(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto* sequence = SequenceCore();
    // The item has no length, so the duration stays as it is. Items with equal starts keep the
    // order they were added in, so callbacks appended in a row run in that order.
    if (Editable(sequence)) sequence->Add(sequence->duration, nullptr, std::move(callback));
    return *this;
}

// A time past the current end lengthens the sequence; a negative one counts as 0 and fires as the
// loop is entered.
Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    auto* sequence = SequenceCore();
    if (Editable(sequence)) sequence->Add(std::max(0.0f, at), nullptr, std::move(callback));
    return *this;
}

}  // namespace Eng
