/*
 * Supplies the parts of the component sources that need no template: a name for a new object, the
 * place to put it, and the roots to search.
 */
#include "engine/di/Container.h"  // brings detail/Providers.h after the class it needs

#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/scene/Scene.h"

namespace Eng::Di::detail {

// Colons count only outside angle brackets: in "Ns::Box<Ns::Item>" start stays at 4, and the cut
// at '<' leaves "Box".
std::string SimpleName(TypeKey type) {
    std::string_view name = type.Name();
    std::size_t depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '<') ++depth;
        else if (name[i] == '>') --depth;
        else if (depth == 0 && name[i] == ':') start = i + 1;
    }
    name = name.substr(start);
    return std::string(name.substr(0, name.find('<')));
}

Transform* ParentFor(Container& owner, SceneOptions* options) {
    if (!options) return nullptr;
    if (Transform* parent = options->parent.Get()) return parent;
    if (options->groupName.empty()) return nullptr;
    // The group is made on first use and kept in the options, so later objects with the same
    // options share it.
    if (!options->group) {
        options->group = owner.NewSceneObject(options->groupName);
        options->group->Wake();
    }
    return options->group->transform();
}

void NullPrefab(TypeKey type) {
    throw ContainerException("Null prefab given to factory create method when instantiating object with type '" +
                             std::string(type.Name()) + "'.");
}

void SearchRoots(Container& owner, std::vector<SceneObject*>& out) {
    out.clear();
    for (Container* c = &owner; c; c = c->Parent()) {
        if (Context* context = c->GetContext()) {
            // The nearest container with a context decides alone; the active scene is used only
            // when the whole parent chain has none.
            context->GetRootSceneObjects(out);
            return;
        }
    }
    if (Engine* engine = Engine::Current())
        if (Scene* scene = engine->activeScene()) scene->GetRootObjects(out);
}

}  // namespace Eng::Di::detail
