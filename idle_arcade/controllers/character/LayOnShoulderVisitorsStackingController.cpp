/*
 * Lays picked-up visitors on a character's shoulder and limits how many may be picked up.
 * ValidateItems trims the offered items before use; StackInternal then adds the visitor to the
 * carrier, starts a pop-in and a fall, and records both in _layingVisitors. That record ends when
 * the fall completes, when its tween is killed, or when the visitor is removed or dropped. The
 * carrier's list tells who lies on the shoulder and drives the pose, while _layingVisitors covers
 * only unfinished landings. Tween callbacks check _life before touching the controller.
 */
#include "idle_arcade/controllers/character/LayOnShoulderVisitorsStackingController.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/di/Container.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game_framework/animation/AnimatorParameterApplier.h"
#include "idle_arcade/controllers/room/visitors/VisitorCollection.h"
#include "idle_arcade/models/InteractorCharacterModel.h"
#include "idle_arcade/models/VisitorCharacterModel.h"
#include "idle_arcade/signals/IASgnl.h"
#include "idle_arcade/views/carrying/LayOnShoulderVisitorsStackingCarrier.h"
#include "idle_arcade/views/characters/InteractorCharacterView.h"
#include "idle_arcade/views/characters/VisitorCharacterView.h"
#include "idle_arcade/views/visitors/VisitorInteractItem.h"
#include "signals_toolkit/haptic/IHapticService.h"

