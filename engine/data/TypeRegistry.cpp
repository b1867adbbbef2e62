/*
 * Keeps one store of class descriptions and answers look-ups by document name, TypeKey or runtime
 * type. Add moves a TypeInfo into the store and enters it in three maps; the Find overloads and
 * All read that store and hand out pointers into it, with null for a miss.
 */
#include "engine/data/TypeRegistry.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace Eng {
namespace {

// The maps and the string_view keys of byName point into the TypeInfo objects, which stay put when
// the vector grows because it holds them by unique_ptr.
struct Registry {
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::unordered_map<std::string_view, const TypeInfo*> byName;
    std::unordered_map<TypeKey, const TypeInfo*> byKey;
    std::unordered_map<std::type_index, const TypeInfo*> byRtti;
};

// Built on first use: registrars run during static initialisation, in no fixed order.
Registry& Instance() {
    static Registry registry;
    return registry;
}

}  // namespace

std::string_view detail::SimpleTypeName(std::string_view qualifiedName) {
    // Cutting at '<' first keeps a "::" inside template arguments from counting: "Ns::Foo<A::B>"
    // is searched as "Ns::Foo" and gives "Foo<A::B>".
    const std::size_t args = qualifiedName.find('<');
    const std::size_t scope = qualifiedName.substr(0, args).rfind("::");
    return scope == std::string_view::npos ? qualifiedName : qualifiedName.substr(scope + 2);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& byName = Instance().byName;
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(TypeKey key) {
    auto& byKey = Instance().byKey;
    auto it = byKey.find(key);
    return it == byKey.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) {
    auto& byRtti = Instance().byRtti;
    auto it = byRtti.find(std::type_index(type));
    return it == byRtti.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> all;
    for (const auto& type : Instance().types) all.push_back(type.get());
    return all;
}


void TypeRegistry::Add(TypeInfo info) {
    Registry& registry = Instance();
    // Both checks come before any change, so a throw leaves the registry as it was.
    if (registry.byName.contains(info.name))
        throw std::logic_error("Type name '" + info.name + "' is registered twice");
    if (registry.byKey.contains(info.key))
        throw std::logic_error("Type '" + std::string(info.key.Name()) + "' is registered twice");
    auto& stored = registry.types.emplace_back(std::make_unique<TypeInfo>(std::move(info)));
    registry.byName.emplace(stored->name, stored.get());
    registry.byKey.emplace(stored->key, stored.get());
    registry.byRtti.emplace(std::type_index(*stored->rtti), stored.get());
}

}  // namespace Eng
