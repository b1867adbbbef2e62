/*
 * Creates windows from asset references over several frames, and supplies the default parent and
 * the Created announcement to the immediate path as well. A request loads the asset if needed,
 * instantiates it, finds the wanted component, injects it, hooks up the pause, announces it and
 * only then calls the caller back. The factory or the parent may go in the meantime, so the
 * callbacks carry copies and weak handles to test before use. A loading screen can accompany the
 * load, which does not wait for it.
 */
#include "game_framework/ui/windows/UIWindowFactory.h"

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/routines/Routine.h"
#include "game_framework/controllers/project/PauseController.h"
#include "game_framework/providers/EngineEventProvider.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "game_framework/signals/OCSgnl.h"
#include "game_framework/ui/overlays/OverlayScreenController.h"

namespace OrvikCore::Game {

namespace {

// The loading screen follows the load once per frame and hides when it is done.
Eng::Routine LoadAsset(Eng::Ref<ProgressOverlayScreen> screen, std::shared_ptr<Eng::AssetLoadOperation> load) {
    // The screen is tested anew after each frame, as it can be destroyed while the routine waits.
    // A load that is already done hides it on the first pass without setting any progress.
    for (;;) {
        if (!screen) co_return;
        if (load->isDone()) {
            screen->Hide();
            co_return;
        }
        screen->SetProgress(load->progress());
        co_await Eng::WaitForNextFrame();
    }
}

}  // namespace

void UIWindowFactory::Construct(OrvikSignals::SignalHub* hub, Eng::Di::Optional<WindowContainer> windowContainer,
                                Eng::Di::Container* container, EngineEventProvider* engineEventProvider,
                                PauseController* pauseController) {
    _hub = hub;
    _windowContainer = windowContainer.get();
    _container = container;
    _engineEventProvider = engineEventProvider;
    _pauseController = pauseController;
}

// Null when there is no container; CreateByReference then goes ahead without a parent.
Eng::Transform* UIWindowFactory::DefaultParent() const {
    WindowContainer* container = _windowContainer.Get();
    if (!container) return nullptr;
    if (Eng::RectTransform* rect = container->rectTransform()) return rect;
    return container->transform();
}

// The pointer leads into the settings' own list. On null the Create overload stops, so an unknown
// id never reaches onCreated.
const Eng::AssetRef* UIWindowFactory::FindReference(const std::string& id) const {
    for (const auto& entry : GameCoreSettings::def().uiWindows.blueprintRefs)
        if (entry.id == id) return &entry.blueprintRef;
    Eng::Debug::LogError("Couldn't find window's prefab ref with id " + id);
    return nullptr;
}

void UIWindowFactory::Announce(UIWindow* window) {
    if (_hub) _hub->Get<OCSgnl::IUIWindowSignals::Created>()->Dispatch(window);
}

void UIWindowFactory::CreateByReference(const Eng::AssetRef& reference, Eng::Transform* parent,
                                        std::function<UIWindow*(Eng::SceneObject&)> pick,
                                        std::function<void(UIWindow*)> onCreated, bool pause,
                                        std::string_view typeName) {
    // Expires with the factory. `arrived` captures a raw `this`, so this handle has to be tested
    // before any member is touched.
    std::weak_ptr<int> alive = _alive;
    const Eng::Ref<Eng::Transform> parentRef(parent);
    // Tells a request without a parent, which proceeds, from one whose parent was destroyed during
    // the load, which is dropped: in both cases parentRef is empty.
    const bool hadParent = parent != nullptr;
    auto arrived = [this, alive, reference, pick = std::move(pick), onCreated = std::move(onCreated), pause,
                    type = std::string(typeName)](Eng::SceneObject* instance) {
        if (!instance) return;
        if (alive.expired()) {
            reference.ReleaseInstance(instance);
            return;
        }
        UIWindow* window = pick(*instance);
        if (!window) {
            // Nothing would ever show or release it.
            Eng::Debug::LogError("The window template '" + reference.key() + "' holds no " + type + ".");
            reference.ReleaseInstance(instance);
            return;
        }
        Eng::Ref<Eng::SceneObject> instanceRef(instance);
        // Hooked up before injection, so the release is in place before the window's own Init
        // runs.
        window->onDestroy().On([reference, instanceRef] {
            if (instanceRef) reference.ReleaseInstance(instanceRef.Get());
        });
        // Injection comes first because HoldPause uses the signals that Construct fetches. The
        // pause comes before Announce and onCreated, since either may lead to Show, which sends
        // show start at once; a later hook would miss it and the game would run on.
        _container->InjectSceneObject(*instance);
        if (pause) HoldPause(window);
        Announce(window);
        onCreated(window);
    };
    auto instantiate = [alive, reference, parentRef, hadParent, arrived]() {
        if (alive.expired() || (hadParent && !parentRef)) return;
        reference.InstantiateAsync(parentRef.Get())->OnCompleted([arrived](Eng::AsyncOperation& op) {
            arrived(static_cast<Eng::InstantiateOperation&>(op).Result());
        });
    };

    // A reference that already has an operation is instantiated directly, with no second load and
    // no loading screen.
    if (reference.OperationHandle()) {
        instantiate();
        return;
    }
    std::shared_ptr<Eng::AssetLoadOperation> load = reference.LoadAssetAsync();
    if (GameCoreSettings::def().overlayScreens.appearWhenLoadingWindowAsset.value()) LoadingWindowAsset(load);
    load->OnCompleted([instantiate](Eng::AsyncOperation& op) {
        auto& done = static_cast<Eng::AssetLoadOperation&>(op);
        if (done.failed() || !done.Result()) return;  // the loader has said why
        // Instances are made inactive and show themselves when asked.
        done.Result()->SetActive(false);
        instantiate();
    });
}

void UIWindowFactory::LoadingWindowAsset(const std::shared_ptr<Eng::AssetLoadOperation>& load) {
    // Taken at use: the controller makes its screens through this factory.
    auto* controller = _container ? _container->TryResolve<OverlayScreenController>() : nullptr;
    EngineEventProvider* host = _engineEventProvider.Get();
    if (!controller || !host) return;
    const Eng::AssetRef& blueprintRef = GameCoreSettings::def().overlayScreens.loadingWindowAssetOverlayScreenBlueprint;
    // An invalid reference skips the load and ends in the same error as a template without the
    // component.
    Eng::SceneObject* prefab = blueprintRef.IsValid() ? Eng::Assets::LoadTemplate(blueprintRef.key()) : nullptr;
    auto* blueprint = prefab ? prefab->GetComponent<ProgressOverlayScreen>() : nullptr;
    if (!blueprint) {
        Eng::Debug::LogError("The loading screen template '" + blueprintRef.key() + "' holds no ProgressOverlayScreen.");
        return;
    }
    ProgressOverlayScreen* screen = controller->Request(blueprint);
    if (!screen) return;  // refused: the load goes on without a loading screen
    screen->Show();
    host->StartRoutine(LoadAsset(Eng::Ref<ProgressOverlayScreen>(screen), load));
}

// Pause and Resume are matched by the window's address. The signals are shared by the hub's
// windows, so each signal handler first checks that the sender is this window.
void UIWindowFactory::HoldPause(UIWindow* window) {
    PauseController* pauseController = _pauseController;
    if (!pauseController) return;
    const Eng::Ref<UIWindow> self(window);
    const void* pauserId = window;
    // Shared by the three handlers: the seen flags let each signal handler leave after its first
    // match, and `holding` says whether a Resume is still owed. Show then Hide pauses and resumes,
    // leaving destruction nothing to do; Show then destruction resumes from the onDestroy handler.
    struct Hold {
        bool showSeen = false;
        bool hideSeen = false;
        bool holding = false;
    };
    auto hold = std::make_shared<Hold>();
    window->showStartSignal()
        ->On([self, hold, pauseController, pauserId](IUIWindow* w) {
            if (!self || w != static_cast<IUIWindow*>(self.Get())) return;
            hold->showSeen = true;
            hold->holding = true;
            pauseController->Pause(pauserId);
        })
        ->OffWhen([hold] { return hold->showSeen; }, true);
    window->hideStartSignal()
        ->On([self, hold, pauseController, pauserId](IUIWindow* w) {
            if (!self || w != static_cast<IUIWindow*>(self.Get())) return;
            hold->hideSeen = true;
            hold->holding = false;
            pauseController->Resume(pauserId);
        })
        ->OffWhen([hold] { return hold->hideSeen; }, true);
    // A window that goes without starting to hide (its scene reloaded) must not leave the game paused.
    window->onDestroy().On([hold, pauseController, pauserId] {
        if (hold->holding) pauseController->Resume(pauserId);
        hold->holding = false;
    });
}

}  // namespace OrvikCore::Game
