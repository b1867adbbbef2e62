/*
 * Translates record types to stored names and back. Classes are declared with an alias, for
 * SaveData records by a static initialiser. A lookup tries the maps first, then scans the declared
 * classes and records a hit through AddAlias, so the scan is not repeated for it. StoreAliases
 * passes the save store's questions on to these static functions.
 */
#include "game_framework/saves/OrvikSaveStore.h"

#include "engine/services/SaveValue.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace OrvikCore::Game {
namespace {

struct AliasedClass {
    Eng::TypeKey type;
    // A view, not a copy: the text must live as long as the registry, as a string literal does.
    std::string_view alias;
};

struct Registry {
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, Eng::TypeKey, std::less<>> aliasTypes;
    std::unordered_map<Eng::TypeKey, std::string> aliasTypeStrings;
    // Stands in for looking through the program's classes: every class carrying an alias.
    std::vector<AliasedClass> classes;
};

Registry& State() {
    // Built at first use, so declarations made during static initialisation find it ready whatever
    // their order.
    static Registry registry;
    return registry;
}

class StoreAliases final : public Eng::ISaveTypeAliases {
public:
    bool TryGetAliasTypeString(Eng::TypeKey type, std::string& name) override {
        return OrvikSaveStore::TryGetAliasTypeString(type, name);
    }
    bool TryGetAliasType(std::string_view name, Eng::TypeKey& type) override {
        return OrvikSaveStore::TryGetAliasType(name, type);
    }
};

std::string WithoutAliasMarks(std::string_view name) {
    std::string text(name);
    // Searches from the start after each removal, so a mark formed by joining the rest goes too:
    // "[[A]A]X" becomes "[A]X", then "X".
    for (std::size_t at; (at = text.find(OrvikSaveStore::AliasAttr)) != std::string::npos;)
        text.erase(at, OrvikSaveStore::AliasAttr.size());
    return text;
}

}  // namespace

void OrvikSaveStore::Install() {
    // Static because the save store is handed its address and uses it after this call returns.
    static StoreAliases aliases;
    Eng::SaveTypeNames::SetAliases(&aliases);
}

void OrvikSaveStore::DeclareAliasedClass(Eng::TypeKey type, std::string_view alias) {
    State().classes.push_back({type, alias});
    Install();
}

bool OrvikSaveStore::TryGetAliasTypeString(Eng::TypeKey type, std::string& name) {
    Registry& registry = State();
    if (const auto it = registry.aliasTypeStrings.find(type); it != registry.aliasTypeStrings.end()) {
        name = it->second;
        return true;
    }
    for (const AliasedClass& declared : registry.classes) {
        if (declared.type != type) continue;
        name = std::string(AliasAttr) + std::string(declared.alias);
        AddAlias(type, name);
        return true;
    }
    // A failed lookup empties the name, whereas TryGetAliasType leaves its output untouched on
    // failure.
    name.clear();
    return false;
}

bool OrvikSaveStore::TryGetAliasType(std::string_view name, Eng::TypeKey& type) {
    Registry& registry = State();
    if (const auto it = registry.aliasTypes.find(name); it != registry.aliasTypes.end()) {
        type = it->second;
        return true;
    }
    // An unmarked name is not tried as an alias, even if its text equals one.
    if (name.find(AliasAttr) == std::string_view::npos) return false;
    const std::string alias = WithoutAliasMarks(name);
    for (const AliasedClass& declared : registry.classes) {
        if (declared.alias != alias) continue;
        AddAlias(declared.type, std::string(name));
        type = declared.type;
        return true;
    }
    return false;
}

void OrvikSaveStore::AddAlias(Eng::TypeKey type, const std::string& name) {
    Registry& registry = State();
    // The first entry wins in both maps. Adding "[A]Old" and then "[A]New" for one type lets both
    // names resolve to it, while the type keeps the name "[A]Old".
    registry.aliasTypes.try_emplace(name, type);
    registry.aliasTypeStrings.try_emplace(type, name);
}

}  // namespace OrvikCore::Game
