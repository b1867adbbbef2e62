/*
 * Turns run-time type information into readable class names and caches them.
 */
#include "signals_toolkit/signals/ABaseSignal.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <string>
#include <typeindex>

namespace OrvikSignals::detail {

std::string_view ClassText(const std::type_info& type) {
    static std::map<std::type_index, std::string> texts;
    // Map nodes do not move when others are added, so views returned earlier stay valid.
    auto [at, added] = texts.try_emplace(std::type_index(type));
    if (added) {
        int status = 0;
        char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
        at->second = status == 0 && readable ? readable : type.name();
        std::free(readable);
    }
    return at->second;
}

}  // namespace OrvikSignals::detail
