/*
 * Turns a character's stops and sensor contacts into uses of nearby items. Colliders are resolved
 * by ItemOf, checked by IsValidCandidate, narrowed by Filter and handed to Process, which opens a
 * hub and either uses it at once or runs a timed fill that ends in Use. Use may then schedule
 * RunTimed again for the same hub, so repeats form a loop that lasts until OnStartMoving empties
 * the shared lists. Tweens hold hubs weakly and carry this controller as their id, so dropping the
 * hubs and killing by id ends pending work. Item code can start movement in the middle of a use,
 * so Use works on a copy.
 */
#include "idle_arcade/controllers/character/InteractionController.h"

#include <algorithm>
#include <span>

#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game_framework/levels/Level.h"
#include "game_framework/popups/PopUpsController.h"
#include "game_framework/ui/follow/WorldSpaceToCanvasSpace.h"
#include "idle_arcade/api/IInteractionValidator.h"
#include "idle_arcade/models/InteractorCharacterModel.h"
#include "idle_arcade/settings/InteractSettings.h"
#include "idle_arcade/views/characters/InteractorCharacterView.h"
#include "idle_arcade/views/interact/InteractItem.h"
#include "idle_arcade/views/interact/InteractSpot.h"
#include "idle_arcade/views/popups/InteractPopUp.h"
#include "signals_toolkit/haptic/IHapticService.h"
#include "signals_toolkit/physics/ContactSignals.h"

