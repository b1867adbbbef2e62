#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/scene/Ref.h"
#include "game_framework/controllers/CoreController.h"
#include "game_framework/popups/PopUpView.h"

namespace Eng {
class RectTransform;
}

namespace OrvikCore::Game {

class PopUpContainerForUI;
class PopUpContainerForWorld;

// The scene's pop-ups: one pool per pop-up class (its exact run-time class), filled from the
// templates of GameCoreSettings.popUps.blueprints. A spawned pop-up goes back to its pool when it
// reports that it is complete; the one returned earliest is reused first.
class PopUpsController : public CoreController {
public:
    PopUpContainerForWorld* containerForWorld = nullptr;
    PopUpContainerForUI* containerForUI = nullptr;

    // Registers the blueprints; a second one of a class with an equal id logs "PopUp prefab type
    // duplicate." and is skipped.
    void Construct() override;

    // The pop-up of class T chosen by `id`, active, under `container`. None without a blueprint of
    // the class; none, with an error, when no blueprint of the class has the id.
    template <class T>
    T* Spawn(Eng::RectTransform* container, std::string_view id) {
        return static_cast<T*>(SpawnOfClass(typeid(T), container, id));
    }
    template <class T>
    T* SpawnForWorld(std::string_view id = {}) {
        return Spawn<T>(worldRect(), id);
    }
    template <class T>
    T* SpawnForUI(std::string_view id = {}) {
        return Spawn<T>(uiRect(), id);
    }

    // Back to its pool, once: returning a pooled pop-up does nothing.
    void Despawn(PopUpView* popUpView);
    // The first active pop-up linked to the object, if any.
    template <class T>
    void DespawnByLink(const T* link) {
        for (const Eng::Ref<PopUpView>& ref : _active) {
            if (PopUpView* popUp = ref.Get(); popUp && popUp->HasLink(link)) {
                Despawn(popUp);
                return;
            }
        }
    }

    // With no id, the first whose id is not enabled; with an id, the first carrying it.
    template <class T>
    static T* GetFromListById(const std::vector<Eng::Ref<PopUpView>>& list, std::string_view id) {
        return dynamic_cast<T*>(FindById(list, id));
    }

    const std::vector<Eng::Ref<PopUpView>>& active() const { return _active; }
    std::size_t PoolSize(const std::type_info& popUpClass) const;

protected:
    void Inject(Eng::Di::Injector& in) override;

private:
    static PopUpView* FindById(const std::vector<Eng::Ref<PopUpView>>& list, std::string_view id);
    PopUpView* SpawnOfClass(const std::type_info& popUpClass, Eng::RectTransform* container, std::string_view id);
    Eng::RectTransform* worldRect() const;
    Eng::RectTransform* uiRect() const;

    std::unordered_map<std::type_index, std::vector<Eng::Ref<PopUpView>>> _blueprints;
    std::unordered_map<std::type_index, std::vector<Eng::Ref<PopUpView>>> _pool;
    std::vector<Eng::Ref<PopUpView>> _active;
    // Completions of pop-ups that outlive the controller find it gone.
    std::shared_ptr<int> _life = std::make_shared<int>(0);
};

}  // namespace OrvikCore::Game
