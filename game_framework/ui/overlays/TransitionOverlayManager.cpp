/*
 * Creates the application's blackout and ties it to the level that is running. Awake makes the
 * overlay from its template; each level run then has that level's Ready signal hide it and sends
 * the overlay's four signals on to that level's hub. Only one set of forwarding handlers is kept,
 * so the newest level takes over from the one before.
 */
#include "game_framework/ui/overlays/TransitionOverlayManager.h"

#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/levels/Level.h"
#include "game_framework/levels/LevelManager.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(TransitionOverlayManager);

void TransitionOverlayManager::Fields(Eng::FieldVisitor& v) {
    v.Field("_belowContainer", _belowContainer);
    v.Field("_container", _container);
    v.Field("_aboveContainer", _aboveContainer);
}

void TransitionOverlayManager::Awake() {
    const Eng::AssetRef& blueprint = GameCoreSettings::def().transitionOverlay.overlayBlueprint;
    // An invalid reference and a failed load end the same way: an error is logged, _overlay stays
    // empty and OnLevelRun returns early.
    Eng::SceneObject* prefab = blueprint.IsValid() ? Eng::Assets::LoadTemplate(blueprint.key()) : nullptr;
    if (!prefab) {
        Eng::Debug::LogError("The transition overlay template '" + blueprint.key() + "' couldn't be loaded.");
        return;
    }
    // The container is optional; without it the overlay goes under this object.
    Eng::Transform* parent = _container ? _container.Get() : transform();
    Eng::SceneObject* instance = Eng::Instantiate(prefab, parent);
    // The search includes inactive objects, so an overlay on a switched-off part of the template
    // is found; Initialize then switches it on.
    _overlay = instance ? instance->GetComponentInChildren<TransitionOverlay>(true) : nullptr;
    if (_overlay) _overlay->Initialize();
}

void TransitionOverlayManager::Construct() {
    CoreView::Construct();
    _levelRunHandle = LevelManager::onLevelRun.On([this](Level* level) { OnLevelRun(level); });
}

void TransitionOverlayManager::OnLevelRun(Level* level) {
    TransitionOverlay* overlay = _overlay.Get();
    OrvikSignals::SignalHub* levelHub = level ? level->hub : nullptr;
    if (!overlay || !levelHub) return;
    Eng::Ref<TransitionOverlay> overlayRef(overlay);
    // Once, so a repeated Ready from the same level does not hide the overlay again. The handler
    // sits on the level's hub and may run after the overlay has gone, hence the reference.
    levelHub->Get<OCSgnl::LevelSignals::Ready>()->Once([overlayRef](Level*) {
        if (overlayRef) overlayRef->Hide();
    });
    // Must come before the four slots are refilled, as it ends whatever they hold; run afterwards,
    // it would cut off the new level.
    EndForwarding();
    // The level lives exactly as long as its scene's hub is in use; a dispatch after it has gone
    // reaches no hub.
    Eng::Ref<Level> levelRef(level);
    // Makes a handler for one signal type. The pointer argument only tells the compiler which type
    // S is; it is null and never read.
    auto forward = [levelRef]<class S>(S*) {
        return [levelRef] {
            if (levelRef && levelRef->hub) levelRef->hub->Get<S>()->Dispatch();
        };
    };
    _forwarding[0] = overlay->showStart().On(forward(static_cast<OCSgnl::ITransitionOverlaySignals::ShowStart*>(nullptr)));
    _forwarding[1] =
        overlay->showComplete().On(forward(static_cast<OCSgnl::ITransitionOverlaySignals::ShowComplete*>(nullptr)));
    _forwarding[2] = overlay->hideStart().On(forward(static_cast<OCSgnl::ITransitionOverlaySignals::HideStart*>(nullptr)));
    _forwarding[3] =
        overlay->hideComplete().On(forward(static_cast<OCSgnl::ITransitionOverlaySignals::HideComplete*>(nullptr)));
}

void TransitionOverlayManager::EndForwarding() {
    for (auto& handle : _forwarding) {
        if (handle) handle->Off();
        // Emptied so that a later call, such as the one in OnDestroy, does not end the same
        // subscription twice.
        handle.reset();
    }
}

// Ends both kinds of subscription before the base teardown, so no level run can reach this object
// afterwards.
void TransitionOverlayManager::OnDestroy() {
    // The level manager's signal outlives every project context.
    if (_levelRunHandle) _levelRunHandle->Off();
    EndForwarding();
    CoreView::OnDestroy();
}

}  // namespace OrvikCore::Game