namespace OrvikSDK::Modules::IdleArcade {

using OrvikCore::Tools::Physics::ContactSignals;

namespace {

template <class T>
bool Has(const std::vector<Eng::Ref<T>>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

// --- InteractionHub ---------------------------------------------------------------------------

bool InteractionController::InteractionHub::Contains(const InteractItem* item) const {
    return Has(_interactionItems, item);
}

void InteractionController::InteractionHub::SetFill(float value) {
    for (const PopUpItemPair& pair : _interactPairs)
        if (InteractPopUp* popUp = pair.popUp.Get()) popUp->fillAmount(value);
}

// The pairs are forgotten at once while the pop-ups are still shrinking, so a second call, as when
// a use starts movement and Use then clears the same hub, finds nothing to hide again.
void InteractionController::InteractionHub::Clear() {
    for (const PopUpItemPair& pair : _interactPairs) {
        InteractPopUp* popUp = pair.popUp.Get();
        if (!popUp) continue;
        if (auto* follower = popUp->worldSpace(); follower && follower->followWorldObject()) {
            const Eng::Vector3 point = follower->followWorldObject()->position();
            follower->followWorldObject(nullptr);
            follower->worldPosition(point);
        }
        // The callback may run after the hub is gone, so it captures the pool pointer and a copy
        // of the pair instead of the hub. The references in the pair are checked again because
        // either object may die during the animation.
        OrvikCore::Game::PopUpsController* pool = _popUpsController;
        popUp->DisappearAnimation().AppendCallback([pair, pool] {
            if (InteractItem* item = pair.interactItem.Get()) item->onHidePopUp.Dispatch();
            if (InteractPopUp* done = pair.popUp.Get()) pool->Despawn(done);
        });
    }
    _interactPairs.clear();
    _interactionItems.clear();
}

// --- InteractionController ----------------------------------------------------------------------

void InteractionController::Inject(Eng::Di::Injector& in) {
    ControllerInternal::Inject(in);
    in(popUpsController)(interactor)(validators)(hapticService);
}

// The tweens and signal callbacks capture this controller as a raw pointer, so both must be cut
// off before its members go away.
InteractionController::~InteractionController() {
    Eng::Tweens::Kill(this);
    for (const OrvikSignals::CallbackHandle& handle : _subscriptions)
        if (handle && handle->IsAddedToSignal()) handle->Off();
}

void InteractionController::Construct() {
    ControllerInternal::Construct();
    _interactionHubs.reserve(4);
    _interactItemsResult.reserve(kSurroundingsCapacity);
    InteractorCharacterView* view = interactor->view;
    _subscriptions.push_back(view->onStartMoving.On([this] { OnStartMoving(); }));
    _subscriptions.push_back(view->onStopMoving.On([this] { OnStopMoving(); }));
    // Without a sensor the movement subscriptions stay, but OnStopMoving returns early and no
    // contact is ever heard, so this character starts no interactions.
    Eng::SphereCollider* sensor = view->surroundSensor();
    if (!sensor) {
        Eng::Debug::LogError("The character has no surround sensor: " + view->name());
        return;
    }
    ContactSignals::ContactSignal& enter = ContactSignals::AddTriggerEnterSignal(*sensor->sceneObject());
    // The instant handler is registered ahead of the general one because OnContact reads the
    // _usedOnContact mark that OnContactInstant sets for the same contact.
    _subscriptions.push_back(enter.On([this](const ContactSignals::Contact& c) { OnContactInstant(c.other); }));
    _subscriptions.push_back(enter.On([this](const ContactSignals::Contact& c) { OnContact(c.other); }));
}

InteractItem* InteractionController::ItemOf(Eng::Collider* collider) {
    if (!collider || collider->GetComponent<InteractionIgnore>()) return nullptr;
    InteractItem* item = collider->GetComponentInParent<InteractItem>(true);
    if (item && item->UseSpots() && !item->IsSpotCollider(collider)) return nullptr;
    return item;
}

// Rejects an item already held by a hub, which includes one waiting out its repeat pause, and one
// already gathered in _interactItemsResult. The second check means a caller must validate an item
// before putting it in that list.
bool InteractionController::IsValidCandidate(InteractItem* item) {
    if (!item || !item->enabled() || !item->CanInteract(interactor)) return false;
    for (const std::shared_ptr<InteractionHub>& hub : _interactionHubs)
        if (hub->Contains(item)) return false;
    return std::find(_interactItemsResult.begin(), _interactItemsResult.end(), item) == _interactItemsResult.end();
}

// Narrows the list in place, and the validators may leave it empty. With priorities 1, 3 and 3
// both items of priority 3 stay; if one of them is instant, it alone stays. Validators run last,
// so they see only what would really be used.
void InteractionController::Filter(std::vector<InteractItem*>& items) {
    if (items.empty()) return;
    int highest = items.front()->priority();
    for (InteractItem* item : items) highest = std::max(highest, item->priority());
    std::erase_if(items, [highest](InteractItem* item) { return item->priority() < highest; });
    auto instant = std::find_if(items.begin(), items.end(), [](InteractItem* item) { return item->instant(); });
    if (instant != items.end()) items = {*instant};
    for (IInteractionValidator* validator : validators) validator->ValidateItems(items);
}

void InteractionController::Process(const std::vector<InteractItem*>& items) {
    if (items.empty()) return;
    // The hub takes its own references to the items, since the list passed in is usually
    // _interactItemsResult, which a use that starts movement clears.
    auto hub =
        std::make_shared<InteractionHub>(popUpsController, std::vector<Eng::Ref<InteractItem>>(items.begin(), items.end()));
    _interactionHubs.push_back(hub);
    if (hapticService) hapticService->Selection();
    // Looking at the first item is enough: Filter leaves an instant item only as the sole entry.
    if (items.front()->instant()) Use(hub);
    else RunTimed(hub);
}

// Gives each live item its own pop-up but runs one fill for the whole hub, as long as the longest
// timeout. Items asking for 0.5 and 2 seconds both fill in 2 and are used together.
void InteractionController::RunTimed(const std::shared_ptr<InteractionHub>& hub) {
    float fillTime = 0;
    for (const Eng::Ref<InteractItem>& ref : hub->interactionItems()) {
        InteractItem* item = ref.Get();
        if (!item) continue;
        InteractPopUp* popUp = popUpsController->SpawnForWorld<InteractPopUp>();
        if (popUp) {
            popUp->SetIcon(item->interactPopUpIcon());
            if (auto* follower = popUp->worldSpace()) follower->followWorldObject(item->interactPopUpPoint());
            popUp->fillAmount(0);
            popUp->AppearAnimation();
        }
        item->onShowPopUp.Dispatch();
        hub->AddPair(popUp, item);
        fillTime = std::max(fillTime, item->interactTimeout());
    }
    // Reached when no item gives a positive timeout; the common setting then decides the length.
    if (fillTime <= 0) fillTime = InteractSettings::def().interactTimeout;
    // A strong pointer here would keep a hub alive after OnStartMoving has dropped it, and the
    // fill could still use its items.
    std::weak_ptr<InteractionHub> weak = hub;
    Eng::Tween fill = Eng::Tweens::Float(0, 1, fillTime,
                                         [weak](float value) {
                                             if (auto shown = weak.lock()) shown->SetFill(value);
                                         })
                          .SetEase(Eng::Ease::Linear)
                          .SetId(this);
    if (OrvikCore::Game::Level* current = level()) fill.SetLink(current->sceneObject());
    fill.OnComplete([this, weak] {
        if (auto used = weak.lock()) Use(used);
    });
}

void InteractionController::UseItem(InteractItem* item) {
    item->Interact(interactor);
    if (item->continued()) _continuedItems.emplace_back(item);
    // Listed once however often it is used, since every repeat passes through here again.
    if (item->repeatable() && !Has(_repeatableItems, item)) _repeatableItems.emplace_back(item);
}

void InteractionController::Use(const std::shared_ptr<InteractionHub>& hub) {
    // A copy, because Interact may set the character moving, and OnStartMoving then clears the
    // hub's own list during this loop. It is also needed below to tell which repeatable items
    // belong to this hub.
    const std::vector<Eng::Ref<InteractItem>> used = hub->interactionItems();
    for (const Eng::Ref<InteractItem>& ref : used)
        if (InteractItem* item = ref.Get()) UseItem(item);
    hub->Clear();
    // Asked again after the use, which may have changed the answer; destroyed items leave the list
    // here too.
    std::erase_if(_repeatableItems,
                  [this](const Eng::Ref<InteractItem>& ref) { return !ref || !ref->CanInteract(interactor); });
    // A use that set the character moving has already ended the hub.
    if (std::find(_interactionHubs.begin(), _interactionHubs.end(), hub) == _interactionHubs.end()) return;
    // Each hub repeats only its own items, so an item is used once per repeat however many hubs
    // there are.
    std::vector<Eng::Ref<InteractItem>> again;
    for (const Eng::Ref<InteractItem>& ref : _repeatableItems)
        if (Has(used, ref.Get())) again.push_back(ref);
    // Clear has emptied the hub, so the items are put back before the pause. While they are there,
    // IsValidCandidate keeps a new contact from starting them a second time.
    hub->SetItems(std::move(again));
    if (hub->interactionItems().empty()) return;
    std::weak_ptr<InteractionHub> weak = hub;
    Eng::Tweens::DelayedCall(InteractSettings::def().repeatTimeout, [this, weak] {
        if (auto repeated = weak.lock()) RunTimed(repeated);
    }).SetId(this);
}

void InteractionController::OnStopMoving() {
    _interactItemsResult.clear();
    Eng::SphereCollider* sensor = interactor->view->surroundSensor();
    if (!sensor) return;
    const int count = Eng::Physics::OverlapSphereNonAlloc(sensor->transform()->position(), sensor->radius,
                                                          std::span<Eng::Collider*>(_surroundings), Eng::Physics::AllLayers,
                                                          Eng::QueryTriggerInteraction::Collide);
    // Only the first 50 overlapping colliders fit the buffer. Several may belong to one item; each
    // accepted item is added before the next check, so it is gathered once.
    for (int i = 0; i < count; ++i) {
        InteractItem* item = ItemOf(_surroundings[i]);
        if (IsValidCandidate(item)) _interactItemsResult.push_back(item);
    }
    Filter(_interactItemsResult);
    Process(_interactItemsResult);
}

void InteractionController::OnStartMoving() {
    // Fills and repeat pauses stop first, so none of them can reach Use while the hubs are being
    // taken down.
    Eng::Tweens::Kill(this);
    for (const std::shared_ptr<InteractionHub>& hub : _interactionHubs) hub->Clear();
    _interactionHubs.clear();
    _interactItemsResult.clear();
    // The list is moved out before the items are told to stop, so a change to _continuedItems
    // caused by StopInteraction cannot upset this loop.
    const std::vector<Eng::Ref<InteractItem>> continued = std::move(_continuedItems);
    _continuedItems.clear();
    for (const Eng::Ref<InteractItem>& ref : continued)
        if (InteractItem* item = ref.Get()) item->StopInteraction(interactor);
    _repeatableItems.clear();
}

// Uses an instant item directly, without a hub, and does not ask whether the character is moving.
// Continued items are left out because movement is what stops them, so they wait for a stop.
void InteractionController::OnContactInstant(Eng::Collider* other) {
    _usedOnContact = nullptr;
    InteractItem* item = ItemOf(other);
    if (!IsValidCandidate(item) || !item->instant() || item->continued()) return;
    _interactItemsResult.assign(1, item);
    Filter(_interactItemsResult);
    if (!_interactItemsResult.empty()) {
        _usedOnContact = item;
        UseItem(item);
    }
    // Left in the list, the item would fail IsValidCandidate in later checks.
    _interactItemsResult.clear();
}

void InteractionController::OnContact(Eng::Collider* other) {
    InteractItem* item = ItemOf(other);
    // An item the first subscription used on this contact is not used a second time.
    const bool usedNow = item && _usedOnContact == item;
    _usedOnContact = nullptr;
    if (usedNow || interactor->view->isMoving() || !IsValidCandidate(item)) return;
    _interactItemsResult.assign(1, item);
    Filter(_interactItemsResult);
    Process(_interactItemsResult);
}

}  // namespace OrvikSDK::Modules::IdleArcade
