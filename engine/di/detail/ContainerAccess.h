#pragma once

#include "engine/di/Container.h"

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace Eng::Di::detail {

// The one door into the container's internals: the binders, sources, request forms and contexts of
// this folder use it; code outside it uses the container's public calls.
struct ContainerAccess {
    static Binding& NewBinding(Container& c, std::initializer_list<TypeKey> contracts) { return c.NewBinding(contracts); }
    static void* ResolveOne(Container& c, TypeKey contract, std::string_view id, const Injectee* into, bool optional) {
        return c.ResolveOne(contract, id, into, optional);
    }
    static std::vector<void*> ResolveAll(Container& c, TypeKey contract, std::string_view id, const Injectee* into) {
        return c.ResolveAllRaw(contract, id, into);
    }
    static void Own(Container& c, std::shared_ptr<void> object) { c.Own(std::move(object)); }
    static void InjectFound(Container& c, Component& component) { c.InjectFound(component); }
    static void SetContext(Container& c, Context* context) { c._context = context; }
    static void SetInstalling(Container& c, bool value) { c._installing = value; }
};

}  // namespace Eng::Di::detail
