#include "engine/data/Instantiate.h"

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/data/Document.h"
#include "engine/data/FieldCopier.h"
#include "engine/data/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Eng {
namespace {

class Cloner {
public:
    // Looks up the class of every component first, so that nothing is made when one cannot be
    // cloned; returns that component, or null when all can.
    const Component* Plan(const SceneObject& original) {
        for (int i = 0; i < original.componentCount(); ++i) {
            const Component* component = original.GetComponentAt(i);
            const TypeInfo* info = nullptr;
            // Every object comes with a plain transform; only a specialised one is made anew.
            if (i != 0 || typeid(*component) != typeid(Transform)) {
                info = TypeRegistry::Find(typeid(*component));
                if (!info) return component;
            }
            _plan.push_back(info);
        }
        const Transform* transform = original.transform();
        for (int i = 0; i < transform->childCount(); ++i)
            if (const Component* c = Plan(*transform->GetChild(i)->sceneObject())) return c;
        return nullptr;
    }

    // Builds the copy in the order Plan walked; the root is dormant, and objects below it sleep
    // and wake with it.
    SceneObject* Clone(const SceneObject& original, Transform* parent, std::string_view name, bool root) {
        SceneObject* clone = root ? SceneObject::CreateDormant(name, parent) : SceneObject::Create(name, parent);
        if (!clone) return nullptr;
        _map.emplace(&original, clone);
        for (int i = 0; i < original.componentCount(); ++i) {
            const Component* component = original.GetComponentAt(i);
            const TypeInfo* info = _plan[_next++];
            Component* copy = info ? info->addComponent(*clone) : clone->transform();
            if (auto* behaviour = dynamic_cast<Behaviour*>(copy))
                behaviour->SetEnabled(static_cast<const Behaviour*>(component)->enabled());
            _map.emplace(component, copy);
            _pairs.emplace_back(const_cast<Component*>(component), copy);
        }
        const Transform& from = *original.transform();
        Transform& to = *clone->transform();
        to.SetLocalPosition(from.localPosition());
        to.SetLocalRotation(from.localRotation());
        to.SetLocalScale(from.localScale());
        clone->SetActive(original.activeSelf());
        clone->SetLayer(original.layer());
        clone->SetTag(original.tag());
        for (int i = 0; i < from.childCount(); ++i) {
            const SceneObject& child = *from.GetChild(i)->sceneObject();
            Clone(child, &to, child.name(), false);
        }
        return clone;
    }

    // Once every part exists, so references anywhere in the clone can be re-pointed.
    void CopyFields() {
        const FieldCopier::Remap remap = [this](Object* target) {
            auto it = _map.find(target);
            return it == _map.end() ? target : it->second;
        };
        FieldCopier copier;
        for (const auto& pair : _pairs) {
            Component* from = pair.first;  // named: clang before 16 cannot capture a structured binding
            Component* to = pair.second;
            copier.Copy([from](FieldVisitor& v) { from->Fields(v); }, [to](FieldVisitor& v) { to->Fields(v); }, remap);
        }
    }

    Object* CounterpartOf(const Object* original) const {
        auto it = _map.find(original);
        return it == _map.end() ? nullptr : it->second;
    }

private:
    std::vector<const TypeInfo*> _plan;  // per component in tree order; null for a plain transform
    std::size_t _next = 0;
    std::unordered_map<const Object*, Object*> _map;
    std::vector<std::pair<Component*, Component*>> _pairs;
};

[[noreturn]] void NullOriginal() { throw std::invalid_argument("The object to instantiate is null."); }

// Clones and wakes `original`; `counterpart` (when given) receives the clone of `part`.
SceneObject* CloneAndWake(const SceneObject& original, Transform* parent, const Component* part, Component** counterpart) {
    Cloner cloner;
    if (const Component* unregistered = cloner.Plan(original)) {
        Debug::LogError("Cannot instantiate '" + original.name() + "': " + TypeNameOf(*unregistered) + " on '" +
                        unregistered->name() + "' is not a registered type.");
        return nullptr;
    }
    SceneObject* clone = cloner.Clone(original, parent, original.name() + "(Clone)", true);
    if (!clone) return nullptr;
    cloner.CopyFields();
    const Ref<Component> wanted(part ? static_cast<Component*>(cloner.CounterpartOf(part)) : nullptr);
    clone->Wake();
    if (counterpart) *counterpart = wanted.Get();  // waking may have run hooks that destroyed it
    return clone;
}

}  // namespace

SceneObject* Instantiate(const SceneObject* original, Transform* parent) {
    if (!original || original->destroyed()) NullOriginal();
    return CloneAndWake(*original, parent, nullptr, nullptr);
}

Component* Instantiate(const Component* original, Transform* parent) {
    if (!original || original->destroyed() || !original->sceneObject()) NullOriginal();
    // The whole object is cloned, as when an engine is handed one of its components.
    Component* counterpart = nullptr;
    CloneAndWake(*original->sceneObject(), parent, original, &counterpart);
    return counterpart;
}

}  // namespace Eng
