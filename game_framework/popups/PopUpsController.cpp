/*
 * Spawns pop-ups from blueprints and recycles them. Construct files the blueprints of the settings
 * by their exact class; SpawnOfClass takes a match from the pool of that class or instantiates a
 * blueprint, lists it as active and listens for its completion. Despawn, called directly or
 * through that completion, deactivates the pop-up and moves it from the active list to the pool.
 * Pool and blueprints are searched by the same id rule, so a reused pop-up matches what a new one
 * would have been.
 */
#include "game_framework/popups/PopUpsController.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/data/Assets.h"
#include "engine/data/Instantiate.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game_framework/popups/PopUpContainer.h"
#include "game_framework/settings/GameCoreSettings.h"

namespace OrvikCore::Game {

ENG_REGISTER_TYPE(PopUpContainerForWorld);
ENG_REGISTER_TYPE(PopUpContainerForUI);

// The cast gives null for a transform that isn't a RectTransform, and the lookup is then repeated
// at the next call.
Eng::RectTransform* PopUpContainer::rectTransform() {
    if (!_rectTransform) _rectTransform = dynamic_cast<Eng::RectTransform*>(transform());
    return _rectTransform.Get();
}

namespace {

// For log messages: the registered name if there is one, else the compiler's own, which may be
// mangled.
std::string ClassName(const std::type_info& type) {
    const Eng::TypeInfo* info = Eng::TypeRegistry::Find(type);
    return info ? std::string(info->name) : std::string(type.name());
}

}  // namespace

void PopUpsController::Inject(Eng::Di::Injector& in) {
    CoreController::Inject(in);
    in(containerForWorld)(containerForUI);
}

Eng::RectTransform* PopUpsController::worldRect() const { return containerForWorld->rectTransform(); }
Eng::RectTransform* PopUpsController::uiRect() const { return containerForUI->rectTransform(); }

void PopUpsController::Construct() {
    _blueprints.clear();
    _pool.clear();
    _active.clear();
    for (const Eng::AssetRef& ref : GameCoreSettings::def().popUps.blueprints) {
        Eng::SceneObject* blueprint = ref.IsValid() ? Eng::Assets::LoadTemplate(ref.key()) : nullptr;
        PopUpView* view = blueprint ? blueprint->GetComponent<PopUpView>() : nullptr;
        if (!view) {
            Eng::Debug::LogError("PopUp blueprint \"" + ref.key() + "\" has no PopUpView.");
            continue;
        }
        // typeid on the object gives its most derived class, so a blueprint is found only under
        // that class and never under a base.
        std::vector<Eng::Ref<PopUpView>>& ofClass = _blueprints[std::type_index(typeid(*view))];
        // Within a class an id may occur once; the first blueprint listed is kept and later ones
        // are logged and dropped. The same id in two classes is no conflict.
        const bool duplicate = std::any_of(ofClass.begin(), ofClass.end(), [view](const Eng::Ref<PopUpView>& other) {
            return other && other->id() == view->id();
        });
        if (duplicate) {
            Eng::Debug::LogError("PopUp prefab type duplicate.");
            continue;
        }
        ofClass.emplace_back(view);
    }
}

PopUpView* PopUpsController::FindById(const std::vector<Eng::Ref<PopUpView>>& list, std::string_view id) {
    for (const Eng::Ref<PopUpView>& ref : list) {
        PopUpView* popUp = ref.Get();
        if (!popUp) continue;
        // An empty id picks the first pop-up that isn't reserved for its id; a given id must match
        // exactly, whether or not the pop-up has the flag set.
        if (id.empty() ? !popUp->IsIdEnabled() : popUp->id() == id) return popUp;
    }
    return nullptr;
}

PopUpView* PopUpsController::SpawnOfClass(const std::type_info& popUpClass, Eng::RectTransform* container,
                                          std::string_view id) {
    const std::type_index key(popUpClass);
    auto blueprints = _blueprints.find(key);
    // A class without blueprints gives null with no log, unlike an unknown id further down.
    if (blueprints == _blueprints.end() || blueprints->second.empty()) return nullptr;
    PopUpView* popUp = nullptr;
    if (auto pool = _pool.find(key); pool != _pool.end() && !pool->second.empty()) {
        popUp = FindById(pool->second, id);
        if (popUp) {
            // Taken out of the pool at once, so that a second spawn can't receive the same pop-up
            // and a later Despawn doesn't take it for already pooled.
            pool->second.erase(std::find(pool->second.begin(), pool->second.end(), popUp));
            popUp->transform()->SetParent(container);
        }
    }
    if (!popUp) {
        PopUpView* blueprint = FindById(blueprints->second, id);
        if (!blueprint) {
            // The callers expect a pop-up; misconfigured data must not give them another one.
            Eng::Debug::LogError("PopUp prefab of type " + ClassName(popUpClass) + " with id \"" + std::string(id) +
                                 "\" not found.");
            return nullptr;
        }
        popUp = Eng::Instantiate(blueprint, container);
        if (!popUp) return nullptr;
    }
    _active.emplace_back(popUp);
    popUp->sceneObject()->SetActive(true);
    Eng::Ref<PopUpView> ref(popUp);
    // Once fits the reuse, as each spawn subscribes anew. The pop-up can outlast the controller,
    // so the handler tests the life token before touching this, and the Ref covers a pop-up
    // destroyed in the meantime.
    popUp->onComplete.Once([this, ref, life = std::weak_ptr<int>(_life)] {
        if (life.expired()) return;
        if (PopUpView* done = ref.Get()) Despawn(done);
    });
    return popUp;
}

// Needs a live pop-up, since typeid dereferences it to choose the pool.
void PopUpsController::Despawn(PopUpView* popUpView) {
    std::vector<Eng::Ref<PopUpView>>& pool = _pool[std::type_index(typeid(*popUpView))];
    // A second call for the same pop-up ends here, for instance when it was despawned directly and
    // its completion handler fires afterwards; otherwise it would be pooled twice and handed to
    // two callers.
    if (std::find(pool.begin(), pool.end(), popUpView) != pool.end()) return;
    popUpView->sceneObject()->SetActive(false);
    pool.emplace_back(popUpView);
    auto it = std::find(_active.begin(), _active.end(), popUpView);
    if (it != _active.end()) _active.erase(it);
}

// Counts the pop-ups waiting in the pool, not the active ones. It uses find because operator[]
// would add an entry and can't be called in a const method.
std::size_t PopUpsController::PoolSize(const std::type_info& popUpClass) const {
    auto it = _pool.find(std::type_index(popUpClass));
    return it == _pool.end() ? 0 : it->second.size();
}

}  // namespace OrvikCore::Game
