#pragma once

#include "engine/core/TypeKey.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace OrvikCore::Game {

// Gives a record class a fixed stored type name, independent of its C++ name:
//   static constexpr SaveStoreAlias saveStoreAlias{"BonusLevelsSaveData"};
struct SaveStoreAlias {
    std::string_view alias;
    constexpr explicit SaveStoreAlias(std::string_view alias_) : alias(alias_) {}
};

template <class T>
concept CarriesSaveStoreAlias = requires {
    { T::saveStoreAlias } -> std::convertible_to<const SaveStoreAlias&>;
};

// The program's alias registry: translates between record types and their stored names
// ("[A]" + alias). The save store asks it first whenever it names a type or resolves a stored
// name. Its maps live for the process and only grow.
class OrvikSaveStore {
public:
    static constexpr std::string_view AliasAttr = "[A]";

    static bool TryGetAliasTypeString(Eng::TypeKey type, std::string& name);
    static bool TryGetAliasType(std::string_view name, Eng::TypeKey& type);
    static void AddAlias(Eng::TypeKey type, const std::string& name);

    // Lists a class carrying an alias among the classes the registry can find by that alias,
    // and makes the registry the one the save store asks. Record bases call it for their class.
    template <class T>
    static bool DeclareClass() {
        if constexpr (CarriesSaveStoreAlias<T>) DeclareAliasedClass(Eng::TypeKey::Of<T>(), T::saveStoreAlias.alias);
        else Install();
        return true;
    }
    static void DeclareAliasedClass(Eng::TypeKey type, std::string_view alias);

    // Makes the save store ask this registry.
    static void Install();
};

}  // namespace OrvikCore::Game
