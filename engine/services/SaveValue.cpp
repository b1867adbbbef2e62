/*
 * Picks the type name stored with a saved value and checks it on load, asking one process-wide
 * registry pointer first and falling back on the caller's own name.
 */
#include "engine/services/SaveValue.h"

#include "engine/core/Debug.h"

namespace Eng {
namespace {

ISaveTypeAliases*& AliasesSlot() {
    static ISaveTypeAliases* aliases = nullptr;
    return aliases;
}

}  // namespace

void SaveTypeNames::SetAliases(ISaveTypeAliases* aliases) { AliasesSlot() = aliases; }
ISaveTypeAliases* SaveTypeNames::Aliases() { return AliasesSlot(); }

std::string SaveTypeNames::NameOf(TypeKey type, std::string_view ownName) {
    std::string name;
    if (ISaveTypeAliases* aliases = AliasesSlot(); aliases && aliases->TryGetAliasTypeString(type, name)) return name;
    return std::string(ownName);
}

bool SaveTypeNames::Matches(std::string_view storedName, TypeKey type, std::string_view ownName) {
    TypeKey stored;
    // A name the registry knows is decided by type alone: if it resolves to another type the
    // answer is false, even when the text equals ownName.
    if (ISaveTypeAliases* aliases = AliasesSlot(); aliases && aliases->TryGetAliasType(storedName, stored))
        return stored == type;
    return storedName == ownName;
}

void detail::LogFieldKeepsDefault(const char* name, const SaveValueOutOfRange& error) {
    Debug::LogWarning(std::string("Saved field \"") + name + "\": " + error.what() + "; it keeps its default.");
}

}  // namespace Eng
