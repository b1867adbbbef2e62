#pragma once

#include "engine/data/AssetRef.h"
#include "engine/di/Container.h"
#include "engine/di/Factory.h"
#include "engine/scene/SceneObject.h"
#include "game_framework/ui/windows/UIWindow.h"
#include "game_framework/ui/windows/WindowContainer.h"
#include "signals_toolkit/signals/SignalHub.h"

#include <functional>
#include <string>
#include <type_traits>

namespace OrvikCore::Game {

class EngineEventProvider;
class OverlayScreenController;
class PauseController;
class ProgressOverlayScreen;

// The scene's maker of windows: from a template at once, or by id or asset reference over frames
// (the window then reaches the caller through onCreated, who shows it). Every window is placed
// under the window container unless a parent is named, injected by the scene container and
// announced with Created. A window created with pause holds the game paused from its own show
// start to its own hide start.
class UIWindowFactory : public Eng::Di::Factory<UIWindow*(Eng::SceneObject*, Eng::Transform*)> {
public:
    using Maker = Eng::Di::Factory<UIWindow*(Eng::SceneObject*, Eng::Transform*)>;

    void Construct(OrvikSignals::SignalHub* hub, Eng::Di::Optional<WindowContainer> windowContainer, Eng::Di::Container* container,
                   EngineEventProvider* engineEventProvider, PauseController* pauseController);

    OrvikSignals::SignalHub* hub() const { return _hub; }

    // Made and injected within the call, under the window container or `parent`; none when the
    // template holds no window of that type.
    template <class TWindow>
        requires std::is_base_of_v<UIWindow, TWindow>
    TWindow* Create(TWindow* blueprint) {
        return Create<TWindow>(blueprint, DefaultParent());
    }
    template <class TWindow>
        requires std::is_base_of_v<UIWindow, TWindow>
    TWindow* Create(TWindow* blueprint, Eng::Transform* parent) {
        UIWindow* made = Maker::Create(blueprint ? blueprint->sceneObject() : nullptr, parent);
        auto* window = dynamic_cast<TWindow*>(made);
        Announce(window);
        return window;
    }

    // By the first entry of the settings' window list with this id; an unknown id logs
    // "Couldn't find window's prefab ref with id " + id.
    template <class TWindow>
    void Create(const std::string& id, std::function<void(TWindow*)> onCreated, bool pause) {
        Create<TWindow>(id, DefaultParent(), std::move(onCreated), pause);
    }
    template <class TWindow>
    void Create(const std::string& id, Eng::Transform* parent, std::function<void(TWindow*)> onCreated, bool pause) {
        if (const Eng::AssetRef* reference = FindReference(id))
            Create<TWindow>(*reference, parent, std::move(onCreated), pause);
    }

    template <class TWindow>
    void Create(const Eng::AssetRef& reference, std::function<void(TWindow*)> onCreated, bool pause) {
        Create<TWindow>(reference, DefaultParent(), std::move(onCreated), pause);
    }
    template <class TWindow>
    void Create(const Eng::AssetRef& reference, Eng::Transform* parent, std::function<void(TWindow*)> onCreated,
                bool pause) {
        CreateByReference(
            reference, parent,
            [](Eng::SceneObject& object) -> UIWindow* { return object.GetComponent<TWindow>(); },
            [onCreated = std::move(onCreated)](UIWindow* window) {
                if (onCreated) onCreated(static_cast<TWindow*>(window));
            },
            pause, Eng::TypeKey::Of<TWindow>().Name());
    }

private:
    Eng::Transform* DefaultParent() const;
    const Eng::AssetRef* FindReference(const std::string& id) const;
    void Announce(UIWindow* window);
    void CreateByReference(const Eng::AssetRef& reference, Eng::Transform* parent,
                           std::function<UIWindow*(Eng::SceneObject&)> pick, std::function<void(UIWindow*)> onCreated,
                           bool pause, std::string_view typeName);
    void LoadingWindowAsset(const std::shared_ptr<Eng::AssetLoadOperation>& load);
    void HoldPause(UIWindow* window);

    // Completions that arrive after the factory's scene has gone find it expired.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    OrvikSignals::SignalHub* _hub = nullptr;
    Eng::Ref<WindowContainer> _windowContainer;
    Eng::Di::Container* _container = nullptr;
    Eng::Ref<EngineEventProvider> _engineEventProvider;
    PauseController* _pauseController = nullptr;
};

}  // namespace OrvikCore::Game