namespace OrvikSDK::Modules::IdleArcade {

void LayOnShoulderVisitorsStackingController::Inject(Eng::Di::Injector& in) {
    VisitorsStackingController::Inject(in);
    in(carrier);
}

LayOnShoulderVisitorsStackingController::~LayOnShoulderVisitorsStackingController() {
    // Expires the token first: killing a landing runs its OnKill, which would otherwise erase from
    // _layingVisitors while this loop walks it.
    _life.reset();
    for (Laying& laying : _layingVisitors) {
        laying.popIn.Kill();
        laying.land.Kill();
    }
}

void LayOnShoulderVisitorsStackingController::Construct() {
    VisitorsStackingController::Construct();
    _subscriptions.push_back(hub->Get<IASgnl::ProductStorageSignals::Interact>()->On(
        this, &LayOnShoulderVisitorsStackingController::OnStorageInteract));
}

void LayOnShoulderVisitorsStackingController::OnStorageInteract(InteractorCharacterModel* who, ProductStorage*) {
    // The signal names the character that used the storage, so another character's use leaves this
    // stack alone.
    if (who == interactor() && !_visitors.empty()) DropAll();
}

std::vector<VisitorCharacterModel*> LayOnShoulderVisitorsStackingController::layingVisitors() const {
    std::vector<VisitorCharacterModel*> laying;
    for (const Laying& each : _layingVisitors) laying.push_back(each.visitor);
    return laying;
}

void LayOnShoulderVisitorsStackingController::ShoulderPose(float weight) {
    if (OrvikCore::Game::AnimatorParameterApplier* pose = carrier->carryOnShoulder())
        pose->SetLayerWeight(weight, kLayerFade);
}

void LayOnShoulderVisitorsStackingController::StackInternal(VisitorCharacterModel* visitor) {
    VisitorCharacterView* view = visitor->view.Get();
    if (!view) {
        Forget(visitor);  // destroyed this frame: nothing to lay
        return;
    }
    if (!carrier->HasSpace()) {
        Eng::Debug::LogError("No space in carriers!");
        // The stack lets go of the visitor before its room destroys it.
        Forget(visitor);
        if (visitor->collection) visitor->collection->Remove(visitor);
        return;
    }
    // Tested before the visitor is added, so only the first one on an empty shoulder raises the
    // pose; LeaveCarrier lowers it after the last has gone.
    if (carrier->IsEmpty()) {
        if (OrvikCore::Game::AnimatorParameterApplier* pose = carrier->carryOnShoulder()) pose->SetTrigger();
        ShoulderPose(1);
    }
    carrier->visitors.push_back(visitor);
    Eng::Transform* t = view->transform();
    t->SetParent(carrier->container(), true);
    Laying laying;
    laying.visitor = visitor;
    laying.view = view;
    // Read after the reparenting, since local scale is relative to the container, and before the
    // zeroing below. Only x is kept and later restored on all three axes, so the view is taken to
    // be uniformly scaled.
    laying.scale = t->localScale().x;
    t->SetLocalScale(Eng::Vector3::zero);
    hub->Get<IASgnl::VisitorStackingSignals::Start>()->Dispatch(visitor);

    const Eng::Ref<VisitorCharacterView> ref(view);
    const float scale = laying.scale;
    laying.popIn = Eng::Tweens::DelayedCall(kPopInDelay, [ref, scale] {
                       if (ref) ref->transform()->SetLocalScale(Eng::Vector3(scale, scale, scale));
                   }).SetLink(view->sceneObject());

    // The resting height follows from the visitors below. The third one rests at 2 * 0.3 = 0.6,
    // starts at 1.0 and falls by 0.4. With two others still landing, its delay is 0.02 + 2 * 0.1 =
    // 0.22 seconds, so visitors taken together land one after another.
    const float rest = static_cast<float>(carrier->visitors.size() - 1) * kRestStep;
    t->SetLocalPosition(Eng::Vector3(0, rest + kDropHeight, 0));
    const float delay = kLandDelay + kLandDelayEach * static_cast<float>(_layingVisitors.size());
    const std::weak_ptr<int> life = _life;
    laying.land = Eng::Tweens::LocalMoveY(t, -kDropHeight, kLandDuration)
                      .SetRelative()
                      .SetEase(Eng::Ease::OutBack)
                      .SetDelay(delay)
                      .SetLink(view->sceneObject())
                      .OnStart([this, life, visitor] {
                          // Complete is sent as the fall starts, not when the visitor has come to
                          // rest.
                          if (!life.expired()) hub->Get<IASgnl::VisitorStackingSignals::Complete>()->Dispatch(visitor);
                      })
                      .OnComplete([this, life, visitor] {
                          if (!life.expired()) Landed(visitor);
                      })
                      // Killed with the visitor's view, or from outside: the landing is over.
                      .OnKill([this, life, visitor] {
                          if (life.expired()) return;
                          std::erase_if(_layingVisitors, [visitor](const Laying& l) { return l.visitor == visitor; });
                      });

    // One roll serves all three axes, so the tilt runs from -3 to 3 degrees equally on each.
    const float tilt = Eng::Random::Range(-kTiltDegrees, kTiltDegrees);
    t->SetLocalRotation(Eng::Quaternion::Euler(Eng::Vector3(tilt, tilt, tilt)));
    // Added last, so the delay above counts only the landings that were under way before this one.
    _layingVisitors.push_back(std::move(laying));
}

void LayOnShoulderVisitorsStackingController::Landed(VisitorCharacterModel* visitor) {
    if (carrier->hapticService) carrier->hapticService->Selection();
    std::erase_if(_layingVisitors, [visitor](const Laying& l) { return l.visitor == visitor; });
}

void LayOnShoulderVisitorsStackingController::EndLanding(VisitorCharacterModel* visitor) {
    auto it = std::find_if(_layingVisitors.begin(), _layingVisitors.end(),
                           [visitor](const Laying& l) { return l.visitor == visitor; });
    if (it == _layingVisitors.end()) return;
    // The record leaves the list before the tweens are killed, because OnKill erases by visitor
    // from the same list and would invalidate the iterator.
    Laying laying = std::move(*it);
    _layingVisitors.erase(it);
    // An active pop-in means the view is still at zero scale, and killing it alone would leave the
    // visitor invisible.
    if (laying.popIn.IsActive()) {
        laying.popIn.Kill();
        if (VisitorCharacterView* view = laying.view.Get())
            view->transform()->SetLocalScale(Eng::Vector3(laying.scale, laying.scale, laying.scale));
    }
    laying.land.Kill();
}

void LayOnShoulderVisitorsStackingController::LeaveCarrier(VisitorCharacterModel* visitor) {
    auto it = std::find(carrier->visitors.begin(), carrier->visitors.end(), visitor);
    // A visitor that is not on the carrier changes nothing, so the pose fades only when a real
    // departure empties the shoulder.
    if (it == carrier->visitors.end()) return;
    carrier->visitors.erase(it);
    if (carrier->IsEmpty()) ShoulderPose(0);
}

void LayOnShoulderVisitorsStackingController::RemoveInternal(VisitorCharacterModel* visitor) {
    EndLanding(visitor);
    LeaveCarrier(visitor);
}

void LayOnShoulderVisitorsStackingController::DropAllInternal() {
    // Both calls change the landing and carrier lists but not _visitors, so walking it here is
    // sound.
    for (VisitorCharacterModel* visitor : _visitors) {
        EndLanding(visitor);
        LeaveCarrier(visitor);
    }
}

// Other kinds of items pass through untouched. With capacity 5, three visitors stacked and four
// offered, two places are free and the two nearest stay.
void LayOnShoulderVisitorsStackingController::ValidateItems(std::vector<InteractItem*>& items) {
    const auto isVisitor = [](const InteractItem* item) { return dynamic_cast<const VisitorInteractItem*>(item); };
    const int n = static_cast<int>(std::count_if(items.begin(), items.end(), isVisitor));
    if (n == 0) return;
    const int capacity = carrier->capacity();
    // A capacity of -1 means no limit.
    if (capacity == -1) return;
    const int free = capacity - static_cast<int>(_visitors.size());
    if (free >= n) return;
    const Eng::Vector3 at = interactor()->view->transform()->position();
    if (free <= 0) {
        std::erase_if(items, isVisitor);
        hub->Get<IASgnl::Misc::Max>()->Dispatch(at);
        return;
    }
    std::vector<InteractItem*> nearest;
    for (InteractItem* item : items)
        if (isVisitor(item)) nearest.push_back(item);
    // The sort is stable, so visitors at equal distance keep the order in which they were offered.
    std::stable_sort(nearest.begin(), nearest.end(), [&at](const InteractItem* a, const InteractItem* b) {
        return Eng::Vector3::Distance(a->transform()->position(), at) <
               Eng::Vector3::Distance(b->transform()->position(), at);
    });
    // This can only shrink the list, since free is above 0 and below n here.
    nearest.resize(static_cast<std::size_t>(free));
    // Erasing from the original list, instead of replacing it with the sorted one, keeps the
    // remaining items in their order.
    std::erase_if(items, [&](const InteractItem* item) {
        return isVisitor(item) && std::find(nearest.begin(), nearest.end(), item) == nearest.end();
    });
}

}  // namespace OrvikSDK::Modules::IdleArcade
